#pragma once
// The progress store: everything the player earns, kept in the preference store (song unlocks,
// best scores, stars, adverts watched towards an unlock, favourites, the last unlocked songs,
// counters; keys in docs/formats.md, "Progress"), and the meeting point of a scene: each scene
// that needs it holds one GameStatic, and other components reach the battle, the free-play list
// and the song list through the global instance `ins`. Every value is read from the store at
// each use, with its default; every setter saves the store at once unless its comment says
// otherwise. Main thread only.
//
// Scene data: `currentScreen`, `listSongController`, `gameController` and `songData` are set by
// the scene before the component wakes. The level controller must exist before the first
// progress store: the one-time unlock setup walks its ordered list.
//
// Files: game_static.cpp (lifecycle, song lookups, files, availability, store, sign-in),
// game_static_progress.cpp (the progress keys), game_static_stored_values.cpp (the other stored
// values and the server id lists), game_static_unlock.cpp (the unlock rules).
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"
#include "foundation/song.hpp"
#include "foundation/song_data.hpp"

namespace br {

class GameController;
class ListSongController;

// Which kind of scene holds the progress store. The numbers are fixed.
enum class GameScreen : int { MAIN_MENU_SCREEN = 0, GAME_SCREEN = 1 };

class GameStatic : public eng::Component {
public:
    // The most recently created progress store; empty once it is gone.
    static inline eng::Ref<GameStatic> ins;
    // The answer of the last sign-in to the platform's game service.
    static inline bool IsConnectedGooglePlayService = false;

    GameScreen currentScreen = GameScreen::MAIN_MENU_SCREEN;
    eng::Ref<ListSongController> listSongController;  // empty outside free play
    eng::Ref<GameController> gameController;          // empty until the battle exists
    std::shared_ptr<SongData> songData;
    int numberRevival = 0;

    // Becomes `ins` and runs the one-time unlock setup.
    void Awake() override;
    // Counts a game started.
    void Start() override;

    // Progress keys.
    bool isSongUnlock(std::string_view id) const;
    void setSongStatus(std::string_view id, int value);
    static int getHighScore(std::string_view key);
    // Writes only a score above the stored best; true when it wrote.
    static bool saveHighScore(std::string_view key, int score);
    static int getHighScoreStar(std::string_view id);
    // Stars above 3 count as 3; writes only a higher value; true when it wrote.
    static bool saveHighScoreStar(std::string_view id, int stars);
    int getNumberAdsOfSong(std::string_view id) const;
    void setNumberAdsOfSong(std::string_view id, int n);
    bool isFavoriteSong(std::string_view id) const;
    void setFavoriteSong(std::string_view id, int value);
    int getTotalNumberSongUnlock() const;
    void setTotalNumberSongUnlock(int n);
    void countTotalNumberSongUnlock();
    std::vector<std::string> getListLastSongsUnlock() const;
    void setListLastSongsUnlock(std::string_view joined);
    // Adds one id at the end, keeping at most lastSongsUnlockCount after the addition when the
    // stored list held no more than that.
    void setLastSongsUnlock(std::string_view id);
    bool isSetupStatusListSong(int version) const;
    void setupStatusListSong(int version);
    static void SetRecentAddNewSongsFlag(int value);
    // Appends the id to the extra songs and saves; then raises the new-songs flag, which reaches
    // disk with the next save.
    void addSongExtra(std::string_view id);
    std::vector<std::string> getListSongsExtra() const;
    void setListSongsExtra(std::string_view joined);
    static void setSongInfo(std::string_view id, std::string_view json);
    // The stored record as a JSON object; nothing when it is empty or not JSON.
    static std::optional<nlohmann::json> getSongInfo(std::string_view id);
    static bool isRemoveAds();
    void setRemoveAdsFlag(int value);

