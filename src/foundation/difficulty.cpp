#include "foundation/difficulty.hpp"

namespace br {

std::string_view DifficultyName(Difficulty difficulty) {
    const auto index = static_cast<size_t>(difficulty);
    return index < kDifficultyNames.size() ? kDifficultyNames[index] : "normal";
}

}  // namespace br
