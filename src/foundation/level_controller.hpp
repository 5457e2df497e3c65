#pragma once
// The persistent manager of what is being played: the ordered song list with its story weeks,
// the play mode and difficulty, the current song and week, the scores of the playthrough and of
// the week with their best-score keys, the boosts bought for the next battle, event mode, the
// story progression (eventId + "current-week-unlock") and the level and week jumps of the debug
// console ("cl", "nl", "cw", "cli", "uw"). One instance lives for the whole run: a later one
// hands over its event song list and removes its own object. Screens set the mode, difficulty,
// side and week and call StartGame; the battle asks for the current, next and previous song and
// reports scores. Main thread only.
//
// Scene data: `songData` and `eventSongData` are set by the scene before the component wakes.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "foundation/difficulty.hpp"
#include "foundation/play_mode.hpp"
#include "foundation/song.hpp"
#include "foundation/song_data.hpp"

namespace eng {
class AudioClip;
}

namespace br {

// The onsets and beats of a player-chosen clip for the custom-song mode; nothing sets it yet.
class AudioAnalysis;

class LevelController : public eng::Component {
public:
    // The one live instance.
    static inline eng::Ref<LevelController> ins;

    std::shared_ptr<SongData> songData;
    std::shared_ptr<SongData> eventSongData;  // its eventData is the event definition
    // The ordered song list; every index below is into it.
    std::vector<std::shared_ptr<Song>> listSong;
    int currentSongId = 0;
    PlayMode gameMode = PlayMode::StoryMode;
    Difficulty gameDifficultMode = Difficulty::normal;
    int currentScore = 0;
    int currentWeek = 0;
    bool isSwapCharacter = false;
    bool isBoostHealth = false;
    bool isBoostSpeedDown = false;
    bool isBoostSpeedUp = false;
    std::shared_ptr<AudioAnalysis> customSongData;
    std::shared_ptr<const eng::AudioClip> customAudioClip;
    std::string eventId;  // empty outside event mode; the prefix of the event's keys
    int weekScore = 0;
    int weekScoreWeek = 0;  // -1 after a reset
    bool isTryWeek = false;

    void Awake() override;

    // Lookups. A song that is not there is a null pointer.
    std::vector<std::shared_ptr<Song>> GetWeekSong(int week) const;
    std::shared_ptr<Song> GetCurrentSong() const;
    std::shared_ptr<Song> GetSong(std::string_view id) const;
    // A song of the list drawn uniformly at random; the current song does not change.
    std::shared_ptr<Song> SetRandomSong() const;
    // The highest week index present (capped by maxWeekInGame); -1 for an empty list.
    int GetMaxWeekLocal() const;
    // GetMaxWeekLocal plus the number of house-banner weeks.
    int GetMaxWeek() const;
    int GetWeekBannerIndex() const;
    // The title (first singer) of each week w with songs, for w from 0 while w < GetMaxWeekLocal.
    std::vector<std::string> GetListWeekName() const;

    // Playthrough.
    void StartGame(PlayMode mode, std::string levelId, bool isTryWeek);
    std::shared_ptr<Song> NextSong();
    std::shared_ptr<Song> PreviousSong();
    std::shared_ptr<Song> ReplaySong();
    bool CanUnlockSong() const;
    void AddScore(int score);
    float GetBoostSpeedRate() const;
    float GetBoostHealthRate() const;
    void ResetBoostEffect();
    void ResetCustomSong();
    void ApplyDefaultDifficulty();
    void UpdateListSong();
    void EnterEventMode();
    void QuitEventMode();

    // The key of the highest unlocked week of the story or of the current event.
    std::string WeekUnlockKey() const;

    // Debug-console commands; they act on `ins` and do nothing without it. An index that is not
    // in the list, or a week without songs, logs "Can not find level id " with the value and
    // does not reload the battle.
    static void ChangeLevel(int index);
    static void NextLevel();
    static void ChangeWeek(int week);
    static void ChangeLevelId(std::string_view id);
    static void UnlockWeek(int week);

private:
    void SubscribeToRemoteConfig();
    static void RegisterDebugCommands();
    // Asks the battle of the current progress store to reload; logs when there is none.
    static void ReloadBattle();
    // The index of the first song with the id (and, when week is given, that week); -1 if none.
    int FindSong(std::string_view id, std::optional<int> week = std::nullopt) const;
};

}  // namespace br
