/*
 * Turns taps on the mode-select screen into scene changes. The story week, free play and home
 * handlers share one latch, isStarted: they set it before a change begins, return at once while it
 * is set, and a change that falls through clears it. The plain week start and the one paid by an
 * advert meet in StartWeek, which takes the week from LevelController and hands its first song to
 * EnterGameCor. Free play stores the picked difficulty in LevelController instead, then loads
 * "LevelSelect".
 */
#include "screens/mode_select_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/game_config.hpp"
#include "foundation/level_controller.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/preferences.hpp"
#include "screens/home_controller.hpp"
#include "screens/scene_change.hpp"
#include "screens/select_mode.hpp"
#include "screens/toast_manager.hpp"
#include "screens/week_select.hpp"
#include "services/ads_manager.hpp"
#include "services/owned_callback.hpp"

namespace br {
namespace {

void StopMusic() {
    if (AudioManager2* sounds = AudioManager2::Existing()) sounds->StopBGM();
}

void PlayMenuMusic() {
    if (AudioManager2* sounds = AudioManager2::Instance())
        sounds->PlayBGMusic(HomeController::kMenuMusic);
}

void Toast(const char* text) {
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

}  // namespace

void ModeSelectController::Start() {
    // A way out raises the overlay and leaves it up when its scene loads, so the screen that
    // arrives has to lower it.
    scene_change::LowerOverlay();
    AddForceUpdateCheck(GetWorld());
    if (gCharacterButton) gCharacterButton->SetActive(GameConfig::isShowCharacterSelect > 0);
    // The music goes on from the title; a way back from elsewhere brings it back.
    PlayMenuMusic();
}

void ModeSelectController::Update() {
    const eng::Input* input = eng::Input::Current();
    // The back key is ignored once a way out has begun. Otherwise one press closes an open week
    // panel, and it takes another to go home.
    if (!input || !input->BackPressed() || isStarted) return;
    if (WeekSelect* panel = weekSelect.Get(); panel && panel->Owner().ActiveSelf())
        OnClickCloseWeek();
    else
        OnClickHome();
}

// The picker on this screen wins. Without one the difficulty last stored in LevelController
// stands, and without that, normal.
Difficulty ModeSelectController::PickedDifficulty() const {
    if (const SelectMode* picker = selectMode.Get()) return picker->currentDifficultMode;
    const LevelController* levels = LevelController::ins.Get();
    return levels ? levels->gameDifficultMode : Difficulty::normal;
}

void ModeSelectController::OnClickStoryMode() {
    scene_change::PlaySound(scene_change::kConfirmSound);
    if (WeekSelect* panel = weekSelect.Get()) panel->Owner().SetActive(true);
}

void ModeSelectController::OnClickCloseWeek() {
    if (WeekSelect* panel = weekSelect.Get()) panel->Owner().SetActive(false);
}

// With a stored unlock value of 2, weeks up to 2 start and week 3 is refused. Nothing stored
// counts as 0.
void ModeSelectController::OnClickStartStoryMode() {
    if (isStarted) return;
    const LevelController* levels = LevelController::ins.Get();
    if (!levels) return;
    // A locked week is refused silently: the panel shows its lock.
    if (plat::Prefs().GetInt(WeekSelect::kUnlockKey, 0) < levels->currentWeek) return;
    StartWeek(false);
}

void ModeSelectController::OnClickTryWeekWithAds() {
    if (isStarted) return;
    AdsManager* ads = AdsManager::ins.Get();
    StopMusic();
    if (!ads) {
        Toast(kNoAdsToast);
        return;
    }
    // The latch is still clear while the advert runs, which is why TryWeekAfterAd checks it again
    // before it starts the week.
    ads->ShowRewardedAd(WhileAlive(*this, [this] { TryWeekAfterAd(); }),
                        WhileAlive(*this, [] { Toast(kNoAdsToast); }),
                        WhileAlive(*this, [] { Toast(kSkippedAdsToast); }), false);
}

void ModeSelectController::TryWeekAfterAd() {
    if (isStarted) return;
    const LevelController* levels = LevelController::ins.Get();
    if (!levels || !StartWeek(true)) return;
    plat::Analytics().Send(
        plat::DesignEvent{kTryWeekEvent + std::to_string(levels->currentWeek), std::nullopt});
}

// Uses LevelController without a null check, so callers must have checked that it exists. The
// result tells TryWeekAfterAd whether to send its event: a week without songs sends none.
bool ModeSelectController::StartWeek(bool isTryWeek) {
    const LevelController* levels = LevelController::ins.Get();
    const auto songs = levels->GetWeekSong(levels->currentWeek);
    if (songs.empty()) {
        eng::Log::Error("Can not start week {} :: it has no songs", levels->currentWeek);
        scene_change::LowerOverlay();
        return false;
    }
    StopMusic();
    scene_change::PlaySound(scene_change::kConfirmSound);
    scene_change::RaiseOverlay();
    // Set ahead of the routine, so that a second tap during the confirm pause finds the latch
    // closed.
    isStarted = true;
    StartRoutine(EnterGameCor(songs.front(), PlayMode::StoryMode, PickedDifficulty(), isTryWeek,
                              WhileAlive(*this, [this] { Reopen(); })));
    return true;
}

void ModeSelectController::Reopen() {
    isStarted = false;
    PlayMenuMusic();
}

void ModeSelectController::OnClickFreePlay() {
    if (isStarted) return;
    scene_change::PlaySound(scene_change::kConfirmSound);
    scene_change::RaiseOverlay();
    isStarted = true;
    StartRoutine(FreePlayCor());
}

eng::Routine ModeSelectController::FreePlayCor() {
    co_await eng::WaitForSeconds{scene_change::kConfirmSeconds};
    // Read after the pause, so a difficulty changed during it still counts.
    if (LevelController* levels = LevelController::ins.Get())
        levels->gameDifficultMode = PickedDifficulty();
    scene_change::PassInterstitialGate(*this, [this] { LoadSceneDirect("LevelSelect"); });
}

void ModeSelectController::OnClickHome() {
    if (isStarted) return;
    isStarted = true;
    LoadSceneDirect("Home");
}

void ModeSelectController::OnClickEvent(std::string sceneName) {
    StartRoutine(EnterSceneCor(std::move(sceneName)));
}

// Not a coroutine itself: its parameter ends when it returns, so the lambda keeps its own copy of
// the name for the later load.
eng::Routine ModeSelectController::EnterSceneCor(std::string sceneName) {
    return ConfirmedChange(isStarted, [this, sceneName] { LoadSceneDirect(sceneName); });
}

void ModeSelectController::LoadSceneDirect(const std::string& sceneName) {
    // On success the latch stays set, as the screen is being left. On failure it opens again so
    // the buttons work.
    if (!scene_change::LoadSceneNow(sceneName)) isStarted = false;
}

}  // namespace br
