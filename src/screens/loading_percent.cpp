/*
 * Moves the made-up loading percentage on by one random table entry and turns it into text.
 */
#include "screens/loading_percent.hpp"

#include <algorithm>
#include <random>

#include "foundation/random_util.hpp"

namespace br {

int StepFakePercent(int percent, const PercentSteps& steps) {
    if (percent > 98) return percent;
    std::uniform_int_distribution<std::size_t> pick(0, steps.size() - 1);
    // From 97, a drawn 5 makes 102, which is cut to 99.
    return std::min(99, percent + steps[pick(RandomUtil::SharedRandom())]);
}

std::string PercentText(int percent, const std::string& suffix) {
    return std::to_string(percent) + suffix;
}

}  // namespace br
