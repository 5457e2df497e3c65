/*
 * Runs a chain of routines: the file is decoded, the clip analysed, the result handed to the level
 * controller, then a stage is picked and the battle scene loaded, with an advert in between once
 * enough games have been played. The waiting steps poll once a frame, so the main loop keeps
 * running. Clip and analysis stay in the component's fields between steps, and a flag lets one
 * scene load start per run. A missing clip, onset or level controller ends the run through Fail.
 */
#include "battle/rhythm_data_converter.hpp"

#include <cmath>

#include <fmt/format.h>

#include "battle/battle_scene.hpp"
#include "engine/audio/audio_loader.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/game_config.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/play_counter.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/preferences.hpp"
#include "screens/alpha_loading.hpp"
#include "screens/toast_manager.hpp"
#include "services/ads_manager.hpp"

namespace br {
namespace {

constexpr float kOverlayFade = 0.5f;
constexpr std::string_view kStageChoiceKey = "MAP-InUseCharacter";
constexpr std::string_view kDefaultStage = "default-map";
// Limits the redraws, so the search for an installed song ends even when none turns up; with the
// first draw that makes 65 draws at most.
constexpr int kStageDraws = 64;

void PlayConfirm() {
    if (AudioManager2* sounds = AudioManager2::Instance())
        sounds->PlaySFX("confirmMenu", {}, -1.0f);
}

void Toast(const std::string& text) {
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

// "file:///music/a.mp3" and "/music/a.mp3" name the same file.
std::string LocalPath(const std::string& address) {
    constexpr std::string_view kFileScheme = "file://";
    if (address.starts_with(kFileScheme)) return address.substr(kFileScheme.size());
    return address;
}

}  // namespace

void RhythmDataConverter::StartLoadData(const std::string& path) {
    if (!enabled) return;
    // Without this reset a second run on the same component would stop short of the battle, as
    // LoadGameScene returns while the flag is set.
    sceneLoadStarted_ = false;
    StartRoutine(Flow(path));
}

// Takes the path by value, because the routine goes on after the caller's string may be gone.
eng::Routine RhythmDataConverter::Flow(std::string path) {
    bool loaded = false;
    // Named first: a routine built inside the co_await expression would own temporaries there.
    eng::Routine load =
        LoadClip(path, [this, &loaded](std::shared_ptr<const eng::AudioClip> loadedClip) {
            clip = std::move(loadedClip);
            loaded = true;
        });
    co_await std::move(load);
    // LoadClip calls back with null on failure too, which sets `loaded`, so it is the clip test
    // that catches a file that did not decode.
    if (!loaded || !clip) {
        Fail(fmt::format("Custom song :: {} could not be read as audio", path),
             "This file could not be played");
        co_return;
    }
    co_await Analyse();
}

eng::Routine RhythmDataConverter::WaitAFrame() {
    co_await eng::NextFrame{};
}

// Each way out calls the action once: with the clip, or with null when there is no audio system or
// nothing was decoded.
eng::Routine RhythmDataConverter::LoadClip(
    std::string address, std::function<void(std::shared_ptr<const eng::AudioClip>)> action) {
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    if (!audio) {
        eng::Log::Error("File load error.\n{}", "no audio system");
        if (action) action(nullptr);
        co_return;
    }
    std::shared_ptr<eng::AudioClipRequest> request = audio->Loader().LoadAsync(LocalPath(address));
    auto decoded = eng::WaitUntil::Owning([request] { return request->IsDone(); });
    co_await decoded;
    if (!request->Clip()) {
        // The decoder has logged why; this line names the file the author picked.
        eng::Log::Error("File load error.\n{}", address);
        if (action) action(nullptr);
        co_return;
    }
    if (action) action(request->Clip());
}

eng::Routine RhythmDataConverter::Analyse() {
    AlphaLoading* overlay = AlphaLoading::Instance();
    if (overlay) overlay->StartLoading(kOverlayFade);
    analyzer.Analyse(clip, kMinimumOnsetGap,
                     eng::Resources::IsDeterministic() ? plat::AnalysisThread::Caller
                                                       : plat::AnalysisThread::Worker);
    while (!IsAnalysisDone()) {
        // Looked up again each frame, so that no overlay pointer is kept across a wait. The cast
        // cuts off the fraction: a progress of 0.379 shows as 37%.
        if (AlphaLoading* shown = AlphaLoading::Instance())
            shown->ShowCustomLoadingText(
                fmt::format("{}%", static_cast<int>(analyzer.Progress() * 100.0f)));
        co_await eng::NextFrame{};
    }
    std::shared_ptr<const plat::RhythmFeatures> features = analyzer.Result();
    // A missing result is replaced by empty features, so rhythmData is never null from here on.
    rhythmData = std::make_shared<AudioAnalysis>(features ? *features : plat::RhythmFeatures{});
    eng::Log::Info("Onset count {}", rhythmData->OnsetCount());
    if (rhythmData->OnsetCount() == 0) {
        if (AlphaLoading* shown = AlphaLoading::Instance()) shown->EndLoading(kOverlayFade);
        Fail("Custom song :: no onset was heard in the file; nothing to play",
             "No beat was found in this file");
        co_return;
    }
    // Clip and analysis have to be stored before Continue, which starts the routine that calls
    // StartGame and leads to the battle.
    if (LevelController* levels = LevelController::ins.Get()) {
        levels->customAudioClip = clip;
        levels->customSongData = rhythmData;
    }
    PlayConfirm();
    if (AlphaLoading* shown = AlphaLoading::Instance()) shown->EndLoading(kOverlayFade);
    plat::Analytics().Send(plat::DesignEvent{"DataConvert:end-load-data", std::nullopt});
    Continue();
}

eng::Routine RhythmDataConverter::LoadSceneRoutine(std::string name) {
    std::shared_ptr<eng::SceneLoadOperation> load = GetWorld().LoadSceneAsync(name);
    if (!load) co_return;
    while (!load->IsDone()) {
        if (AlphaLoading* overlay = AlphaLoading::Instance())
            overlay->ShowCustomLoadingText(
                fmt::format("{}%", static_cast<int>(load->Progress() * 100.0f)));
        co_await eng::NextFrame{};
    }
}

eng::Routine RhythmDataConverter::EnterGame(PlayMode mode, bool isTryWeek) {
    PlayConfirm();
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(kOverlayFade);
    co_await eng::WaitForSeconds{1.0};
    LevelController* levels = LevelController::ins.Get();
    if (!levels) {
        Fail("Custom song :: no level controller to play with", "The song could not be started");
        co_return;
    }
    std::string stage = plat::Prefs().GetString(kStageChoiceKey, kDefaultStage);
    // A drawn stage is saved, so later runs reuse it instead of drawing again. If no song could be
    // drawn, the empty id that is saved counts as no choice the next time.
    if (stage.empty() || stage == kDefaultStage) {
        // A song of a content pack that is not installed has no stage to play on: draw again.
        std::shared_ptr<Song> random = levels->SetRandomSong();
        for (int tries = 0; tries < kStageDraws && random && !random->isIncludeInBuild; ++tries)
            random = levels->SetRandomSong();
        stage = random ? random->id : std::string();
        plat::Prefs().SetString(kStageChoiceKey, stage);
    }
    levels->StartGame(mode, stage, isTryWeek);
    // Early games go in without an advert: with a minimum of 3, counts 0 to 2 load the scene at
    // once.
    if (PlayCounter::GetNumberTimePlayGame() < GameConfig::minGamesBeforeInterstitial) {
        LoadGameScene();
        co_return;
    }
    AdsManager* ads = AdsManager::ins.Get();
    if (!ads) {
        LoadGameScene();
        co_return;
    }
    // The advert may report after this component is gone; the callbacks then find the handle empty
    // and do nothing.
    const eng::Ref<RhythmDataConverter> self(this);
    ads->ShowAdsAndLoading(
        false,
        [self](bool shown) {
            if (self) self->OnGameAdResult(shown);
        },
        [self] {
            if (self) self->OnGameAdClosed();
        });
}

// Starts the entry as a routine of its own instead of waiting for it, so Analyse can end while the
// entry runs on.
void RhythmDataConverter::Continue() {
    StartRoutine(EnterGame(PlayMode::FreePlay, false));
}

// Both advert callbacks can lead here. The first call starts the load and reports success, and
// later calls in the same run return at once. Success is reported when the load has been started,
// not when it is done.
void RhythmDataConverter::LoadGameScene() {
    if (sceneLoadStarted_) return;
    sceneLoadStarted_ = true;
    StartRoutine(LoadSceneRoutine(std::string(kBattleSceneName)));
    if (onFinished) onFinished(true, {});
}

void RhythmDataConverter::OnGameAdResult(bool shown) {
    // An advert that was shown leaves the scene load to its closing callback; one that was not
    // shown must not hold up the game.
    if (!shown) LoadGameScene();
}

void RhythmDataConverter::OnGameAdClosed() {
    LoadGameScene();
}

void RhythmDataConverter::ShowNoAdsNotice() {
    eng::Log::Info("No ads avaiable now");
    Toast("No ads! Please try again later!");
}

// The reason goes to the log and the listener, the shorter toast text to the player.
void RhythmDataConverter::Fail(const std::string& reason, const std::string& toast) {
    eng::Log::Error("{}", reason);
    Toast(toast);
    if (onFinished) onFinished(false, reason);
}

}  // namespace br
