#include "battle/game_ui.hpp"

#include "battle/battle_host.hpp"
#include "battle/game_controller.hpp"
#include "engine/core/scene_object.hpp"

namespace br {
namespace {

void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetTapAreaActive(bool active) {
    GameController* controller = GameController::THIS.Get();
    if (controller && controller->tTapArea) controller->tTapArea->SetActive(active);
}

}  // namespace

void GameUI::UpdateScoreInfo() {}

void GameUI::StartGameCount() {}

void GameUI::StartAnimation() {
    SetActive(gButtonSkip, true);
    for (const auto& o : listStartGame)
        SetActive(o, false);
    SetTapAreaActive(false);
}

void GameUI::EndAnimation() {
    SetActive(gButtonSkip, false);
    for (const auto& o : listStartGame)
        SetActive(o, true);
    SetTapAreaActive(true);
    Host().HideBannerView(false);
}

void GameUI::ShowResultScreen() {
    SetActive(gGameResult, true);
    SetActive(gButtonSkip, false);
    for (const auto& o : listStartGame)
        SetActive(o, false);
    SetTapAreaActive(false);
}

void GameUI::ShowReplayScreen() {
    SetActive(gReplayScreen, true);
}

void GameUI::ShowGameOverScreen(eng::SceneObject* animator) {
    if (animator) animator->SetActive(true);
    SetActive(gGameOver, true);
}

}  // namespace br
