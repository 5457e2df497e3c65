#pragma once
// Builds the chart of a song at one difficulty from its note events. Normal plays every lead
// note, holding those of a beat or more; easy keeps at most one note per beat and holds only
// notes of two beats or more; hard holds notes of a beat and a half or more and adds, between two
// lead notes a beat or more apart, one note on the drum hit nearest the middle of the free gap.
// Every chart note starts at the time of an event, so the chart and the audio share their timing
// exactly.
#include <string>
#include <vector>

#include "songtool/note_events.hpp"

namespace charttool {

enum class Difficulty { Easy, Normal, Hard };

inline constexpr Difficulty kDifficulties[] = {Difficulty::Easy, Difficulty::Normal,
                                               Difficulty::Hard};

// The chart's file name as the game looks it up: the file id, followed on easy and hard by "-"
// and the difficulty's name.
std::string ChartName(const std::string& fileId, Difficulty difficulty);

struct ChartNote {
    double time = 0.0;
    double length = 0.0;  // seconds held; 0 for a tap
    int lane = 0;
    bool player = false;
};

// One sung section: the chart's segment.
struct ChartSegment {
    std::string name;
    double startTime = 0.0;
    double endTime = 0.0;
    std::vector<ChartNote> notes;  // in time order, never empty
};

struct Chart {
    std::string songName;
    std::string singer;
    int bpm = 0;
    std::vector<ChartSegment> segments;

    int NoteCount() const;
};

Chart BuildChart(const songtool::NoteEvents& events, Difficulty difficulty);

}  // namespace charttool
