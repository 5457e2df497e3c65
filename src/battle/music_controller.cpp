/*
 * Carries a song from its chart and audio to the running battle. Init loads the chart, resets the
 * play state and settles the tempo and the player; LoadMusic then starts the audio, and its
 * completion event marks the controller ready and starts the game. From then on rows come from the
 * cursor, while Update drives the beat from the player's time. Most calls to the player do
 * nothing, or give 0 or false, when there is none.
 */
#include "battle/music_controller.hpp"

#include "battle/audio_analysis.hpp"
#include "battle/game_controller.hpp"
#include "battle/level_choices.hpp"
#include "battle/map_data.hpp"
#include "battle/music_player.hpp"
#include "battle/music_video_player.hpp"
#include "battle/song_progress.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "foundation/game_config.hpp"
#include "foundation/song.hpp"
#include "platform/files/data_folder.hpp"

namespace br {
namespace {

ChartSources MakeChartSources(const MapData* stage, int difficulty) {
    ChartSources sources;
    if (stage) sources.stageCharts = stage->noteDatas;
    sources.difficulty = difficulty;
    // The chart name comes from the song list, so it goes in as one path component.
    sources.readDataFile = [](std::string_view path) -> std::optional<std::string> {
        // The loader asks for "/" + file name + ".json", so "/song.json" becomes the plain name
        // "song.json" here. A name that DataPath rejects counts as a file that is not there.
        std::string_view name = path;
        while (!name.empty() && name.front() == '/')
            name.remove_prefix(1);
        const plat::DataPath file("", name);
        if (!file.IsValid()) return std::nullopt;
        return plat::Data().ReadText(file);
    };
    sources.readResource = [](std::string_view path) -> std::optional<std::string> {
        auto asset = eng::Resources::TryLoad<eng::TextAsset>(path);
        if (!asset) return std::nullopt;
        return asset->text;
    };
    sources.tuning = {GameConfig::defaultScoreStar1, GameConfig::defaultScoreStar2,
                      GameConfig::defaultScoreStar3, GameConfig::starRatio1,
                      GameConfig::starRatio2,        GameConfig::starRatio3};
    return sources;
}

}  // namespace

// The order matters: LoadLevelData finds the stage through gameController, and the tempo is read
// from the chart it puts in the cursor. Without a song no chart is loaded, and the cursor keeps
// the one it had. A custom song's tempo loses its fraction, so 128.7 becomes 128.
void MusicController::Init(std::shared_ptr<Song> song, GameController& controller) {
    if (song) song->LogInfo();
    gameController = &controller;
    currentSong = std::move(song);
    if (currentSong) LoadLevelData(*currentSong);
    resetData();
    limitRound = 10;
    bpm = cursor.levelData.bpm;
    // A custom song beats at the tempo its analysis found.
    if (const LevelController* levels = LevelController::ins.Get();
        levels && levels->customSongData)
        bpm = static_cast<int>(levels->customSongData->FirstBeatTempo());
    beatClock.delayTimePlayMusic = GameConfig::delayTimePlayMusic;
    beatClock.delayTimeDefault = GameConfig::delayTimeDefault;
    // A stage with a video plays the song through the player that runs the video with it.
    const MapData* stage = controller.mapData.Get();
    // The cast keeps a player that already runs video, so a second Init on the same stage adds no
    // further component.
    if (stage && stage->videoPlayer && !dynamic_cast<MusicVideoPlayer*>(musicPlayer.Get()))
        musicPlayer = Owner().AddComponent<MusicVideoPlayer>();
}

void MusicController::LoadLevelData(const Song& song) {
    const int difficulty = static_cast<int>(BattleDifficulty());
    const std::string fileName = ChartFileName(song.GetFileId(), difficulty);
    const MapData* stage = gameController ? gameController->mapData.Get() : nullptr;
    // The whole cursor is replaced, so a row pointer obtained from the old one must not be used
    // after this.
    cursor = ChartCursor(LevelData(song.id, fileName, MakeChartSources(stage, difficulty)));
    maxNoteBonus = MaxNoteBonus(cursor.levelData.numNote);
}

// Multiplies before dividing, since 150 / 400 alone is 0 in integers. The division rounds toward
// zero: 1000 notes give 375, and 10 notes give 1500 / 400 = 3.
int MaxNoteBonus(int numNote) {
    // Wide enough for any stored count: the product of an int and 150 does not fit an int.
    return static_cast<int>(std::int64_t{numNote} * 150 / 400);
}

void MusicController::LoadMusic(std::shared_ptr<Song> song) {
    eng::Log::Info("StartLoadMusic :: {}", GetWorld().GetTime().time);
    MusicPlayer* player = musicPlayer.Get();
    if (!player) {
        eng::Log::Error("Music controller :: no song player");
        return;
    }
    // Both subscriptions are in place before the load starts, so an event raised during
    // LoadSongAudio itself is still heard. They are kept in members because the callbacks capture
    // `this`.
    loadCompleted_ = player->onLoadMusicCompleted.Subscribe([this] { OnLoadMusicCompleted(); });
    loadError_ = player->onLoadMusicError.Subscribe([this] { OnLoadMusicError(); });
    const LevelController* levels = LevelController::ins.Get();
    // A custom clip wins over the stage's own clips: the stage is not even passed on in this case.
    if (levels && levels->customAudioClip) {
        player->LoadSongAudio(std::move(song), levels->customAudioClip);
        return;
    }
    const MapData* stage = gameController ? gameController->mapData.Get() : nullptr;
    player->LoadSongAudio(std::move(song), stage);
}

void MusicController::OnLoadMusicCompleted() {
    isReadyToStart = true;
    isGeneratingNotes = true;
    // Set before startGame, so code that runs from there already sees the song's length and the
    // ready flag. The beats are reset only after that call.
    totalTime = musicPlayer ? musicPlayer->GetLength() : 0.0f;
    eng::Log::Info("SongAudioLoadFinished");
    eng::Log::Info("totalTime :: {}", totalTime);
    if (GameController* controller = gameController.Get()) controller->startGame(1);
    beatClock.ResetBeats();
}

void MusicController::OnLoadMusicError() {
    eng::Log::Info("SongAudioLoadError");
    if (GameController* controller = gameController.Get())
        controller->EndWithError("its audio could not be loaded");
}

RowData* MusicController::getNextNotes(bool, float time) {
    return GetNextNotesByData(time);
}

RowData* MusicController::GetNextNotesByData(float time) {
    return cursor.GetNextNotesByData(time);
}

bool MusicController::CheckEndSong() {
    MusicPlayer* player = musicPlayer.Get();
    if (!player) return false;
    const float frame = static_cast<float>(GetWorld().GetTime().deltaTime);
    // The br:: prefix is needed: inside this class the plain name finds the member function and
    // hides the free one.
    if (!br::CheckEndSong(player->GetTime(), player->GetLength(), frame, isGeneratingNotes))
        return false;
    PauseMusic();
    return true;
}

// Clears the progress of play but keeps the loaded chart, maxNoteBonus, totalTime and the tempo.
// The ready flag drops as well, and within this file only a completed audio load raises it again.
void MusicController::resetData() {
    cursor.Reset();
    currentNoteBonus = 0;
    isReadyToStart = false;
    isGeneratingNotes = true;
    bonusNoteTime = 0.0f;
    eng::Log::Info("Reset music controller");
}

void MusicController::PlayMusic() {
    if (MusicPlayer* player = musicPlayer.Get()) player->Play();
}

void MusicController::PauseMusic() {
    if (MusicPlayer* player = musicPlayer.Get()) player->Pause();
}

float MusicController::GetCurrentTimePlay() const {
    const MusicPlayer* player = musicPlayer.Get();
    return player ? player->GetTime() : 0.0f;
}

void MusicController::SetTimePlayMusic(float seconds) {
    if (MusicPlayer* player = musicPlayer.Get()) player->ChangeTime(seconds);
}

int MusicController::GetGameStarByNotePass() const {
    return br::GetGameStarByNotePass(GetCurrentTimePlay(), totalTime);
}

void MusicController::Dispose() {
    // The subscriptions go first, so that nothing the player raises while it is disposed of can
    // call back into this controller.
    loadCompleted_.Reset();
    loadError_.Reset();
    if (MusicPlayer* player = musicPlayer.Get()) player->Dispose();
}

void MusicController::Update() {
    const float sceneTime = static_cast<float>(GetWorld().GetTime().timeSinceLevelLoad);
    // A frame yields at most one beat: either Step reports none and both events are skipped, or
    // each is raised once, with the same bpm.
    if (!beatClock.Step(bpm, GetCurrentTimePlay(), isReadyToStart, sceneTime)) return;
    if (onBPMTick.HasListeners()) onBPMTick.Invoke(bpm);
    InvokeTick(bpm);
}

}  // namespace br
