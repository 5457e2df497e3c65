#include "battle/replay_game.hpp"

#include "battle/game_controller.hpp"
#include "engine/core/scene_object.hpp"
#include "foundation/audio_manager2.hpp"
#include "screens/alpha_loading.hpp"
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
    countDown_ = StartRoutine(CountDown());
    const AdsManager* ads = AdsManager::ins.Get();
    if (!ads || !ads->IsRewardedInterstitialAdReady()) Skip();
}

eng::Routine ReplayGame::CountDown() {
    co_await eng::WaitForSeconds{kCountDownSeconds};
    OnCountDownFinished();
}

void ReplayGame::Skip() {
    if (countDown_.IsRunning()) StopRoutine(countDown_);
    Owner().SetActive(false);
    if (GameController* controller = GameController::THIS.Get()) controller->gameOver();
}

void ReplayGame::OnCountDownFinished() {
    ShowAdsRewardToRevival();
    Owner().SetActive(false);
}

void ReplayGame::ShowAdsRewardToRevival() {
    AdsManager* ads = AdsManager::ins.Get();
    if (!ads) {
        GameOver();
        return;
    }
    ads->ShowRewardedInterstitialAd(Revive, GameOver, GameOver);
}

}  // namespace br
