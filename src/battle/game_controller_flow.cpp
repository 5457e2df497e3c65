#include "battle/battle_host.hpp"
#include "battle/game_controller.hpp"
#include "battle/game_ui.hpp"
#include "battle/health_bar.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/player_health2.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "foundation/game_config.hpp"
#include "foundation/song.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/haptics/haptics_service.hpp"
#include "platform/preferences.hpp"
#include "screens/dialog.hpp"
#include "services/frc_updt.hpp"

namespace br {
namespace {

constexpr const char* kBattleScene = "Game";

void SendProgression(plat::ProgressionStatus status, std::optional<int> score) {
    plat::Analytics().Send(plat::ProgressionEvent{
        status, "song_index_" + std::to_string(Host().CurrentSongId()), score});
}

void DeactivateAll(const std::vector<eng::Ref<eng::SceneObject>>& list) {
    for (const auto& o : list)
        if (o && o->ActiveSelf()) o->SetActive(false);
}

}  // namespace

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
    Host().ShowBannerView();
    if (gameUI) gameUI->StartAnimation();
    onSkipAnimation = [this, lose] {
        if (lose)
            OnLoseAnimationDone();
        else
            OnEndAnimationDone();
    };
    FocusCharacter(nullptr);
    eng::Ref<MapData> stage = mapData;
    if (stage) Host().PlayBGMusic(stage->backgroundMusicEnd);
    co_await eng::WaitForSeconds{1.0};
    if (!stage) co_return;
    const auto list = lose ? stage->listLoseAnimation : stage->listEndAnimation;
    for (const auto& object : list)
        co_await RunAnimation(object.Get());
    if (lose)
        OnLoseAnimationDone();
    else
        OnEndAnimationDone();
}

void GameController::OnEndAnimationDone() {
    Host().StopBGM();
    isAnimationDone = true;
    if (gameUI) gameUI->ShowResultScreen();
    // The finished song's score counts once, when its result opens.
    Host().AddScore(score);
    if (onBattleEnded) onBattleEnded(*this, "complete");
    StartLoadNextLevel();
    Host().ResetBoostEffect();
    Host().ShowBannerView();
}

void GameController::PreGameOver() {
    if (Host().CurrentSongId() == 0 || gameState == GAME_OVER) return;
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
    if (MusicController* music = musicController.Get()) music->PauseMusic();
    SendProgression(plat::ProgressionStatus::Fail, score);
    plat::Haptics().Impact(plat::HapticImpact::Heavy);
}

