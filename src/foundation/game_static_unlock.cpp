// The unlock rules: advert and star prices, the one-time setup pass, unlocking one song or a
// random one, and the locked-song lookups of the free-play list.
#include <random>

#include "engine/core/log.hpp"
#include "foundation/built_in_song_ids.hpp"
#include "foundation/game_config.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/progress_prefs.hpp"
#include "foundation/random_util.hpp"
#include "foundation/text_util.hpp"
#include "platform/preferences.hpp"
#include "screens/list_song_controller.hpp"

namespace br {

int GameStatic::getNumberAdsNeedToUnLock(int unlockedCount) const {
    return LookUpUnlockPrice(GameConfig::adsToUnlockTable, unlockedCount,
                             GameConfig::numberAdsToUnlockSong);
}

int GameStatic::getNumberStarNeedToUnLock(int unlockedCount) const {
    return LookUpUnlockPrice(GameConfig::starsToUnlockTable, unlockedCount,
                             GameConfig::numberStarToUnlockSong);
}

void GameStatic::SetupSongUnlockStatus() {
    if (isSetupStatusListSong(GameConfig::songStatusSetupVersion)) return;
    // Without the ordered list the pass would record its version and unlock nothing, so it waits
    // for a start in which the level controller exists.
    if (!LevelController::ins) {
        eng::Log::Error("Unlock setup :: no level controller; the songs' unlocks wait");
        return;
    }
    if (!songData) {
        setupStatusListSong(GameConfig::songStatusSetupVersion);
        eng::Log::Error("Song Data is null");
        return;
    }
    // The unlocks and then the version reach disk in one save: a kill part way must not leave
    // the version stored without the unlocks it stands for, or the pass would never run again.
    const auto unlock = [](const std::string& id) {
        plat::Prefs().SetInt(PrefKey("unlock_song_", id), 1);
    };

    const auto songs = OrderedSongs();
    int counted = 0;
    for (std::size_t i = 0; i < songs.size(); ++i) {
        const Song& song = *songs[i];
        const bool freeFromStart =
            TextUtil::ContainsIgnoreCase(BuiltInSongIds::listSongIdsDefaultUnlock, song.id);
        const bool earnedStars = getHighScoreStar(song.id) >= GameConfig::numberStarToUnlockSong;
        const bool previousEarnedStars =
            i > 0 && getHighScoreStar(songs[i - 1]->id) >= GameConfig::numberStarToUnlockSong;
        if (freeFromStart || earnedStars) {
            unlock(song.id);
            ++counted;
        } else if (isSongUnlock(song.id)) {
            ++counted;
        } else if (previousEarnedStars) {
            unlock(song.id);
            ++counted;
        }
    }
    for (const auto& song : songs) {
        if (!isSongUnlock(song->id) &&
            getNumberAdsOfSong(song->id) >= getNumberAdsNeedToUnLock(counted)) {
            unlock(song->id);
            ++counted;
        } else if (getHighScoreStar(song->id) >= getNumberStarNeedToUnLock(counted)) {
            unlock(song->id);
            ++counted;
        }
    }
    setupStatusListSong(GameConfig::songStatusSetupVersion);
}

void GameStatic::UnlockSong(std::string_view id, int /*unused*/) {
    setSongStatus(id, 1);
    setLastSongsUnlock(id);
    setTotalNumberSongUnlock(getTotalNumberSongUnlock() + 1);
    if (listSongController) listSongController->reload();
}

void GameStatic::unlockRandomSong(int unused) {
    const auto locked = getListSongLocked();
    if (locked.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, locked.size() - 1);
    UnlockSong(locked[pick(RandomUtil::SharedRandom())]->id, unused);
}

std::vector<std::shared_ptr<Song>> GameStatic::getListSongLocked() const {
    std::vector<std::shared_ptr<Song>> locked;
    for (const auto& song : OrderedSongs()) {
        if (!isSongUnlock(song->id)) locked.push_back(song);
    }
    return locked;
}

std::vector<std::shared_ptr<Song>> GameStatic::getListSongUnLocked() const {
    std::vector<std::shared_ptr<Song>> unlocked;
    for (const auto& song : OrderedSongs()) {
        if (isSongUnlock(song->id)) unlocked.push_back(song);
    }
    return unlocked;
}

std::vector<std::string> GameStatic::getListSongIDToUnlock(std::string_view excludeId,
                                                           int count) const {
    std::vector<std::string> ids;
    for (const auto& song : OrderedSongs()) {
        if (song->id == excludeId) continue;
        if (!isSongUnlock(song->id)) {
            ids.push_back(song->id);
            --count;
        }
        if (count == 0) break;
    }
    return ids;
}

int GameStatic::getFirstSongLock() const {
    const auto songs = OrderedSongs();
    for (std::size_t i = 0; i < songs.size(); ++i) {
        if (!isSongUnlock(songs[i]->id)) return i > 0 ? static_cast<int>(i) - 1 : 0;
    }
    return 0;
}

}  // namespace br
