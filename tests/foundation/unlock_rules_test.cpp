/*
 * Checks which songs are unlocked, at what price, and what is stored about it. When the progress
 * store wakes it runs a one-time pass over the song list, which unlocks songs from stored stars
 * and watched adverts and then leaves a version number in the preferences. Tests of that pass
 * therefore write preferences first and call Wake afterwards; the others wake the store and then
 * call its methods. Results are read back through the store's lists and the raw preference keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "foundation/game_config.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "platform/preferences.hpp"
#include "progress_world.hpp"
#include "screens/list_song_controller.hpp"

namespace br {
namespace {

using testing::MakeSongs;
using testing::ProgressWorld;

std::shared_ptr<SongData> SixSongs() {
    return MakeSongs({{"tutorial", 0}, {"s1", 1}, {"s2", 1}, {"s3", 2}, {"s4", 2}, {"s5", 3}});
}

// Keeps the order of the list, so the tests compare order as well as content.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<Song>>& songs) {
    std::vector<std::string> ids;
    for (const auto& song : songs)
        ids.push_back(song->id);
    return ids;
}

// A world whose stored progress is written before the progress store wakes, as on a device
// that already has it.
class UnlockRulesTest : public ::testing::Test {
protected:
    // The level controller has to exist before the store wakes, or the pass does not run. The
    // member songs is already set here, since default member initializers run before the
    // constructor body.
    UnlockRulesTest() { w.AddLevelController(songs); }

    GameStatic* Wake() { return w.AddProgressStore(songs); }
    plat::Preferences& Prefs() { return w.prefs.Prefs(); }
    // Goes through the static GameStatic::ins, so a store must have been added first.
    std::vector<std::string> Unlocked() { return Ids(GameStatic::ins->getListSongUnLocked()); }

    ProgressWorld w;
    std::shared_ptr<SongData> songs = SixSongs();
};

TEST_F(UnlockRulesTest, PricesFollowTheTablesUpToTheirBorders) {
    GameStatic* store = Wake();
    // Set to values the tables do not give, so the last case shows that from 99999 unlocked songs
    // on the price comes from these two fields. The case before it, 99998, still costs 3.
    GameConfig::numberAdsToUnlockSong = 7;
    GameConfig::numberStarToUnlockSong = 9;
    struct PriceCase {
        int unlocked;
        int ads;
        int stars;
    };
    for (const PriceCase& c :
         std::vector<PriceCase>{{-1, 1, 1}, {0, 1, 1}, {1, 3, 3}, {99998, 3, 3}, {99999, 7, 9}}) {
        SCOPED_TRACE(c.unlocked);
        EXPECT_EQ(store->getNumberAdsNeedToUnLock(c.unlocked), c.ads);
        EXPECT_EQ(store->getNumberStarNeedToUnLock(c.unlocked), c.stars);
    }
}

TEST_F(UnlockRulesTest, AFirstRunUnlocksExactlyTheSongsFreeFromTheStart) {
    Wake();
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"tutorial"});
    EXPECT_EQ(Prefs().GetInt("setup_song_data_version"), 16);
    EXPECT_EQ(Prefs().GetInt("total_number_song_unlock"), 0) << "the pass stores no total";
    EXPECT_EQ(Prefs().GetString("last_songs_unlock"), "");
}

TEST_F(UnlockRulesTest, StarsAndAdvertsWatchedUnlockSongsByThePassesRules) {
    const auto table = GameConfig::adsToUnlockTable;
    // Each row is a border and the price below it: fewer than 4 unlocked costs 1 advert, fewer
    // than 6 costs 2, and from 6 on it is 9.
    GameConfig::adsToUnlockTable = {{{4, 1}, {6, 2}, {99999, 9}}};
    Prefs().SetInt("high_score_star_s2", 3);  // unlocks s2 itself and s3 after it
    Prefs().SetInt("ads_song_s1", 1);
    Prefs().SetInt("ads_song_s4", 3);
    Prefs().SetInt("ads_song_s5", 2);
    Wake();
    // The table is static and outlives the test, so the copy is put back. That can happen right
    // after Wake, because the pass has finished by then.
    GameConfig::adsToUnlockTable = table;
    // First walk: tutorial, s2, s3 (k = 3). Second walk: s1 at the price for 3 (1 advert), s2
    // counted again by its stars (k = 5), s4 at the price for 5 (2), and s5 not at the price for
    // 6 (9), although the stored total (0) would have priced it at 1.
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"tutorial", "s1", "s2", "s3", "s4"}));
}

TEST_F(UnlockRulesTest, AStoredVersionSkipsThePass) {
    Prefs().SetInt("setup_song_data_version", 16);
    Prefs().SetInt("high_score_star_s1", 3);
    Wake();
    // Not even the tutorial is unlocked, because the free songs are given out by the same pass.
    EXPECT_TRUE(Unlocked().empty());
}

TEST_F(UnlockRulesTest, AMissingSongListStopsThePassAfterItsVersionIsStored) {
    eng::LogCapture log;
    w.AddProgressStore(nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Song Data is null"));
    // With the version stored, a later start skips the pass, as in the test above.
    EXPECT_EQ(Prefs().GetInt("setup_song_data_version"), 16);
    EXPECT_TRUE(Unlocked().empty());
}

// Not a fixture test, because the fixture's constructor would add the level controller. The
// version key must be absent here, and not just 0, so that a later start still runs the pass.
TEST(UnlockRulesStartUp, WithoutALevelControllerThePassWaitsForALaterStart) {
    ProgressWorld w;
    eng::LogCapture log;
    w.AddProgressStore(SixSongs());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no level controller"));
    EXPECT_FALSE(w.prefs.Prefs().HasKey("setup_song_data_version"));
}

TEST_F(UnlockRulesTest, UnlockSongRecordsTheUnlockAndReloadsTheList) {
    GameStatic* store = Wake();
    store->listSongController = w.world.CreateObject("List")->AddComponent<ListSongController>();
    store->UnlockSong("s3", 0);
    store->UnlockSong("s1", 0);
    store->UnlockSong("s5", 0);
    // The ids come back in list order, not in the order of unlocking. The total of 3 leaves out
    // the tutorial, which the pass unlocked, and the stored text keeps just the last two ids.
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"tutorial", "s1", "s3", "s5"}));
    EXPECT_EQ(store->getTotalNumberSongUnlock(), 3);
    EXPECT_EQ(Prefs().GetString("last_songs_unlock"), "s1,s5");
}

TEST_F(UnlockRulesTest, RandomUnlocksTakeLockedSongsUntilNoneIsLeft) {
    GameStatic* store = Wake();
    // The tutorial is already free, so five calls use up the other five songs whichever ones
    // chance picks.
    for (int i = 0; i < 5; ++i)
        store->unlockRandomSong(0);
    EXPECT_TRUE(store->getListSongLocked().empty());
    EXPECT_EQ(store->getTotalNumberSongUnlock(), 5);
    store->unlockRandomSong(0);
    EXPECT_EQ(store->getTotalNumberSongUnlock(), 5) << "nothing locked, nothing done";
}

TEST_F(UnlockRulesTest, FirstLockedRowAndSongsToUnlock) {
    GameStatic* store = Wake();
    // The row is the index of the first locked song less one, and never below 0. A result of 0 can
    // thus mean index 0, index 1 or that nothing is locked.
    EXPECT_EQ(store->getFirstSongLock(), 0) << "s1, at index 1, gives row 0";
    for (const char* id : {"s1", "s2", "s3", "s4"})
        store->setSongStatus(id, 1);
    EXPECT_EQ(store->getFirstSongLock(), 4) << "the first locked song is at index 5";
    store->setSongStatus("s5", 1);
    EXPECT_EQ(store->getFirstSongLock(), 0) << "none locked";
    // Without its key a song counts as locked.
    Prefs().DeleteKey("unlock_song_tutorial");
    EXPECT_EQ(store->getFirstSongLock(), 0) << "the first song locked";

    for (const char* id : {"s1", "s2", "s3", "s4", "s5"})
        store->setSongStatus(id, 0);
    store->setSongStatus("tutorial", 1);
    store->setSongStatus("s2", 1);
    // Locked: s1, s3, s4, s5.
    EXPECT_EQ(store->getListSongIDToUnlock("", 2), (std::vector<std::string>{"s1", "s3"}));
    // The id passed in is left out of the result, and the number is an upper limit: asking for 9
    // below gives the four that are locked.
    EXPECT_EQ(store->getListSongIDToUnlock("s1", 2), (std::vector<std::string>{"s3", "s4"}));
    EXPECT_EQ(store->getListSongIDToUnlock("", 9).size(), 4u);
}

}  // namespace
}  // namespace br
