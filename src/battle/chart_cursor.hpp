#pragma once
// The chart cursor: hands the chart's rows out, one at most per call, as the battle's spawn clock
// reaches each row's start time. Main thread, called once per frame by the note spawner.
#include <string>
#include <string_view>

#include "battle/level_data.hpp"

namespace br {

// The chart name of a song at a difficulty (easy 0, normal 1, hard 2): the song's file id, followed
// on easy and hard by "-easy" or "-hard".
std::string ChartFileName(std::string_view fileId, int difficulty);

class ChartCursor {
public:
    LevelData levelData;
    int currentSegmentIndex = 0;  // segment of the next row
    int currentNoteIndex = 0;     // row within that segment

    ChartCursor() = default;
    explicit ChartCursor(LevelData data) : levelData(std::move(data)) {}

    // The next row in file order once `time` (spawn clock seconds) has reached the start time of
    // its first group, or none. The row is the chart's own, not a copy: the spawner writes the
    // groups' start times into their first notes. A segment without rows and a row without a
    // first chart note are passed over; a row with an earlier time after a later one waits
    // behind it.
    RowData* GetNextNotesByData(float time);

    // Back to the first row, with every chart note's marks cleared.
    void Reset();

private:
    bool AtEnd() const;
    void PassOverUnplayable();
    void Advance();
};

}  // namespace br
