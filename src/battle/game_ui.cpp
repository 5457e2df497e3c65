/*
 * Runs the battle's interface: score line, countdown, start animation, result and game-over
 * screens, and their buttons. Score, misses and accuracy come from GameController::THIS and the
 * song from LevelController::ins, looked up at each use and checked for null. Score text is
 * written into the reused scoreInfo_ buffer, which ReserveScoreInfo fills with its widest form
 * before play. Replay and home run as routines with a one-second wait, and share isLeaving_ so
 * that a second press during it does nothing.
 */
#include "battle/game_ui.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "battle/game_controller.hpp"
#include "battle/game_over_controller.hpp"
#include "battle/map_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/number_text.hpp"
#include "foundation/play_mode.hpp"
#include "foundation/song.hpp"
#include "foundation/string_utils.hpp"
#include "services/ads_manager.hpp"

namespace br {
namespace {

void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetAll(const std::vector<eng::Ref<eng::SceneObject>>& list, bool active) {
    for (const auto& o : list)
        SetActive(o, active);
}

void SetTapAreaActive(bool active) {
    GameController* controller = GameController::THIS.Get();
    if (controller && controller->tTapArea) controller->tTapArea->SetActive(active);
}

void SetVideoPlayerActive(bool active) {
    GameController* controller = GameController::THIS.Get();
    MapData* stage = controller ? controller->mapData.Get() : nullptr;
    if (stage && stage->videoPlayer) stage->videoPlayer->SetActive(active);
}

// The "0.#" pattern: at most one decimal, rounded half away from zero.
std::string FormatOneDecimalAtMost(float value) {
    // 1.25 becomes 12.5, rounds to 13 and prints "1.3"; 2.0 is whole and prints "2" without a
    // decimal.
    const double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
    if (rounded == std::trunc(rounded)) return fmt::format("{}", static_cast<long long>(rounded));
    return fmt::format("{:.1f}", rounded);
}

void PlaySFX(std::string_view name) {
    if (AudioManager2* sounds = AudioManager2::Instance()) sounds->PlaySFX(name, {}, -1.0f);
}

void HideBanner() {
    if (AdsManager* ads = AdsManager::ins.Get()) ads->hideBannerView(false);
}

}  // namespace

void GameUI::Start() {
    const LevelController* levels = LevelController::ins.Get();
    // The same test by which GameController::initGame adds the TutorialController; keep the two in
    // step, or the skip button and the tutorial part ways.
    const bool tutorial =
        levels && levels->currentSongId == 0 && levels->gameMode == PlayMode::StoryMode;
    SetActive(gButtonSkipTutorial, tutorial);
}

std::string GameUI::FormatScoreInfo(const std::string& singer, const std::string& songName,
                                    float speedRate, int totalScore, int missCount,
                                    float accuracy) {
    std::string out;
    FormatScoreInfo(out, singer, songName, speedRate, totalScore, missCount, accuracy);
    return out;
}

void GameUI::FormatScoreInfo(std::string& out, const std::string& singer,
                             const std::string& songName, float speedRate, int totalScore,
                             int missCount, float accuracy) {
    // Clearing a string keeps its capacity in practice, so rewriting a line that fits does not
    // grow the buffer.
    out.clear();
    fmt::format_to(std::back_inserter(out),
                   "{} | {} | Speed:x{}\n Score:{} | Misses:{} | Accuracy:{}%", singer, songName,
                   FormatOneDecimalAtMost(speedRate), StringUtils::getNumberDot(totalScore),
                   missCount, FormatInvariantFloat(accuracy));
}

void GameUI::UpdateScoreInfo() {
    eng::ui::Text* text = textInfo.Get();
    GameController* controller = GameController::THIS.Get();
    if (!text || !controller) return;
    const LevelController* levels = LevelController::ins.Get();
    // The line shows the running total: 3000 carried over plus 450 in this song reads as 3450.
    const int previousScore = levels ? levels->currentScore : 0;
    WriteScoreInfo(previousScore + controller->score, controller->missCount,
                   controller->GetAccuracy());
    text->SetText(scoreInfo_);
}

void GameUI::WriteScoreInfo(int totalScore, int missCount, float accuracy) {
    const GameController* controller = GameController::THIS.Get();
    const LevelController* levels = LevelController::ins.Get();
    const std::shared_ptr<Song> song = levels ? levels->GetCurrentSong() : nullptr;
    // A named empty string lets the conditionals below yield references, so the song's names are
    // not copied on each update.
    static const std::string kNone;
    FormatScoreInfo(scoreInfo_, song ? song->singer : kNone, song ? song->songName : kNone,
                    controller ? controller->GetSpeedRate() : 0.0f, totalScore, missCount,
                    accuracy);
}

void GameUI::ReserveScoreInfo(int noteCount) {
    eng::ui::Text* text = textInfo.Get();
    if (!text) return;
    // The widest accuracy has two digits on each side of the point.
    constexpr float kWidestAccuracy = 88.88f;
    // Writes the longest line expected: the largest int for the score, and every note missed. A
    // negative note count is taken as 0.
    WriteScoreInfo(std::numeric_limits<int>::max(), std::max(noteCount, 0), kWidestAccuracy);
    text->Reserve(scoreInfo_);
    // Puts the real values back, since the buffer still holds the widest ones.
    UpdateScoreInfo();
}

void GameUI::StartGameCount() {
    countSounds_.Load();
    // A new count (a resume after a pause during the count) replaces the one running.
    if (countDown_.IsRunning()) StopRoutine(countDown_);
    countDown_ = StartRoutine(CountDownRoutine());
}

void GameUI::StopGameCount() {
    // A stopped routine never reaches its own last line, so the countdown object is hidden here as
    // well.
    if (countDown_.IsRunning()) StopRoutine(countDown_);
    SetActive(gStartGameCountDown, false);
}

eng::Routine GameUI::CountDownRoutine() {
    SetActive(gStartGameCountDown, true);
    // Each step waits before it shows, so the first picture appears one interval after the start.
    // Step 0 is shown and the whole object is then hidden without a further wait.
    for (int step = kCountDownFirstStep; step >= 0; --step) {
        co_await eng::WaitForSeconds{kCountDownStepSeconds};
        ShowCountDownStep(step);
    }
    SetActive(gStartGameCountDown, false);
}

void GameUI::ShowCountDownStep(int step) {
    // Picture step - 1 is lit and the others are put out; step 0 matches none. If the first step
    // were 3, it would light index 2 and play sound 1, and step 0 would light nothing and play
    // sound 4.
    for (std::size_t k = 0; k < listCountDown.size(); ++k)
        SetActive(listCountDown[k], static_cast<int>(k) == step - 1);
    if (AudioManager2* sounds = AudioManager2::Instance())
        countSounds_.Play(*sounds, kCountDownFirstStep + 1 - step, -1.0f);
}

// EndAnimation undoes each of these four switches, so anything hidden here must be shown again
// there.
void GameUI::StartAnimation() {
    SetActive(gButtonSkip, true);
    SetAll(listStartGame, false);
    SetTapAreaActive(false);
    SetVideoPlayerActive(false);
}

void GameUI::EndAnimation() {
    SetActive(gButtonSkip, false);
    SetAll(listStartGame, true);
    SetTapAreaActive(true);
    SetVideoPlayerActive(true);
    HideBanner();
}

void GameUI::ShowResultScreen() {
    SetActive(gGameResult, true);
    SetActive(gButtonSkip, false);
    SetAll(listStartGame, false);
    SetTapAreaActive(false);
}

void GameUI::ShowReplayScreen() {
    SetActive(gReplayScreen, true);
}

void GameUI::ShowGameOverScreen(eng::Animator* animator) {
    // The animator is handed to the panel before the panel is shown, because ConfirmGameOver later
    // triggers it from there.
    if (animator) {
        if (gGameOver)
            if (auto* over = gGameOver->GetComponent<GameOverController>())
                over->animator = animator;
        animator->Owner().SetActive(true);
    }
    SetActive(gGameOver, true);
    // The score line stays visible on the game-over screen even if it is in the start list.
    // Without a text, nothing is exempt.
    const eng::SceneObject* scoreLine = textInfo ? &textInfo->Owner() : nullptr;
    for (const auto& o : listStartGame)
        if (o && o.Get() != scoreLine) o->SetActive(false);
}

void GameUI::OnPauseButtonClick(eng::SceneObject* pausePanel) {
    GameController* controller = GameController::THIS.Get();
    // The panel opens only if the controller allows a pause, so it never appears over a running
    // game.
    if (!controller || !controller->CanPause()) return;
    if (pausePanel) pausePanel->SetActive(true);
    controller->PauseGame();
    if (AdsManager* ads = AdsManager::ins.Get()) ads->showBannerView();
}

void GameUI::OnPauseScreenPlayButtonClick(eng::SceneObject* pausePanel) {
    if (pausePanel) pausePanel->SetActive(false);
    // Captures nothing and looks the controller up when called, since an ad may end after the
    // controller has gone.
    const auto resume = [] {
        if (GameController* controller = GameController::THIS.Get()) controller->ResumeGame();
    };
    // If no ad was shown, the first callback resumes play; otherwise that is left to the second.
    // Without an ads manager, play resumes at once.
    if (AdsManager* ads = AdsManager::ins.Get())
        ads->ShowAdsAndLoading(
            true,
            [resume](bool shown) {
                if (!shown) resume();
            },
            resume);
    else
        resume();
    HideBanner();
}

void GameUI::OnPauseScreenExitButtonClick() {
    if (GameController* controller = GameController::THIS.Get()) controller->GoToHome();
    if (LevelController* levels = LevelController::ins.Get()) levels->ResetBoostEffect();
}

void GameUI::OnBtnReplayClick() {
    if (isLeaving_) return;
    isLeaving_ = true;
    StartRoutine(ReplayRoutine());
}

void GameUI::OnBtnHomeClick() {
    if (isLeaving_) return;
    isLeaving_ = true;
    StartRoutine(GoHomeRoutine());
}

// Shared by both ways out. A missing panel or animator skips just the trigger; the music still
// stops and the sound still plays.
void GameUI::ConfirmGameOver() {
    if (AudioManager2* sounds = AudioManager2::Existing()) sounds->StopBGM();
    PlaySFX("gameOverEnd");
    GameOverController* over = gGameOver ? gGameOver->GetComponent<GameOverController>() : nullptr;
    if (over && over->animator) over->animator->SetTrigger("Confirm");
}

eng::Routine GameUI::ReplayRoutine() {
    ConfirmGameOver();
    // Called before the wait, while ReplayLevel comes after it. The controller is looked up afresh
    // the second time because it may have gone in between.
    if (GameController* controller = GameController::THIS.Get()) controller->StartLoadNextLevel();
    co_await eng::WaitForSeconds{1.0};
    // From here the controller guards its own scene change; one it has refused leaves the
    // buttons working.
    isLeaving_ = false;
    if (GameController* controller = GameController::THIS.Get()) controller->ReplayLevel();
}

eng::Routine GameUI::GoHomeRoutine() {
    // Same opening as the replay, but nothing is loaded ahead during the wait.
    ConfirmGameOver();
    co_await eng::WaitForSeconds{1.0};
    isLeaving_ = false;
    if (GameController* controller = GameController::THIS.Get()) controller->GoToHome();
}

// Offers a rewarded ad to carry on after a loss. Without an ads manager, or through either of the
// other two callbacks, the battle goes to gameOver.
void GameUI::ShowAdsRewardToRevival() {
    AdsManager* ads = AdsManager::ins.Get();
    if (!ads) {
        if (GameController* controller = GameController::THIS.Get()) controller->gameOver();
        return;
    }
    ads->ShowRewardedAd(
        [] {
            GameController* controller = GameController::THIS.Get();
            if (!controller) return;
            // The score is handed to LevelController before the reload, since it is read from the
            // controller of the scene being replaced.
            if (LevelController* levels = LevelController::ins.Get())
                levels->AddScore(controller->score);
            controller->ReloadScene();
        },
        [] {
            if (GameController* controller = GameController::THIS.Get()) controller->gameOver();
        },
        [] {
            if (GameController* controller = GameController::THIS.Get()) controller->gameOver();
        },
        true);
}

}  // namespace br