    // Songs of the level controller's ordered list; null when there is none.
    std::shared_ptr<Song> getSongByID(std::string_view id) const;
    std::shared_ptr<Song> getPreviousSong(std::string_view id) const;
    std::shared_ptr<Song> getNextSong(std::string_view id) const;
    // The chart ships with the game, or a downloaded one ("/" + file id + ".json") is in the data
    // folder.
    bool hasSongData(std::string_view id) const;
    // "/MusicData/" + file id + ".mp3" is in the data folder.
    bool HasSongAudioFile(const Song& song) const;
    // Waits, with the loading overlay raised, until the song's chart and audio are available,
    // then calls the callback. Tests again every 0.5 s while one is missing.
    void PlaySong(std::shared_ptr<Song> song, std::function<void()> callback);
    static void openStore();
    static void ConnectToGooglePlayService();
    void postScore(int score, int n);
    void saveGameData();
    void addListSongExtends(std::string_view id);

    // Other stored values.
    std::string getSongName(std::string_view id) const;
    void setSongName(std::string_view id, std::string_view name);
    std::string getSingerName(std::string_view id) const;
    void setSingerName(std::string_view id, std::string_view name);
    int GetSongDataVersion() const;
    void SetSongDataVersion(int version);
    int getListSongVersion() const;
    void setListSongVersion(int version);
    int getNumberSongClient() const;
    void setNumberSongClient(int n);
    std::vector<std::string> getListNewSongs() const;
    void setListNewSong(std::string_view joined);
    std::string getLastSongID() const;
    void setLastSongID(std::string_view id);
    int getHighNumber() const;
    // Writes only a number above the stored one; true when it wrote.
    bool saveHighNumber(int number);
    bool isMusicEnale() const;
    void saveMusicSetting(int value);
    bool isSoundEnale() const;
    void saveSoundSetting(int value);
    bool isTutorial() const;
    void setTutorial(int value);
    int getPlayerCoin() const;
    void setPlayerCoin(int coins);
    void addPlayerCoin(int coins);
    bool isInitPlayerCoin() const;
    void setInitPlayerCoinStatus(int value);
    int getNumDiamond() const;
    // Stores and returns the new sum.
    int addDiamond(int diamonds);
    int getBallSelected() const;
    void saveBallSelected(int ball);
    bool isUnlockBall(int number) const;
    void unLockBall(int number);
    bool isClickAdsID(int number) const;
    void setClickAdsID(int number, int value);
    bool isBanned() const;
    void setBannedStatus(int value);
    std::string getGameData() const;
    void saveGameData(std::string_view data);
    bool canContinue() const;
    std::string getGameConfig() const;
    void setGameConfig(std::string_view config);
    void SetGameConfig(std::string_view config);
    std::string getOneSignalPlayerID() const;
    void setOneSignalPlayerID(std::string_view id);
    // Appends a purchase record to the stored JSON array and saves; the last argument is not
    // used.
    void logBuyCoin(std::string_view packId, int coinAdd, int playerCoin,
                    std::string_view transactionId, int unused);
    std::string getLogBuyCoinData() const;
    void clearLogBuyCoinData();

    // Id lists kept as binary-store files. Nothing when the file is missing or unreadable; a
    // save reports false when the file could not be written.
    std::optional<std::vector<std::string>> GetListNewSongsFromServer() const;
    bool SetListNewSongsFromServer(const std::vector<std::string>& ids) const;
    std::optional<std::vector<std::string>> GetListAllSongsFromServer() const;
    bool SetListAllSongsFromServer(const std::vector<std::string>& ids) const;

    // Unlock rules.
    int getNumberAdsNeedToUnLock(int unlockedCount) const;
    int getNumberStarNeedToUnLock(int unlockedCount) const;
    // The one-time pass per setup version that unlocks the songs a player has earned.
    void SetupSongUnlockStatus();
    void UnlockSong(std::string_view id, int unused);
    void unlockRandomSong(int unused);
    std::vector<std::shared_ptr<Song>> getListSongLocked() const;
    std::vector<std::shared_ptr<Song>> getListSongUnLocked() const;
    // Up to count locked songs' ids in list order, passing over excludeId.
    std::vector<std::string> getListSongIDToUnlock(std::string_view excludeId, int count) const;
    // The row before the first locked song (0 when that is the first song or none is locked).
    int getFirstSongLock() const;

private:
    eng::Routine PlaySongRoutine(std::shared_ptr<Song> song, std::function<void()> callback);
    bool IsSongDataReady(const Song& song) const;
    // The level controller's ordered list; empty when there is no level controller.
    static std::span<const std::shared_ptr<Song>> OrderedSongs();
};

}  // namespace br
