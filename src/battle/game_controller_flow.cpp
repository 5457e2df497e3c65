/*
 * Takes the battle from its last note, or its loss, to the next scene. EndSong and PreGameOver
 * play the stage's closing animations through one shared routine, then open the result, the replay
 * screen or the try-week dialogue. From there the level moves preload the battle scene, hold it
 * back and activate it after the advert step, while GoToHome leaves for a menu or event scene. The
 * flag sceneChangeStarted_ lets one such move through at a time, and onSkipAnimation holds the
 * step that a skipped animation must still run.
 */
#include "battle/game_controller.hpp"
#include "battle/game_ui.hpp"
#include "battle/health_bar.hpp"
#include "battle/level_choices.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/player_health2.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/frame_sequence.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/video/video_player.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/game_config.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/play_counter.hpp"
#include "foundation/song.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/haptics/haptics_service.hpp"
#include "platform/preferences.hpp"
#include "screens/alpha_loading.hpp"
#include "screens/dialog.hpp"
#include "screens/scene_change.hpp"
#include "screens/toast_manager.hpp"
#include "services/ads_manager.hpp"
#include "services/frc_updt.hpp"

namespace br {
namespace {

constexpr const char* kBattleScene = "Game";
constexpr float kOverlayFade = 0.5f;
constexpr const char* kCannotPlayToast = "This song cannot be played right now";

// The song is named by its index, so index 3 is sent as "song_index_3".
void SendProgression(plat::ProgressionStatus status, std::optional<int> score) {
    plat::Analytics().Send(
        plat::ProgressionEvent{status, "song_index_" + std::to_string(CurrentSongIndex()), score});
}

void DeactivateAll(const std::vector<eng::Ref<eng::SceneObject>>& list) {
    for (const auto& o : list)
        if (o && o->ActiveSelf()) o->SetActive(false);
}

void StopBGM() {
    if (AudioManager2* sounds = AudioManager2::Existing()) sounds->StopBGM();
}

void PlayBGMusic(std::shared_ptr<const eng::AudioClip> clip) {
    if (AudioManager2* sounds = AudioManager2::Instance())
        sounds->PlayBGMusic(std::move(clip), true);
}

void ShowBanner() {
    if (AdsManager* ads = AdsManager::ins.Get()) ads->showBannerView();
}

void StartLoading() {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(kOverlayFade);
}

// The in-game interstitial gate; without an advertising manager no advert is shown.
void ShowAdsAndLoading(AdsManager::ResultCallback shown, AdsManager::Callback closed) {
    if (AdsManager* ads = AdsManager::ins.Get()) {
        ads->ShowAdsAndLoading(true, std::move(shown), std::move(closed));
        return;
    }
    // The answer comes before this function returns, and `closed` is not run on this path, so a
    // caller has to carry on from a false result.
    if (shown) shown(false);
}

// Seconds an animation plays: its length over its speed. A speed of 0 or less would hold the
// animation for ever and the battle with it, so it plays once at its own pace.
double PlaySeconds(float length, float speed) {
    // Written as a negation so that a NaN speed is caught too, since NaN > 0 is false.
    if (!(speed > 0.0f)) {
        eng::Log::Warning("Game :: an animation with speed {} plays at speed 1", speed);
        speed = 1.0f;
    }
    // A clip of 3 s at speed 1.5 takes 2 s; likewise 24 frames at 12 per second take 2 s.
    return static_cast<double>(length / speed);
}

// The finished or lost song's score, into the playthrough's total and the best scores.
void AddScore(int score) {
    if (LevelController* levels = LevelController::ins.Get()) levels->AddScore(score);
}

void ResetBoostEffect() {
    if (LevelController* levels = LevelController::ins.Get()) levels->ResetBoostEffect();
}

}  // namespace

// Without end animations the result opens within this call; otherwise EndAnimationRoutine opens it
// later.
void GameController::EndSong() {
    eng::Log::Info("Song end. Start bonus time");
    gameState = PRE_GAME_OVER;
    MapData* stage = mapData.Get();
    if (!stage || stage->listEndAnimation.empty()) {
        OnEndAnimationDone();
    } else {
        isAnimationDone = false;
        animationRoutine = StartRoutine(EndAnimationRoutine(false));
    }
}

eng::Routine GameController::EndAnimationRoutine(bool lose) {
    ShowBanner();
    if (gameUI) gameUI->StartAnimation();
    // Lets SkipAnimation finish with the same step as the routine. The routine is stopped before
    // this is called, so its own last step does not run as well.
    onSkipAnimation = [this, lose] {
        if (lose)
            OnLoseAnimationDone();
        else
            OnEndAnimationDone();
    };
    FocusCharacter(nullptr);
    eng::Ref<MapData> stage = mapData;
    if (stage) PlayBGMusic(stage->backgroundMusicEnd);
    co_await eng::WaitForSeconds{1.0};
    // The stage can be destroyed during the wait, so its reference is tested again before use.
    if (!stage) co_return;
    // A copy, because the loop below waits across frames and the stage, with its list, may be gone
    // before the loop ends.
    const auto list = lose ? stage->listLoseAnimation : stage->listEndAnimation;
    for (const auto& object : list)
        co_await RunAnimation(object.Get());
    if (lose)
        OnLoseAnimationDone();
    else
        OnEndAnimationDone();
}

void GameController::OnEndAnimationDone() {
    StopBGM();
    isAnimationDone = true;
    if (gameUI) gameUI->ShowResultScreen();
    // The finished song's score counts once, when its result opens, and is on disk from then on:
    // leaving from the result adds nothing and quitting there loses nothing.
    AddScore(score);
    plat::Prefs().Save();
    if (onBattleEnded) onBattleEnded(*this, "complete");
    // The battle scene loads while the result is on screen, and stays inactive until
    // LoadNextSceneCor releases it.
    StartLoadNextLevel();
    ResetBoostEffect();
    ShowBanner();
}

// The song at index 0 cannot be lost, and the GAME_OVER test keeps further calls from repeating
// the loss. No score is added here because the player may still revive; gameOver adds it.
void GameController::PreGameOver() {
    if (CurrentSongIndex() == 0 || gameState == GAME_OVER) return;
    eng::Log::Info("PreGameOver");
    gameState = GAME_OVER;
    boxNumPool.ReleaseAll();
    MapData* stage = mapData.Get();
    if (!stage || stage->listLoseAnimation.empty()) {
        OnLoseAnimationDone();
    } else {
        isAnimationDone = false;
        animationRoutine = StartRoutine(EndAnimationRoutine(true));
    }
    // Runs on both paths: without lose animations the replay screen has already been requested by
    // now, otherwise the routine has just been started.
    if (MusicController* music = musicController.Get()) music->PauseMusic();
    SendProgression(plat::ProgressionStatus::Fail, score);
    plat::Haptics().Impact(plat::HapticImpact::Heavy);
}

void GameController::OnLoseAnimationDone() {
    StopBGM();
    isAnimationDone = true;
    const LevelController* levels = LevelController::ins.Get();
    // A loss in the try week, outside event mode, uses up the one try and leads home instead of
    // offering a replay. With no level controller the mode counts as not being an event.
    if (!PlayCounter::IsTryWeekUsed() && song_ && song_->week == GameConfig::tryWeekId &&
        !(levels && levels->gameMode == PlayMode::EventMode)) {
        // Saved before the dialogue is built, so the try is spent even if the dialogue is missing.
        PlayCounter::SaveTryWeek();
        if (const eng::Template* t = eng::TemplateLibrary::Find("try-week-dialog")) {
            eng::SceneObject* dialog = GetWorld().Instantiate(*t);
            if (Dialog* box = dialog->GetComponentInChildren<Dialog>(eng::IncludeInactive::Yes)) {
                // The dialogue may outlive the controller, so its callback holds a checked
                // reference instead of `this`.
                box->Load({}, [self = eng::Ref<GameController>(this)] {
                    if (self) self->GoToHome();
                });
                return;
            }
        }
        eng::Log::Error("Game :: the try-week dialogue is missing");
        GoToHome();
        return;
    }
    if (gameUI) gameUI->ShowReplayScreen();
}

// Health is refilled before play restarts, so the song does not resume with an empty bar. Unlike
// _Replay, this leaves score and combo as they are.
void GameController::Revival() {
    if (HealthBar* bar = healthBar.Get()) bar->RefillFull();
    if (PlayerHealth2* second = PlayerHealth2::ins.Get()) second->RecoverFull();
    startGame(0);
}

// The final loss, after which no revive follows. The score is added once, as it stands now,
// however many times the song was lost and revived before.
void GameController::gameOver() {
    eng::Log::Info("GameOver");
    gameState = GAME_OVER;
    FocusCharacter(nullptr);
    if (gameUI) gameUI->ShowGameOverScreen(mapData ? mapData->animCustomGameOver.Get() : nullptr);
    AddScore(score);
    if (onBattleEnded) onBattleEnded(*this, "game_over");
    if (LevelController* levels = LevelController::ins.Get()) {
        levels->ResetBoostEffect();
        levels->ResetCustomSong();
    }
    ShowBanner();
}

void GameController::NextLevel() {
    // The flag is only tested here and set later, once a route is chosen: GoToHome has the same
    // test and would do nothing if it were already set.
    if (sceneChangeStarted_) return;
    gameState = PRE_GAME_OVER;
    SendProgression(plat::ProgressionStatus::Complete, score);
    LevelController* levels = LevelController::ins.Get();
    // Read before NextSong is called, so this is the finished song even if that call moves the
    // selection.
    std::shared_ptr<Song> current = levels ? levels->GetCurrentSong() : nullptr;
    std::shared_ptr<Song> next = levels ? levels->NextSong() : nullptr;
    if (!next) {
        GoToHome();
    } else {
        if (levels->CanUnlockSong())
            if (GameStatic* store = GameStatic::ins.Get()) {
                store->setSongStatus(next->id, 1);
                if (current) store->setSongStatus(current->id, 1);
            }
        bool jumped = false;
        if (!PlayCounter::IsTryWeekUsed() && levels->gameMode != PlayMode::EventMode) {
            // From song 1 the player is sent to the first song of the try week instead of the next
            // song. That goes through ChangeLevelId, and `jumped` keeps LoadNextSceneCor from
            // starting a second change.
            if (levels->currentSongId == 1) {
                auto week = levels->GetWeekSong(GameConfig::tryWeekId);
                if (week.empty() || !week.front()) {
                    GoToHome();
                    return;
                }
                sceneChangeStarted_ = true;
                LevelController::ChangeLevelId(week.front()->id);
                jumped = true;
            } else if (next->week == GameConfig::tryWeekId + 1) {
                // Moving into the week after the try week also ends the try. If tryWeekId were 5,
                // a next song of week 6 would store 6 as the unlocked week.
                PlayCounter::SaveTryWeek();
                plat::Prefs().SetInt("current-week-unlock", GameConfig::tryWeekId + 1);
            }
        }
        if (!jumped) {
            sceneChangeStarted_ = true;
            StartRoutine(LoadNextSceneCor());
        }
    }
    GetWorld().CreateObject("FrcUpdt")->AddComponent<FrcUpdt>();
}

// Sends no progression event, unlike NextLevel, and goes home when there is no earlier song.
void GameController::PreviousLevel() {
    if (sceneChangeStarted_) return;
    gameState = PRE_GAME_OVER;
    LevelController* levels = LevelController::ins.Get();
    if (levels && levels->PreviousSong()) {
        sceneChangeStarted_ = true;
        StartRoutine(LoadNextSceneCor());
    } else {
        GoToHome();
    }
}

// Loads the battle scene anew, whereas replay() resets the counters inside the running one.
void GameController::ReplayLevel() {
    if (sceneChangeStarted_) return;
    gameState = PRE_GAME_OVER;
    LevelController* levels = LevelController::ins.Get();
    if (levels && levels->ReplaySong()) {
        sceneChangeStarted_ = true;
        StartRoutine(LoadNextSceneCor());
    } else {
        GoToHome();
    }
}

// Repeated calls are harmless: the first operation is kept. The scene is the same for the next,
// the previous and the replayed song, so it can be loaded before the player chooses.
void GameController::StartLoadNextLevel() {
    if (loadOperation) return;
    loadOperation = GetWorld().LoadSceneAsync(kBattleScene);
    if (loadOperation) loadOperation->SetAllowSceneActivation(false);
}

void GameController::ReloadScene() {
    eng::Log::Info("GameController :: ReloadScene");
    StopBGM();
    GetWorld().LoadScene(kBattleScene);
}

eng::Routine GameController::LoadNextSceneCor() {
    StartLoading();
    // Slightly longer than the 0.5 s passed to the overlay, so it has finished fading when the
    // music stops.
    co_await eng::WaitForSeconds{0.6};
    StopBGM();
    // The next battle is preloaded before it may activate.
    StartLoadNextLevel();
    // The advert callbacks may run after the controller has gone, so they hold the operation
    // weakly and do nothing if it no longer exists.
    std::weak_ptr<eng::SceneLoadOperation> operation = loadOperation;
    auto activate = [operation] {
        if (auto op = operation.lock()) op->SetAllowSceneActivation(true);
    };
    ShowAdsAndLoading(
        [activate](bool shown) {
            // With no advert the scene activates now; with one, activation waits for the closing
            // callback below.
            if (!shown) activate();
            StartLoading();
        },
        [activate] {
            activate();
            StartLoading();
        });
}

void GameController::GoToHome() {
    if (sceneChangeStarted_) return;
    sceneChangeStarted_ = true;
    StopBGM();
    StartLoading();
    ShowBanner();
    if (onBattleEnded) onBattleEnded(*this, "home");
    StartRoutine(GoToHomeCor());
}

void GameController::EndWithError(std::string reason) {
    // Only the first error counts. An empty reason would not be remembered, so callers must pass
    // some text.
    if (!endError.empty()) return;
    eng::Log::Error("Game :: the song cannot be played :: {}", reason);
    endError = std::move(reason);
    gameState = GAME_OVER;
    if (MusicController* music = musicController.Get()) music->PauseMusic();
    // Queued for the next scene because this one is about to be left. GoToHome then also reports
    // "home" after "error", unless a scene change was already under way.
    ToastManager::ShowInNextScene(kCannotPlayToast);
    if (onBattleEnded) onBattleEnded(*this, "error");
    GoToHome();
}

eng::Routine GameController::GoToHomeCor() {
    co_await eng::WaitForSeconds{1.0};
    const LevelController* levels = LevelController::ins.Get();
    std::string target = levels && levels->gameMode == PlayMode::StoryMode ? "Home" : "LevelSelect";
    // An event id wins over the mode: story mode leads to "Home" and other modes to "LevelSelect",
    // but with an id set the scene of that name is loaded.
    if (levels && !levels->eventId.empty()) target = levels->eventId;
    // A scene the game does not have yet is refused: the overlay comes down and the battle stays,
    // its buttons working again.
    const auto leave = [self = eng::Ref<GameController>(this), target] {
        if (!scene_change::LoadSceneNow(target) && self) self->sceneChangeStarted_ = false;
    };
    ShowAdsAndLoading(
        [leave](bool shown) {
            if (!shown) leave();
        },
        leave);
}

void GameController::_Replay() {
    resetSpeed();
    ResetBoxes(true);
    score = 0;
    playerBoxPassCount = 0;
    PlayCounter::IncreaseNumberTimePlaySong();
    if (GameStatic* store = GameStatic::ins.Get()) store->numberRevival = 0;
    combo = 0;
    missCount = 0;
    perfectCount = 0;
    touchStateCounts = {};
    wrongTapCount = 0;
    // Clears the lock without a slide; the view moves at the next focus change.
    isFocusLocked = false;
}

void GameController::replay() {
    _Replay();
    if (MusicController* music = musicController.Get()) music->SetCanStartGame(true);
}

void GameController::SkipAnimation() {
    // Stopped first, or the routine would go on to the next animation and run its finishing step
    // too. RunAnimation then cannot hide its object, which is why the lists are deactivated below.
    if (animationRoutine.IsRunning()) StopRoutine(animationRoutine);
    if (MapData* stage = mapData.Get()) {
        DeactivateAll(stage->listStartAnimation);
        DeactivateAll(stage->listEndAnimation);
        DeactivateAll(stage->listLoseAnimation);
    }
    if (gameUI) gameUI->EndAnimation();
    if (onSkipAnimation) onSkipAnimation();
}

// Plays the first usable component in a fixed order: animator, frame sequence, dialogue, video. An
// animator without clips or a sequence without frames falls through to the next kind. The object
// is held by reference and tested after each wait, as it may be destroyed meanwhile.
eng::Routine GameController::RunAnimation(eng::SceneObject* object) {
    eng::Ref<eng::SceneObject> ref = object;
    if (!ref) {
        eng::Log::Error("Co animation null hoac khong hop le");
        co_return;
    }
    if (eng::Animator* animator = ref->GetComponent<eng::Animator>();
        animator && animator->Controller() && !animator->Controller()->Clips().empty()) {
        // Only the first clip sets the waiting time; further clips of the controller are not
        // counted.
        const float length = animator->Controller()->Clips().front().Length();
        ref->SetActive(true);
        co_await eng::WaitForSeconds{PlaySeconds(length, animator->GetCurrentStateInfo(0).speed)};
        if (ref) ref->SetActive(false);
        co_return;
    }
    if (eng::FrameSequence* frames = ref->GetComponent<eng::FrameSequence>();
        frames && !frames->frames.empty()) {
        const auto count = static_cast<float>(frames->frames.size());
        ref->SetActive(true);
        frames->Play();
        co_await eng::WaitForSeconds{PlaySeconds(count, frames->frameRate)};
        if (ref) ref->SetActive(false);
        co_return;
    }
    if (Dialog* dialog = ref->GetComponent<Dialog>()) {
        // For the song "tutorial" this loads "maps/tutorialDialogue".
        dialog->Load("maps/" + songID + "Dialogue", nullptr);
        // Has no time limit: it ends when the dialogue is hidden or destroyed.
        co_await eng::WaitWhile{[ref] { return ref && ref->ActiveInHierarchy(); }};
        co_return;
    }
    if (eng::VideoPlayer* video = ref->GetComponent<eng::VideoPlayer>()) {
        ref->SetActive(true);
        // A video that can not be played has no length and ends at once.
        video->clock = nullptr;
        video->Stop();
        video->Play();
        co_await eng::WaitForSeconds{video->Length()};
        if (ref) ref->SetActive(false);
        co_return;
    }
    // Nothing playable was found; the routine ends at once and the caller's list moves on.
    eng::Log::Error("Co animation null hoac khong hop le");
}

eng::Routine GameController::StartAnimationRoutine() {
    if (gameUI) gameUI->StartAnimation();
    onSkipAnimation = [this] { OnStartAnimationDone(); };
    eng::Ref<MapData> stage = mapData;
    if (stage) PlayBGMusic(stage->backgroundMusicStart);
    if (!stage) co_return;
    const auto list = stage->listStartAnimation;
    for (const auto& object : list)
        co_await RunAnimation(object.Get());
    OnStartAnimationDone();
}

// Reached by the routine's end or by a skip; the isStarted test keeps a song that already runs
// from being started again.
void GameController::OnStartAnimationDone() {
    StopBGM();
    isAnimationDone = true;
    if (!isStarted) startGame(1);
}

}  // namespace br
