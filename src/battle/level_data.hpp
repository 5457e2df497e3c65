#pragma once
// The chart of one song at one difficulty, and its loader. A chart is a header and segments;
// a segment holds rows, a row holds groups, and each group is one falling note with the chart
// notes that belong to it. Loading never fails outward: on a problem it logs, stops, and keeps
// what it had read (see docs/formats.md, "Charts").
#include <optional>
#include <string>
#include <vector>

#include "battle/chart_problem.hpp"
#include "battle/chart_sources.hpp"
#include "battle/chart_values.hpp"
#include "battle/note_data.hpp"

namespace br {

// One falling note.
struct GroupData {
    int num = 0;
    int noteId = 0;               // sing animation; the lane is derived from it
    bool mustHitSection = false;  // the player's side, before side swaps
    std::string noteTag;          // JSON text of the tag, quotes included; empty when missing
    float length = 0.0f;          // seconds held
    float sizeY = 0.0f;
    float startTime = 0.0f;  // song seconds at which the note is due at the tap line
    float speed = 0.0f;      // the segment's speed
    std::vector<NoteData> notes;
    std::vector<NoteData> extraNotes;

    bool operator==(const GroupData&) const = default;
};

// The groups due at one moment, in chart order.
using RowData = std::vector<GroupData>;

struct SegmentData {
    int startTime = 0;
    int endTime = 0;
    float speed = 0.0f;
    int offsetTime = 0;
    ChartJson segmentName;       // kept as written
    std::vector<RowData> notes;  // rows in chart order

    bool operator==(const SegmentData&) const = default;
};

// How the loader reads a chart text. Both give the same chart; the document alone is there so that
// tests and the fuzz target can compare the two.
enum class ChartReading {
    Streamed,  // a clean chart straight from the text; anything else through the document
    Document,  // always through the parsed document
};

class LevelData {
public:
    std::vector<SegmentData> segments;
    int maxLength = 0;
    float speedOffset = 0.0f;  // added to the base note speed by the battle
    int minLength = 0;
    int numNote = 0;  // notes the battle spawns
    int scoreStar1 = 0;
    int scoreStar2 = 0;
    int scoreStar3 = 0;
    int starNote1 = 0;
    int starNote2 = 0;
    int starNote3 = 0;
    int bpm = 0;
    std::optional<std::string> songName;
    std::optional<std::string> singer;
    std::string songId;

    LevelData() = default;

    // Loads the chart `fileName` from the first source that applies: the stage's chart text for
    // the current difficulty, the downloaded "/" + fileName + ".json", or the resource
    // "Level/" + fileName. Problems are logged and, when `problems` is given, appended to it.
    LevelData(std::string songId, std::string_view fileName, const ChartSources& sources,
              ChartProblems* problems = nullptr, ChartReading reading = ChartReading::Streamed);

    // Star scores: the tuning's defaults unless the chart gives them. Star notes: the tuning's
    // ratios of `numNote`.
    enum class StarScores { Given, Missing };
    void ApplyStarRules(StarScores scores, const ChartTuning& tuning);

    // The speed the notes fall at from `baseSpeed`: plus `speedOffset`, or `baseSpeed` alone when
    // the offset would make it 0 or less (notes that never reach the tap line).
    float NoteSpeed(float baseSpeed) const;

    bool operator==(const LevelData&) const = default;
};

}  // namespace br
