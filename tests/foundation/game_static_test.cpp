/*
 * Exercises the progress store, which keeps scores, song lists, purchases and settings in the
 * preferences and finds charts and audio in the data folder. The fixture gives the store and the
 * level controller the same song list, and the tests check both the returned values and the raw
 * keys or files behind them. Those names are the saved format, so renaming one loses what players
 * have stored. Several tests also count saves, to show when a call writes to the preferences and
 * when it leaves them alone.
 */
#include "foundation/game_static.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/play_counter.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/preferences.hpp"
#include "progress_world.hpp"
#include "screens/alpha_loading.hpp"

namespace br {
namespace {

using testing::MakeSongs;
using testing::ProgressWorld;

class GameStaticTest : public ::testing::Test {
protected:
    GameStaticTest() {
        auto songs = MakeSongs({{"tutorial", 0}, {"a1", 1}, {"a2", 1}});
        // Only a1 has a file id that differs from its song id; the files of a2 go by the id
        // itself.
        songs->listSong[1]->fileId = "a1_chart";
        w.AddLevelController(songs);
        store = w.AddProgressStore(songs);
    }

    ProgressWorld w;
    GameStatic* store = nullptr;
};

// The game is counted at the first step, not when the store is created, and the second step must
// not count it again.
TEST_F(GameStaticTest, BecomesTheInstanceAndCountsAGameAtItsFirstUpdate) {
    EXPECT_EQ(GameStatic::ins.Get(), store);
    EXPECT_EQ(PlayCounter::GetNumberTimePlayGame(), 0);
    w.world.Step(0.016);
    w.world.Step(0.016);
    EXPECT_EQ(PlayCounter::GetNumberTimePlayGame(), 1);
}

TEST_F(GameStaticTest, BestScoresAndStarsKeepOnlyHigherValues) {
    auto& prefs = w.prefs.Prefs();
    EXPECT_TRUE(GameStatic::saveHighScore("a1", 120));
    // Taken after the first save, so the comparison below isolates the rejected score.
    const int saves = prefs.SaveCount();
    EXPECT_FALSE(GameStatic::saveHighScore("a1", 120)) << "an equal score is not a new best";
    EXPECT_EQ(prefs.SaveCount(), saves) << "and writes nothing";
    EXPECT_EQ(GameStatic::getHighScore("a1"), 120);
    EXPECT_EQ(prefs.GetInt("high_score_a1"), 120);

    EXPECT_TRUE(GameStatic::saveHighScoreStar("a2", 5));
    EXPECT_EQ(prefs.GetInt("high_score_star_a2"), 3) << "stars above 3 count as 3";
    // 4 is also cut to 3, which equals the stored value and so is no new best.
    EXPECT_FALSE(GameStatic::saveHighScoreStar("a2", 4));
}

// Adding c to "a,b" drops a from the front and leaves "b,c".
TEST_F(GameStaticTest, TheLastUnlockedSongsKeepTheNewestTwoOldestFirst) {
    store->setLastSongsUnlock("a");
    store->setLastSongsUnlock("b");
    store->setLastSongsUnlock("c");
    EXPECT_EQ(w.prefs.Prefs().GetString("last_songs_unlock"), "b,c");
    EXPECT_EQ(store->getListLastSongsUnlock(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(GameStaticTest, ExtraSongsAreACommaListAndRaiseTheNewSongsFlagWithoutASave) {
    auto& prefs = w.prefs.Prefs();
    EXPECT_TRUE(store->getListSongsExtra().empty()) << "no list, not a list of one empty id";
    store->addSongExtra("x");
    // Counted after the first song, so that adding y must account for exactly one save. The
    // new-songs flag is set in the same call and brings no save of its own.
    const int saves = prefs.SaveCount();
    store->addSongExtra("y");
    EXPECT_EQ(prefs.GetString("list_song_extra_id"), "x,y");
    EXPECT_EQ(prefs.SaveCount(), saves + 1);
    EXPECT_EQ(prefs.GetInt("recent_add_new_songs"), 1);
    EXPECT_EQ(store->getListSongsExtra(), (std::vector<std::string>{"x", "y"}));
}

// The first song has no previous one, the last has no next one, and an unknown id has no
// neighbour; each gives an empty result, so test it before use.
TEST_F(GameStaticTest, NeighboursInTheOrderedList) {
    EXPECT_FALSE(store->getPreviousSong("tutorial"));
    EXPECT_EQ(store->getPreviousSong("a1")->id, "tutorial");
    EXPECT_EQ(store->getNextSong("a1")->id, "a2");
    EXPECT_FALSE(store->getNextSong("a2"));
    EXPECT_FALSE(store->getNextSong("nope"));
    EXPECT_EQ(store->getSongByID("a2")->id, "a2");
}

TEST_F(GameStaticTest, ChartsAreBuiltInOrDownloadedUnderTheFileId) {
    EXPECT_TRUE(store->hasSongData("TUTORIAL")) << "built-in ids match in any letter case";
    EXPECT_FALSE(store->hasSongData("a1"));
    // The chart is stored under the file id, and asking for a1 finds it through the song's fileId.
    ASSERT_TRUE(plat::Data().WriteText("a1_chart.json", "{}"));
    EXPECT_TRUE(store->hasSongData("a1"));
    EXPECT_FALSE(store->hasSongData("../a1_chart")) << "an id never leaves its folder";

    const Song& song = *store->getSongByID("a1");
    EXPECT_FALSE(store->HasSongAudioFile(song));
    // Audio has its own folder and extension, so a chart on disk does not make the song's audio
    // available.
    ASSERT_TRUE(plat::Data().WriteText("MusicData/a1_chart.mp3", "ID3"));
    EXPECT_TRUE(store->HasSongAudioFile(song));
}

// With neither chart nor audio present, PlaySong raises the loading overlay and keeps testing as
// the world steps. The callback runs only once both files exist.
TEST_F(GameStaticTest, PlaySongWaitsUntilTheSongIsAvailable) {
    auto song = store->getSongByID("a2");
    int called = 0;
    eng::LogCapture log;
    store->PlaySong(song, [&] { ++called; });
    EXPECT_TRUE(log.Contains("isSongDataReady :: False -- isSongAudioReady :: False"));
    EXPECT_TRUE(log.Contains("www :: error :: "));
    // Instance() can be null, so this has to stop the test before the overlay is used.
    ASSERT_NE(AlphaLoading::Instance(), nullptr);
    EXPECT_TRUE(AlphaLoading::Instance()->IsRaised());
    // Sixty steps of 0.1 make 6 seconds of waiting, in which the callback must not run.
    for (int frame = 0; frame < 60; ++frame)
        w.world.Step(0.1);
    EXPECT_EQ(called, 0) << "nothing to play yet";

    // A download arrives: the next test finds it.
    ASSERT_TRUE(plat::Data().WriteText("a2.json", "{}"));
    ASSERT_TRUE(plat::Data().WriteText("MusicData/a2.mp3", "ID3"));
    // Six steps, 0.6 seconds, are enough for the next test of the files. The count of 1 also shows
    // that the callback is not repeated on later steps.
    for (int frame = 0; frame < 6; ++frame)
        w.world.Step(0.1);
    EXPECT_EQ(called, 1);
    AlphaLoading* overlay = AlphaLoading::Instance();
    // The overlay may be gone or merely lowered; both count as finished.
    EXPECT_TRUE(overlay == nullptr || !overlay->IsRaised()) << "the overlay is lowered";
}

TEST_F(GameStaticTest, SongInfoAndThePurchaseLog) {
    EXPECT_FALSE(GameStatic::getSongInfo("a1"));
    GameStatic::setSongInfo("a1", R"({"vote": 3})");
    EXPECT_EQ((*GameStatic::getSongInfo("a1"))["vote"], 3);
    // The text is stored as given and parsed on reading, so bad JSON replaces the good entry and
    // then reads as no info.
    GameStatic::setSongInfo("a1", "not json");
    EXPECT_FALSE(GameStatic::getSongInfo("a1"));

    store->logBuyCoin("pack_1", 100, 250, "t-1", 0);
    store->logBuyCoin("pack_2", 5, 255, "t-2", 0);
    const auto log = nlohmann::json::parse(store->getLogBuyCoinData());
    ASSERT_EQ(log.size(), 2u);
    // New purchases go to the end of the array. The last argument, 0 in both calls, has no field
    // in the entry.
    EXPECT_EQ(log[1], (nlohmann::json{{"pack_id", "pack_2"},
                                      {"coin_add", 5},
                                      {"player_coin", 255},
                                      {"transaction_id", "t-2"}}));
    store->clearLogBuyCoinData();
    // Clearing removes the key itself and does not leave an empty list under it.
    EXPECT_FALSE(w.prefs.Prefs().HasKey("log_buy_coin_data"));
}

TEST_F(GameStaticTest, APurchaseLogNestedBeyondAnyOfOursStartsAgainInsteadOfOverflowing) {
    // Writing the log back whole recurses once a level: this deep it would exhaust the stack.
    const std::size_t depth = 300000;
    // The outer pair adds one level, which makes 300001 nested arrays in 600002 characters of
    // valid JSON. The log is thus refused for its depth and not for its syntax.
    w.prefs.Prefs().SetString("log_buy_coin_data",
                              "[" + std::string(depth, '[') + std::string(depth, ']') + "]");
    eng::LogCapture capture;
    store->logBuyCoin("pack_1", 100, 250, "t-1", 0);
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Warning, "Purchase log :: the stored log"));
    const auto log = nlohmann::json::parse(store->getLogBuyCoinData());
    // The deep log is dropped with a warning and the new purchase becomes the first entry, so
    // buying still gets recorded.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["pack_id"], "pack_1");
}

TEST_F(GameStaticTest, OtherStoredValuesFollowTheirRules) {
    // Nothing is stored yet, so these three reads return the GameConfig defaults.
    EXPECT_EQ(store->GetSongDataVersion(), 5);
    EXPECT_EQ(store->getNumberSongClient(), 40);
    EXPECT_EQ(store->getLastSongID(), "tutorial");
    EXPECT_TRUE(store->isMusicEnale());
    store->saveMusicSetting(0);
    EXPECT_FALSE(store->isMusicEnale());
    // As with song scores, an equal number is not a new best and gives false.
    EXPECT_TRUE(store->saveHighNumber(7));
    EXPECT_FALSE(store->saveHighNumber(7));
    store->addPlayerCoin(5);
    store->addPlayerCoin(6);
    // Coins add up over calls: 5 + 6 = 11. addDiamond also returns the new total, here 0 + 4.
    EXPECT_EQ(store->getPlayerCoin(), 11);
    EXPECT_EQ(store->addDiamond(4), 4);
    store->unLockBall(2);
    EXPECT_TRUE(store->isUnlockBall(2));
    EXPECT_FALSE(store->isClickAdsID(1));
    store->setClickAdsID(1, -1);
    EXPECT_TRUE(store->isClickAdsID(1));
    // Continuing depends on saved game data being present, so the answer changes once "state" is
    // stored.
    EXPECT_FALSE(store->canContinue());
    store->saveGameData("state");
    EXPECT_TRUE(store->canContinue());
    EXPECT_EQ(store->getOneSignalPlayerID(), "");
    store->setOneSignalPlayerID("p");
    EXPECT_EQ(store->getOneSignalPlayerID(), "p");
    store->setListNewSong("n1,n2");
    EXPECT_EQ(store->getListNewSongs(), (std::vector<std::string>{"n1", "n2"}));
}

TEST_F(GameStaticTest, ServerListsAreBinaryStoreFiles) {
    // A list that was never stored gives an empty optional, which differs from a stored list
    // without songs. Storing the list of all songs leaves the list of new songs absent.
    EXPECT_FALSE(store->GetListAllSongsFromServer());
    ASSERT_TRUE(store->SetListAllSongsFromServer({"a", "b", "c"}));
    EXPECT_EQ(store->GetListAllSongsFromServer(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(plat::Data().Exists("list_all_songs_from_server.dat"));
    EXPECT_FALSE(store->GetListNewSongsFromServer());
}

}  // namespace
}  // namespace br
