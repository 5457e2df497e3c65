#pragma once
// The battle HUD: the score line, the start countdown, the HUD hidden during stage animations,
// the result panel, the revive offer and the game-over panel.
//
// Outline: the calls the battle makes are here. They show and hide the scene objects named below;
// still to come are the score line's text, the countdown's images and sounds, the pause menu and
// the end-screen buttons.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class GameUI : public eng::Component {
public:
    eng::Ref<eng::SceneObject> gStartGameCountDown;
    eng::Ref<eng::SceneObject> gReplayScreen;
    eng::Ref<eng::SceneObject> gButtonSkip;
    std::vector<eng::Ref<eng::SceneObject>> listStartGame;
    eng::Ref<eng::SceneObject> gGameResult;
    eng::Ref<eng::SceneObject> gGameOver;

    void UpdateScoreInfo();
    void StartGameCount();
    void StartAnimation();
    void EndAnimation();
    void ShowResultScreen();
    void ShowReplayScreen();
    // `animator`: the stage's own game-over animation object, or none.
    void ShowGameOverScreen(eng::SceneObject* animator);
};

}  // namespace br
