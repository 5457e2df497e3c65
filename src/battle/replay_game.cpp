#include "battle/replay_game.hpp"

#include "battle/battle_host.hpp"
#include "battle/game_controller.hpp"
#include "engine/core/scene_object.hpp"

namespace br {

void ReplayGame::OnEnable() {
    if (!Host().IsRewardedInterstitialAdReady()) Skip();
}

void ReplayGame::Skip() {
    Owner().SetActive(false);
    if (GameController* controller = GameController::THIS.Get()) controller->gameOver();
}

}  // namespace br
