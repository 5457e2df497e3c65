#pragma once
// The chart checker behind `beatrival-chart`: reads chart files as the game does and either
// summarises each or lists its problems.
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/chart_problem.hpp"
#include "battle/level_data.hpp"

namespace br {

// What the battle would make of a chart, at the default note speed.
struct ChartSummary {
    int bpm = 0;
    float speedOffset = 0.0f;
    std::optional<std::string> songName;
    std::optional<std::string> singer;
    std::size_t segments = 0;
    int rows = 0;   // rows the battle hands out
    int notes = 0;  // notes it spawns (at most num_note)
    int numNote = 0;
    int playerNotes[4] = {};  // by lane, for the chart's player side
    int opponentNotes[4] = {};
    int holdNotes = 0;
    float noteSpeed = 0.0f;
    float duration = 0.0f;  // end of the last note spawned, seconds
    int starNotes[3] = {};
    int starScores[3] = {};
};

struct ChartCheck {
    ChartSummary summary;
    ChartProblems problems;  // the loader's, then rows out of order
};

// Reads the text as the game reads a chart.
ChartCheck CheckChartText(const std::string& text);

// Checks each file, printing a summary of each good one to `out` and one line per problem to
// `err`. Returns 0 when every file reads cleanly, 1 otherwise.
int RunChartChecker(std::span<const std::string> files, std::ostream& out, std::ostream& err);

}  // namespace br
