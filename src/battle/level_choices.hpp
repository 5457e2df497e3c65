#pragma once
// What the battle reads of the level controller: the difficulty, the side swap, the boosts and
// the place of the current song. A battle without a level controller (it is kept across loads,
// so only a scene built on its own lacks one) plays at normal difficulty, unswapped, unboosted,
// as the first song. Main thread only.
#include "foundation/difficulty.hpp"
#include "foundation/level_controller.hpp"

namespace br {

inline Difficulty BattleDifficulty() {
    const LevelController* levels = LevelController::ins.Get();
    return levels ? levels->gameDifficultMode : Difficulty::normal;
}

inline bool IsSwapCharacter() {
    const LevelController* levels = LevelController::ins.Get();
    return levels && levels->isSwapCharacter;
}

inline float BoostSpeedRate() {
    const LevelController* levels = LevelController::ins.Get();
    return levels ? levels->GetBoostSpeedRate() : 1.0f;
}

inline float BoostHealthRate() {
    const LevelController* levels = LevelController::ins.Get();
    return levels ? levels->GetBoostHealthRate() : 1.0f;
}

// The place of the current song in the ordered list, as the analytics names it.
inline int CurrentSongIndex() {
    const LevelController* levels = LevelController::ins.Get();
    return levels ? levels->currentSongId : 0;
}

}  // namespace br
