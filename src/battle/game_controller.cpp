/*
 * Drives a battle through the count before play, the note clock, pausing and changes of speed.
 * startGame and ResumeGame launch StartGameCor, which hands over to WaitThenPlay, and that sets
 * PLAYING and starts the music. While gameState is PLAYING, Update advances the clock, spawns
 * notes ahead of the music, scrolls them and reads touches. startRoutine_ holds the pending step
 * of a start, so that a pause or a new start can cancel it. timeMoving, set by ChangeSpeed, is the
 * lead the notes have over the music.
 */
#include "battle/game_controller.hpp"

#include <cmath>

#include "battle/character.hpp"
#include "battle/game_ui.hpp"
#include "battle/level_choices.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/music_player.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/game_config.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/song.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/app/app_services.hpp"
#include "platform/haptics/haptics_service.hpp"
#include "screens/alpha_loading.hpp"
#include "services/ads_manager.hpp"

namespace br {

void GameController::Awake() {
    THIS = this;
    plat::App().SetTargetFrameRate(60);
    candidates_.reserve(32);
    collected_.reserve(32);
    touchingBoxes.reserve(16);
}

void GameController::Start() {
    const LevelController* levels = LevelController::ins.Get();
    initGame(levels ? levels->GetCurrentSong() : nullptr);
    // With a song, the overlay goes once its stage stands; without one there is nothing to wait
    // for.
    if (AlphaLoading* overlay = AlphaLoading::Instance(); overlay && !song_)
        overlay->EndLoading(0.5f);
    if (gameUI) gameUI->UpdateScoreInfo();
    if (AudioManager2* sound = AudioManager2::Existing()) sound->StopBGM();
    plat::Analytics().Send(plat::ProgressionEvent{
        plat::ProgressionStatus::Start, "song_index_" + std::to_string(CurrentSongIndex()), {}});
}

void GameController::OnDestroy() {
    eng::Tweens().Kill(this);
    if (MusicController* music = musicController.Get()) music->Dispose();
    // A newer controller may already have put itself in THIS; it is left alone.
    if (THIS == this) THIS = nullptr;
}

void GameController::Update() {
    if (debugKeys) HandleDebugKeys();
    UpdateLaneTapPositions();
    const float dt = static_cast<float>(GetWorld().GetTime().deltaTime);
    if (gameState == PLAYING) {
        currentTimeMusic += dt;
        timeSinceFocus += dt;
        if (currentTimeMusic > static_cast<float>(timeWaitBeforStart)) {
            playTime += dt;
            MusicController* music = musicController.Get();
            // Notes are spawned timeMoving seconds before they are due. With a timeMoving of 2,
            // the first two seconds run on playTime, as the music has not begun; later, music at
            // 10 spawns the notes for 12.
            generateTime = playTime < timeMoving || !music
                               ? playTime
                               : music->GetCurrentTimePlay() + timeMoving;
            const LevelController* levels = LevelController::ins.Get();
            if (levels && levels->customSongData)
                GenerateNotesFromAudio();
            else
                GenerateNotes();
            if (eng::SceneObject* container = boxsContainer.Get()) {
                eng::Transform& t = container->GetTransform();
                t.SetLocalPosition(t.LocalPosition() + eng::Vec3(0, -1, 0) * (boxSpeed * dt));
            }
            if (music && music->CheckEndSong()) EndSong();
        }
        if (timeSinceFocus > timeChangeFocus) {
            MapData* stage = mapData.Get();
            if (stage) {
                Character* my = stage->myPlayer.Get();
                FocusCharacter(focusedCharacter == my ? stage->opPlayer.Get() : my);
            }
        }
        // The state is read again, so touches count only if the frame's earlier steps left the
        // game in play.
        if (gameState == PLAYING) HandleTouch();
        return;
    }
    // A tutorial pause stops the clock and the notes but still takes touches.
    if (gameState == PAUSE_TUTORIAL) HandleTouch();
}

void GameController::OnApplicationPause(bool paused) {
    const GameStatic* store = GameStatic::ins.Get();
    if (!store || store->currentScreen != GameScreen::GAME_SCREEN) return;
    if (paused && gameState == PLAYING)
        PauseGame();
    else if (!paused && gameState == PAUSE)
        ResumeGame();
}

void GameController::startGame(int mode) {
    if (!isAnimationDone) return;
    MusicController* music = musicController.Get();
    // Mode 2 starts without asking whether the music is ready, even with no music at all.
    if (mode != 2 && (!music || !music->CanStartGame())) return;
    if (gameUI) gameUI->EndAnimation();
    isStarted = true;
    if (mode > 0 && music) music->SetCanGenerateNextNote(true);
    if (startRoutine_.IsRunning()) StopRoutine(startRoutine_);
    // Modes above 0 start the song afresh; the others do so unless this is a revival.
    startRoutine_ = StartRoutine(StartGameCor(mode <= 0 ? isRevival : false));
}

eng::Routine GameController::StartGameCor(bool resume) {
    co_await eng::EndOfFrame{};
    if (!resume) PrepareSongPlay();
    // The haptics service is made on first use: now, rather than at the first long note.
    plat::Haptics();
    // A fresh start with a timeMoving of 1.8 waits 1.2 here and 1.8 more in WaitThenPlay, so the
    // music sets in after 3 seconds. With 4, the wait is 1 and the music comes after 5.
    const float delay = resume ? 3.0f : std::fabs(3.0f - timeMoving);
    // Replaces this routine's handle with that of the wait, which is what a pause now has to stop.
    startRoutine_ = StartRoutine(WaitThenPlay(delay, resume));
    if (gameUI) gameUI->StartGameCount();
}

eng::Routine GameController::WaitThenPlay(float delay, bool resume) {
    co_await eng::WaitForSeconds{delay};
    if (gameState == PAUSE) co_return;
    gameState = PLAYING;
    eng::Log::Info("Game :: playing");
    if (resume) {
        if (MusicController* music = musicController.Get()) music->PlayMusic();
        co_return;
    }
    // Puts the clock at its threshold, so the next Update already moves notes while the music
    // waits out their travel time.
    currentTimeMusic = static_cast<float>(timeWaitBeforStart);
    co_await eng::WaitForSeconds{timeMoving};
    if (gameState == PAUSE) co_return;
    if (MusicController* music = musicController.Get()) music->PlayMusic();
}

bool GameController::CanPause() const {
    return gameState != GAME_OVER && gameState != PRE_GAME_OVER;
}

void GameController::PauseGame() {
    // The lost and finished states stay as they are (a pause there would let a resume restart).
    if (!CanPause()) return;
    // A tutorial pause keeps its state, which ResumeTutorial looks for; the music is paused either
    // way.
    if (gameState != PAUSE_TUTORIAL) {
        gameState = PAUSE;
        eng::Log::Info("Game :: paused");
        // A pause during the count cancels the pending start and its count; the resume counts
        // again.
        if (startRoutine_.IsRunning()) StopRoutine(startRoutine_);
        if (gameUI) gameUI->StopGameCount();
    }
    if (MusicController* music = musicController.Get()) music->PauseMusic();
}

void GameController::ResumeGame() {
    if (gameState != PAUSE) return;
    // PAUSE has to be left before the count, as WaitThenPlay gives up when it finds it. PREPARING
    // meanwhile keeps Update from moving notes or reading touches.
    gameState = PREPARING;
    if (isStarted) {
        if (startRoutine_.IsRunning()) StopRoutine(startRoutine_);
        MusicController* music = musicController.Get();
        // A pause after the notes set off but before the music did leaves playTime above 0 and the
        // music at 0; the song then starts over instead of resuming.
        const bool musicStarted = music && music->GetCurrentTimePlay() > 0.0f;
        startRoutine_ = StartRoutine(StartGameCor(playTime > 0.0f && musicStarted));
    } else {
        startGame(1);
    }
    if (AdsManager* ads = AdsManager::ins.Get()) ads->hideBannerView(false);
}

void GameController::PauseTutorial() {
    if (gameState != PLAYING) return;
    gameState = PAUSE_TUTORIAL;
    if (MusicController* music = musicController.Get()) music->PauseMusic();
}

void GameController::ResumeTutorial() {
    if (gameState != PAUSE_TUTORIAL) return;
    gameState = PLAYING;
    if (MusicController* music = musicController.Get()) music->PlayMusic();
}

void GameController::resetSpeed() {
    const float multiple = song_ ? song_->GetSpeedMultiple(BattleDifficulty()) : 1.0f;
    // For example, 10 * 1.2 * 1.5 gives 18; over a distanceMoving of 36 that makes a timeMoving of
    // 2.
    ChangeSpeed(GetTrueSpeed() * multiple * BoostSpeedRate());
}

void GameController::ChangeSpeed(float speed) {
    boxSpeed = speed;
    // Seconds a note takes to cover distanceMoving; a speed of 0 or below gives 0 instead of a
    // division by zero or a negative time.
    timeMoving = speed > 0.0f ? distanceMoving / speed : 0.0f;
    eng::Log::Info(
        "speed change :: {} - timeMoving :: {} - distanceMoving :: {}--- speed multiple : {}",
        speed, timeMoving, distanceMoving,
        song_ ? song_->GetSpeedMultiple(BattleDifficulty()) : 1.0f);
    // The score line shows the speed, which the stage's load sets after the line was first
    // written: without this it would read x0 until the player's first hit or miss.
    if (gameUI) gameUI->UpdateScoreInfo();
}

bool GameController::changeGameSpeed(float factor) {
    // Written as a negation so that NaN is refused along with 0 and negative factors.
    if (!(factor > 0.0f) || factor == gameSpeed) return false;
    // World time and music playback take the same factor, or the notes would drift from the song.
    GetWorld().GetTime().timeScale = factor;
    gameSpeed = factor;
    if (MusicController* music = musicController.Get())
        if (MusicPlayer* player = music->musicPlayer.Get()) player->ChangePlaybackSpeed(factor);
    return true;
}

float GameController::GetTrueSpeed() const {
    const MusicController* music = musicController.Get();
    return music ? music->levelData().NoteSpeed(GameConfig::defaultBoxSpeed)
                 : GameConfig::defaultBoxSpeed;
}

float GameController::GetSpeedRate() const {
    return boxSpeed / GameConfig::defaultBoxSpeed;
}

void GameController::DebugSwapCharacter() {
    // The flag and the standing stage flip together, so the two stay in agreement.
    if (LevelController* levels = LevelController::ins.Get())
        levels->isSwapCharacter = !levels->isSwapCharacter;
    if (MapData* stage = mapData.Get()) stage->SwapCharacter();
}

}  // namespace br
