#pragma once
// A problem the chart loader met, with where it is in the chart document and what the game does
// about it. The loader logs every problem and can also hand them to a caller (the chart checker).
#include <string>
#include <vector>

namespace br {

enum class ChartProblemEffect {
    LoadEnded,      // nothing after this point is read; what was read before it plays
    ReadAsMissing,  // the value reads as 0, false or no text
    PassedOver,     // the battle skips this segment or row
    RowWaits,       // the row is due before the one ahead of it and comes out after it
};

struct ChartProblem {
    std::string path;  // e.g. "track_1[2].notes[1][0].length"; empty for the whole document
    std::string message;
    ChartProblemEffect effect = ChartProblemEffect::LoadEnded;

    bool operator==(const ChartProblem&) const = default;
};

using ChartProblems = std::vector<ChartProblem>;

// "track_1[2].notes[1]: is not an array (the load ends here)"
std::string Describe(const ChartProblem& problem);

}  // namespace br
