#pragma once
// The difficulty a song is played at. The numbers are stored in song lists and preferences, and
// the member names are part of the chart file names of the other difficulties.
#include <array>
#include <string_view>

namespace br {

enum class Difficulty : int { easy = 0, normal = 1, hard = 2 };

// The member names, by number.
inline constexpr std::array<std::string_view, 3> kDifficultyNames{"easy", "normal", "hard"};

// "easy", "normal" or "hard"; an out-of-range value reads as "normal", as every lookup by
// difficulty falls back to normal.
std::string_view DifficultyName(Difficulty difficulty);

}  // namespace br
