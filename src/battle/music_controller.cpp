#include "battle/music_controller.hpp"

#include "battle/battle_host.hpp"
#include "battle/game_controller.hpp"
#include "battle/map_data.hpp"
#include "battle/song_player.hpp"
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

void MusicController::Init(std::shared_ptr<Song> song, GameController& controller) {
    if (song) song->LogInfo();
    gameController = &controller;
    currentSong = std::move(song);
    if (currentSong) LoadLevelData(*currentSong);
    resetData();
    limitRound = 10;
    bpm = cursor.levelData.bpm;
    beatClock.delayTimePlayMusic = GameConfig::delayTimePlayMusic;
    beatClock.delayTimeDefault = GameConfig::delayTimeDefault;
}

void MusicController::LoadLevelData(const Song& song) {
    const int difficulty = static_cast<int>(Host().GetDifficulty());
    const std::string fileName = ChartFileName(song.GetFileId(), difficulty);
    const MapData* stage = gameController ? gameController->mapData.Get() : nullptr;
    cursor = ChartCursor(LevelData(song.id, fileName, MakeChartSources(stage, difficulty)));
    maxNoteBonus = cursor.levelData.numNote * 150 / 400;
}

void MusicController::LoadMusic(const Song& song) {
    eng::Log::Info("StartLoadMusic :: {}", GetWorld().GetTime().time);
    SongPlayer* player = musicPlayer.Get();
    if (!player) {
        eng::Log::Error("Music controller :: no song player");
        return;
    }
    player->onLoadMusicCompleted.Add(this, [this] { OnLoadMusicCompleted(); });
    player->onLoadMusicError.Add(this, [this] { OnLoadMusicError(); });
    const MapData* stage = gameController ? gameController->mapData.Get() : nullptr;
    player->LoadSongAudio(song, stage);
}

void MusicController::OnLoadMusicCompleted() {
    isReadyToStart = true;
    isGeneratingNotes = true;
    totalTime = musicPlayer ? musicPlayer->GetLength() : 0.0f;
    eng::Log::Info("SongAudioLoadFinished");
    eng::Log::Info("totalTime :: {}", totalTime);
    if (GameController* controller = gameController.Get()) controller->startGame(1);
    beatClock.ResetBeats();
}

void MusicController::OnLoadMusicError() {
    eng::Log::Info("SongAudioLoadError");
}

RowData* MusicController::getNextNotes(bool, float time) {
    return GetNextNotesByData(time);
}

RowData* MusicController::GetNextNotesByData(float time) {
    return cursor.GetNextNotesByData(time);
}

bool MusicController::CheckEndSong() {
    SongPlayer* player = musicPlayer.Get();
    if (!player) return false;
    const float frame = static_cast<float>(GetWorld().GetTime().deltaTime);
    if (!br::CheckEndSong(player->GetTime(), player->GetLength(), frame, isGeneratingNotes))
        return false;
    PauseMusic();
    return true;
}

void MusicController::resetData() {
    cursor.Reset();
    currentNoteBonus = 0;
    isReadyToStart = false;
    isGeneratingNotes = true;
    bonusNoteTime = 0.0f;
    eng::Log::Info("Reset music controller");
}

void MusicController::PlayMusic() {
    if (SongPlayer* player = musicPlayer.Get()) player->Play();
}

void MusicController::PauseMusic() {
    if (SongPlayer* player = musicPlayer.Get()) player->Pause();
}

float MusicController::GetCurrentTimePlay() const {
    const SongPlayer* player = musicPlayer.Get();
    return player ? player->GetTime() : 0.0f;
}

void MusicController::SetTimePlayMusic(float seconds) {
    if (SongPlayer* player = musicPlayer.Get()) player->ChangeTime(seconds);
}

int MusicController::GetGameStarByNotePass() const {
    return br::GetGameStarByNotePass(GetCurrentTimePlay(), totalTime);
}

void MusicController::Dispose() {
    SongPlayer* player = musicPlayer.Get();
    if (!player) return;
    player->onLoadMusicCompleted.Remove(this);
    player->onLoadMusicError.Remove(this);
    player->Dispose();
}

void MusicController::Update() {
    const float sceneTime = static_cast<float>(GetWorld().GetTime().timeSinceLevelLoad);
    if (!beatClock.Step(bpm, GetCurrentTimePlay(), isReadyToStart, sceneTime)) return;
    if (onBPMTick.HasListeners()) onBPMTick.Invoke(bpm);
    InvokeTick(bpm);
}

}  // namespace br