void GameController::OnLoseAnimationDone() {
    Host().StopBGM();
    isAnimationDone = true;
    if (!Host().IsTryWeekUsed() && song_ && song_->week == GameConfig::tryWeekId &&
        Host().GetPlayMode() != BattlePlayMode::EventMode) {
        Host().SaveTryWeek();
        if (const eng::Template* t = eng::TemplateLibrary::Find("try-week-dialog")) {
            eng::SceneObject* dialog = GetWorld().Instantiate(*t);
            if (Dialog* box = dialog->GetComponentInChildren<Dialog>(eng::IncludeInactive::Yes)) {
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

void GameController::Revival() {
    if (HealthBar* bar = healthBar.Get()) bar->RefillFull();
    if (PlayerHealth2* second = PlayerHealth2::ins.Get()) second->RecoverFull();
    startGame(0);
}

void GameController::gameOver() {
    eng::Log::Info("GameOver");
    gameState = GAME_OVER;
    FocusCharacter(nullptr);
    if (gameUI) gameUI->ShowGameOverScreen(mapData ? mapData->animCustomGameOver.Get() : nullptr);
    Host().AddScore(score);
    if (onBattleEnded) onBattleEnded(*this, "game_over");
    Host().ResetBoostEffect();
    Host().ResetCustomSong();
    Host().ShowBannerView();
}

void GameController::NextLevel() {
    if (sceneChangeStarted_) return;
    gameState = PRE_GAME_OVER;
    SendProgression(plat::ProgressionStatus::Complete, score);
    BattleHost& host = Host();
    BattleHost::SongRef current = host.GetCurrentSong();
    BattleHost::SongRef next = host.NextSong();
    if (!next) {
        GoToHome();
    } else {
        if (host.CanUnlockSong()) {
            host.SetSongStatus(next->id, 1);
            if (current) host.SetSongStatus(current->id, 1);
        }
        bool jumped = false;
        if (!host.IsTryWeekUsed() && host.GetPlayMode() != BattlePlayMode::EventMode) {
            if (host.CurrentSongId() == 1) {
                auto week = host.GetWeekSong(GameConfig::tryWeekId);
                if (week.empty() || !week.front()) {
                    GoToHome();
                    return;
                }
                sceneChangeStarted_ = true;
                host.ChangeLevelId(week.front()->id);
                jumped = true;
            } else if (next->week == GameConfig::tryWeekId + 1) {
                host.SaveTryWeek();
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

void GameController::PreviousLevel() {
    if (sceneChangeStarted_) return;
    gameState = PRE_GAME_OVER;
    if (Host().PreviousSong()) {
        sceneChangeStarted_ = true;
        StartRoutine(LoadNextSceneCor());
    } else {
        GoToHome();
    }
}

void GameController::ReplayLevel() {
    if (sceneChangeStarted_) return;
    gameState = PRE_GAME_OVER;
    if (Host().ReplaySong()) {
        sceneChangeStarted_ = true;
        StartRoutine(LoadNextSceneCor());
    } else {
        GoToHome();
    }
}

void GameController::StartLoadNextLevel() {
    if (loadOperation) return;
    loadOperation = GetWorld().LoadSceneAsync(kBattleScene);
    if (loadOperation) loadOperation->SetAllowSceneActivation(false);
}

void GameController::ReloadScene() {
    eng::Log::Info("GameController :: ReloadScene");
    Host().StopBGM();
    GetWorld().LoadScene(kBattleScene);
}

eng::Routine GameController::LoadNextSceneCor() {
    Host().StartLoading(0.5f);
    co_await eng::WaitForSeconds{0.6};
    Host().StopBGM();
    // The next battle is preloaded before it may activate.
    StartLoadNextLevel();
    std::weak_ptr<eng::SceneLoadOperation> operation = loadOperation;
    auto activate = [operation] {
        if (auto op = operation.lock()) op->SetAllowSceneActivation(true);
    };
    Host().ShowAdsAndLoading(
        1,
        [activate](bool shown) {
            if (!shown) activate();
            Host().StartLoading(0.5f);
        },
        [activate] {
            activate();
            Host().StartLoading(0.5f);
        });
}

void GameController::GoToHome() {
    if (sceneChangeStarted_) return;
    sceneChangeStarted_ = true;
    Host().StopBGM();
    Host().StartLoading(0.5f);
    Host().ShowBannerView();
    if (onBattleEnded) onBattleEnded(*this, "home");
    StartRoutine(GoToHomeCor());
}

eng::Routine GameController::GoToHomeCor() {
    co_await eng::WaitForSeconds{1.0};
    std::string target = Host().GetPlayMode() == BattlePlayMode::StoryMode ? "Home" : "LevelSelect";
    if (std::string eventId = Host().EventId(); !eventId.empty()) target = eventId;
    Host().ShowAdsAndLoading(
        1,
        [target](bool shown) {
            if (shown) return;
            if (eng::World* world = eng::World::Current()) world->LoadScene(target);
        },
        [target] {
            if (eng::World* world = eng::World::Current()) world->LoadScene(target);
        });
}

void GameController::_Replay() {
    resetSpeed();
    ResetBoxes(true);
    score = 0;
    playerBoxPassCount = 0;
    Host().IncreaseNumberTimePlaySong();
    Host().ResetNumberRevival();
    combo = 0;
    missCount = 0;
    perfectCount = 0;
    touchStateCounts = {};
    isFocusLocked = false;
}

void GameController::replay() {
    _Replay();
    if (MusicController* music = musicController.Get()) music->SetCanStartGame(true);
}

void GameController::SkipAnimation() {
    if (animationRoutine.IsRunning()) StopRoutine(animationRoutine);
    if (MapData* stage = mapData.Get()) {
        DeactivateAll(stage->listStartAnimation);
        DeactivateAll(stage->listEndAnimation);
        DeactivateAll(stage->listLoseAnimation);
    }
    if (gameUI) gameUI->EndAnimation();
    if (onSkipAnimation) onSkipAnimation();
}

eng::Routine GameController::RunAnimation(eng::SceneObject* object) {
    eng::Ref<eng::SceneObject> ref = object;
    if (!ref) {
        eng::Log::Error("Co animation null hoac khong hop le");
        co_return;
    }
    if (Dialog* dialog = ref->GetComponent<Dialog>()) {
        dialog->Load("maps/" + songID + "Dialogue", nullptr);
        co_await eng::WaitWhile{[ref] { return ref && ref->ActiveInHierarchy(); }};
        co_return;
    }
    eng::Log::Error("Co animation null hoac khong hop le");
}

eng::Routine GameController::StartAnimationRoutine() {
    if (gameUI) gameUI->StartAnimation();
    onSkipAnimation = [this] { OnStartAnimationDone(); };
    eng::Ref<MapData> stage = mapData;
    if (stage) Host().PlayBGMusic(stage->backgroundMusicStart);
    if (!stage) co_return;
    const auto list = stage->listStartAnimation;
    for (const auto& object : list)
        co_await RunAnimation(object.Get());
    OnStartAnimationDone();
}

void GameController::OnStartAnimationDone() {
    Host().StopBGM();
    isAnimationDone = true;
    if (!isStarted) startGame(1);
}

}  // namespace br
