#pragma once
// The judgement of one hit. The numbers are part of the game's data (judgement texts, results).

namespace br {

enum TouchState : int { PERFECT = 0, GOOD = 1, COOL = 2, BAD = 3 };

}  // namespace br
