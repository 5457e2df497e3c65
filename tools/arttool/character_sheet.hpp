#pragma once
// A character's frames and icons. Frame names: "idle0000".. (the idle bob, one loop per beat),
// "singLEFT0000" and "singLEFT0001" (the hit, then the held pose), "holdLEFT0000" and
// "holdLEFT0001" (the loop while a long note is held), "missLEFT0000" and "missLEFT0001"
// (slumped and tinted), and likewise for DOWN, UP and RIGHT. Every frame has the same size with
// the feet at the bottom centre. The icons sheet holds "icon" and "iconDie".
#include <vector>

#include "character_description.hpp"
#include "sheet.hpp"

namespace arttool {

constexpr int kIconSize = 150;

std::vector<Frame> CharacterFrames(const CharacterDescription& character);
std::vector<Frame> CharacterIcons(const CharacterDescription& character);

}  // namespace arttool
