#pragma once
// The battle's song-side hub: the chart cursor that hands rows out to the note spawner, the song
// player's load (the level controller's custom clip when it holds one, else the song's own
// audio) and the start it triggers, the end of the song, and the battle's beat clock
// (`onBPMTick` then `onTick` once per beat, first on the scene clock, then on the music's own).
// One per battle scene, reached through the battle controller. Main thread only.
#include <cstdint>
#include <memory>

#include "battle/battle_event.hpp"
#include "battle/bpm_tick.hpp"
#include "battle/chart_cursor.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"

namespace br {

class GameController;
class MusicPlayer;
class Song;

// The cap of the note bonus of a chart of `numNote` notes: 150 points for every 400 notes.
int MaxNoteBonus(int numNote);

class MusicController : public BPMTick {
public:
    MusicController() : BPMTick(LateListeners::Subscribed) {}

    eng::Ref<GameController> gameController;
    // The chart and the place of the next row (`levelData`, `currentSegmentIndex`,
    // `currentNoteIndex`).
    ChartCursor cursor;
    float currentSpeed = 0.0f;
    int currentNoteBonus = 0;
    int maxNoteBonus = 0;
    int limitRound = 99999999;
    bool isReadyToStart = false;
    bool isGeneratingNotes = false;
    float bonusNoteTime = 0.0f;
    float totalTime = 0.0f;
    std::shared_ptr<Song> currentSong;
    eng::Ref<MusicPlayer> musicPlayer;
    BattleEvent<int> onBPMTick;
    // The battle clock's beat indices (`musicBeatIndex`, `levelBeatIndex`).
    MusicBeatClock beatClock;

    const LevelData& levelData() const { return cursor.levelData; }

    void Init(std::shared_ptr<Song> song, GameController& controller);
    void LoadMusic(std::shared_ptr<Song> song);
    // The next due row, or null. Only the chart reader is used (`bonus` is always false).
    RowData* getNextNotes(bool bonus, float time);
    RowData* GetNextNotesByData(float time);
    bool CheckEndSong();
    void resetData();
    void LoadLevelData(const Song& song);
    void PlayMusic();
    void PauseMusic();
    float GetCurrentTimePlay() const;
    void SetTimePlayMusic(float seconds);
    bool CanStartGame() const { return isReadyToStart; }
    void SetCanStartGame(bool ready) { isReadyToStart = ready; }
    bool CanGenerateNextNote() const { return isGeneratingNotes; }
    void SetCanGenerateNextNote(bool generating) { isGeneratingNotes = generating; }
    bool IsOnlineSong() const { return false; }
    int GetGameStarByNotePass() const;
    void Dispose();

    void Update() override;

private:
    void OnLoadMusicCompleted();
    void OnLoadMusicError();

    eng::Subscription loadCompleted_;
    eng::Subscription loadError_;
};

}  // namespace br
