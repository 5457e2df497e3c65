#pragma once
// The fake percentage of the loading overlays: each frame adds one entry of a table of steps,
// drawn uniformly, and the count stops at 99, so it creeps up while a wait lasts and never claims
// to be done by itself. Main thread only (the shared random generator).
#include <array>
#include <string>

namespace br {

using PercentSteps = std::array<int, 18>;

// Nothing with probability 13/18, else 1, 2, 3, 4 or 5 with probability 1/18 each.
inline constexpr PercentSteps kPercentSteps{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};

// One frame's step: the percentage plus a drawn step, capped at 99; unchanged above 98.
int StepFakePercent(int percent, const PercentSteps& steps);

// "37%": the percentage followed by the suffix.
std::string PercentText(int percent, const std::string& suffix);

}  // namespace br
