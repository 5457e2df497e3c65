#include "battle/replay_game.hpp"

#include "battle/battle_host.hpp"
#include "battle/game_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "screens/time_count_down.hpp"

namespace br {
namespace {

void EndGame() {
    if (GameController* controller = GameController::THIS.Get()) controller->gameOver();
    Host().EndLoading(0.5f);
}

}  // namespace

void ReplayGame::OnEnable() {
    if (TimeCountDown* countDown = txtCountDown.Get()) {
        countDown->StartRun(
            kCountDownSeconds,
            [self = eng::Ref<ReplayGame>(this)](bool finished) {
                if (self) self->OnCountDownFinished(finished);
            },
            [](int) {});
    }
    if (!Host().IsRewardedInterstitialAdReady()) {
        eng::Log::Info("Revive :: no rewarded advert is loaded; the game is over");
        Skip();
    }
}

void ReplayGame::Skip() {
    Owner().SetActive(false);
    if (GameController* controller = GameController::THIS.Get()) controller->gameOver();
    if (TimeCountDown* countDown = txtCountDown.Get()) countDown->Stop();
}

void ReplayGame::OnCountDownFinished(bool) {
    ShowAdsRewardToRevival();
    Owner().SetActive(false);
}

void ReplayGame::ShowAdsRewardToRevival() {
    Host().ShowRewardedInterstitialAd(
        [] {
            if (GameController* controller = GameController::THIS.Get()) controller->Revival();
            Host().EndLoading(0.5f);
            Host().StopBGM();
        },
        EndGame, EndGame);
}

}  // namespace br
