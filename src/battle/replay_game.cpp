/*
 * Opens the offer with a countdown whose finish asks for the advert, and lets the advert's outcome
 * revive the player or end the game. The outcome callbacks are free functions that look up the
 * battle when they run, so they need nothing from the offer, which hides itself right after
 * asking. Skip goes straight to game over without an advert.
 */
#include "battle/replay_game.hpp"

#include "battle/game_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "foundation/audio_manager2.hpp"
#include "screens/alpha_loading.hpp"
#include "screens/time_count_down.hpp"
#include "services/ads_manager.hpp"

namespace br {
namespace {

constexpr float kOverlayFade = 0.5f;

void EndLoading() {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading(kOverlayFade);
}

// The advert's outcomes reach whichever battle is live by then; a battle that has gone hears
// nothing.
void Revive() {
    if (GameController* controller = GameController::THIS.Get()) controller->Revival();
    EndLoading();
    if (AudioManager2* sounds = AudioManager2::Existing()) sounds->StopBGM();
}

void GameOver() {
    if (GameController* controller = GameController::THIS.Get()) controller->gameOver();
    EndLoading();
}

}  // namespace

void ReplayGame::OnEnable() {
    if (TimeCountDown* countDown = txtCountDown.Get()) {
        countDown->StartRun(
            kCountDownSeconds,
            [self = eng::Ref<ReplayGame>(this)](bool finished) {
                // The handle tests empty once the offer is destroyed, so a late finish is dropped.
                if (self) self->OnCountDownFinished(finished);
            },
            [](int) {});
    }
    const AdsManager* ads = AdsManager::ins.Get();
    if (!ads || !ads->IsRewardedInterstitialAdReady()) {
        eng::Log::Info("Revive :: no rewarded advert is loaded; the game is over");
        // Skip also stops the countdown started above, so its finish cannot ask for an advert
        // afterwards.
        Skip();
    }
}

void ReplayGame::Skip() {
    if (TimeCountDown* countDown = txtCountDown.Get()) countDown->Stop();
    Owner().SetActive(false);
    if (GameController* controller = GameController::THIS.Get()) controller->gameOver();
}

void ReplayGame::OnCountDownFinished(bool) {
    ShowAdsRewardToRevival();
    Owner().SetActive(false);
}

void ReplayGame::ShowAdsRewardToRevival() {
    AdsManager* ads = AdsManager::ins.Get();
    if (!ads) {
        GameOver();
        return;
    }
    // Two of the three outcomes share GameOver, so only the first callback revives.
    ads->ShowRewardedInterstitialAd(Revive, GameOver, GameOver);
}

}  // namespace br
