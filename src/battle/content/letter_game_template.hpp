#pragma once
// The letter game of a stage: a `TextGameController` with its word table and events, its puzzle
// panel (hidden until a word is played) with six answer slots over six letter tiles and the
// countdown, and its letter art: one white and one gold frame for every letter A to Z and "?",
// drawn from the game's bold font. Main thread only (it draws text).
#include "battle/content/stage_effects_description.hpp"
#include "battle/scene_event.hpp"

namespace eng {
class SceneObject;
}

namespace br::content {

struct LetterGameEvents {
    SceneEvent onComplete, onOutOfTime, onWrong, onTrue, onClose;
};

inline constexpr int kLetterSlots = 6;

void BuildLetterGame(eng::SceneObject& root, const StageLetterGame& game, LetterGameEvents events);

}  // namespace br::content
