#pragma once
// How many note objects and hit effects a chart needs at once, so that the battle can make them
// all before the song starts and never instantiate one in play. A note lives from when it is made
// (`leadSeconds` before it is due at the tap line) until its top has passed the miss line; a hit
// effect lives `effectSeconds` from the hit. Pure: reads the chart, touches no scene.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/level_data.hpp"

namespace br {

struct LiveSpan {
    float from = 0.0f;
    float to = 0.0f;
};

// The most spans alive at one moment; a span that ends as another starts overlaps it, as a note
// leaves in the frame after a new one is made.
int MostAtOnce(std::vector<LiveSpan> spans);

struct NoteTravel {
    float speed = 0.0f;          // world units a second the notes fall
    float leadSeconds = 0.0f;    // made this long before due
    float pastDistance = 0.0f;   // world units from the tap line down to where a note leaves
    float effectSeconds = 0.0f;  // a hit effect's life
    bool flipSides = false;      // the chart's "must hit" notes are the opponent's
};

struct NotePoolSizes {
    int shortNotes = 0;
    int longNotes = 0;
    int hitEffects = 0;  // player notes hit within one effect's life
};

NotePoolSizes SizeNotePools(const LevelData& chart, const NoteTravel& travel);

// How long a note of the chart lives at this travel.
LiveSpan NoteLife(const GroupData& group, const NoteTravel& travel);

// The notes alive at once per pool of tagged notes: `poolOf` names the pool a note is drawn from
// (its tag as the battle maps it), empty for the plain pools.
std::map<std::string, int, std::less<>> SizeTaggedPools(
    const LevelData& chart, const NoteTravel& travel,
    const std::function<std::string_view(const GroupData&)>& poolOf);

}  // namespace br
