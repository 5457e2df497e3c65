// Rewarded adverts of the free-play rows: an outcome belongs to the song that asked, also after
// the row was recycled for another song, and a double click counts once; leaving for the battle
// happens once.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "free_play_world.hpp"
#include "screens/swap_character_select.hpp"

namespace br {
namespace {

using testing::FreePlayWorld;
using testing::NumberedSongs;

int DesignCount(FreePlayWorld& w, const std::string& name) {
    int n = 0;
    for (const auto& event : w.analytics.Analytics().Events())
        if (const auto* design = std::get_if<plat::DesignEvent>(&event);
            design && design->name == name)
            ++n;
    return n;
}

// Song 1's row asks for an advert, then the list scrolls far enough that the row shows another
// song before the advert ends.
struct RecycledRow {
    // A constructor cannot use ASSERT macros, because they return from the function. A failure
    // here doesn't stop the test, so the caller must check the row before using it.
    explicit RecycledRow(FreePlayWorld& w) : world(w) {
        w.Unlock("s0");
        w.Open();
        EXPECT_TRUE(w.WaitForRewardedAdvert());
        row = w.Row("s1");
    }
    // Call this between the request and the end of the advert. A failed ASSERT leaves only this
    // method, and `other` then stays empty.
    void Recycle() {
        // The last row is far enough from song 1 that the view reuses the row object for another
        // song; the frame after the jump lets that happen.
        world.View().JumpToDataIndex(world.View().NumberOfCells() - 1);
        world.screens.Frame();
        ASSERT_NE(row->songID, "s1") << "the row now shows another song";
        ASSERT_FALSE(row->songID.empty());
        other = row->songID;
    }

    FreePlayWorld& world;
    SongUI* row = nullptr;
    std::string other;
};

TEST(FreePlayAdverts, AnOutcomeAfterTheRowWasRecycledUnlocksTheSongThatAsked) {
    FreePlayWorld w(NumberedSongs(10));
    RecycledRow r(w);
    ASSERT_NE(r.row, nullptr);
    ASSERT_EQ(r.row->songID, "s1");
    EXPECT_EQ(r.row->totalNumAdsToUnlock, 1) << "the first advert price";
    r.row->viewAdsToUnlock();
    r.row->viewAdsToUnlock();  // a double click
    EXPECT_EQ(w.RewardedShows(), 1);
    r.Recycle();

    // The row now shows r.other, so an outcome credited through the row's current songID would
    // unlock the wrong song.
    w.FinishRewarded(plat::FakeShow::WatchToEnd);
    EXPECT_TRUE(w.Progress().isSongUnlock("s1"));
    EXPECT_EQ(w.Progress().getNumberAdsOfSong("s1"), 1) << "counted once";
    EXPECT_FALSE(w.Progress().isSongUnlock(r.other));
    EXPECT_EQ(w.Progress().getNumberAdsOfSong(r.other), 0);
    EXPECT_EQ(r.row->songID, r.other);
    EXPECT_FALSE(r.row->playButton->ActiveSelf()) << "the row still shows its own song, locked";
    ASSERT_NE(w.levels->GetCurrentSong(), nullptr);
    EXPECT_EQ(w.levels->GetCurrentSong()->id, "s1") << "the song that asked is played";
    EXPECT_EQ(w.levels->gameMode, PlayMode::FreePlay);
    EXPECT_EQ(DesignCount(w, "FreePlay:WatchAds:s1"), 1);
    // At a price of 1 the single advert unlocks the song, and the song is then played without
    // another press.
    EXPECT_EQ(DesignCount(w, "FreePlay:PlaySong:s1"), 1);
}

TEST(FreePlayAdverts, OnlyAWatchedAdvertCounts) {
    const struct {
        const char* what;
        plat::FakeShow ending;
        int counted;
    } cases[] = {
        {"watched to the end", plat::FakeShow::WatchToEnd, 1},
        {"closed early", plat::FakeShow::CloseEarly, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreePlayWorld w(NumberedSongs(6));
        w.Unlock("s0");
        // With a price of 3, one watched advert leaves the song locked, so the count and the label
        // can be checked on their own: 3 - 1 gives "x2", while an advert closed early leaves "x3".
        w.Prefs().SetInt("total_number_song_unlock", 1);  // past the first price: 3 adverts
        w.Open();
        ASSERT_TRUE(w.WaitForRewardedAdvert());
        SongUI* row = w.Row("s2");
        ASSERT_EQ(row->songID, "s2");
        row->viewAdsToUnlock();
        w.FinishRewarded(c.ending);
        EXPECT_EQ(w.Progress().getNumberAdsOfSong("s2"), c.counted);
        EXPECT_FALSE(w.Progress().isSongUnlock("s2"));
        EXPECT_EQ(row->numAdsRemainText->GetText(), c.counted ? "x2" : "x3");
        // A second advert is possible once the first has ended.
        if (w.WaitForRewardedAdvert()) row->viewAdsToUnlock();
        // The count runs over the whole test: one show for the first request and one for the
        // second. It stays at 1 if the first advert's end left the row blocked.
        EXPECT_EQ(w.RewardedShows(), 2);
    }
}

TEST(FreePlayAdverts, NoAdvertGivesTheToastAndCountsNothing) {
    FreePlayWorld w(NumberedSongs(4));
    // Set before the screen opens, so no rewarded advert can be ready when the row asks for one.
    w.mobileAds->SetFill(plat::AdFormat::Rewarded, plat::FakeFill::NoFill);
    w.Open();
    w.screens.Frames(10);
    eng::LogCapture log;
    SongUI* row = w.Row("s1");
    row->viewAdsToUnlock();
    w.screens.Frames(2);
    EXPECT_TRUE(log.Contains(SongUI::kNoAdsLog));
    EXPECT_EQ(w.Progress().getNumberAdsOfSong("s1"), 0);
    row->viewAdsToUnlock();  // not stuck: the next press asks again
    EXPECT_TRUE(log.Contains(SongUI::kNoAdsLog));
}

TEST(FreePlayAdverts, PlayLeavesForTheBattleOnce) {
    FreePlayWorld w(NumberedSongs(4));
    w.Unlock("s0");
    w.Unlock("s1");
    w.Open();
    w.Row("s1")->Play();
    w.Row("s1")->Play();
    // Leaving is guarded for the whole list, not per row: after s1 was chosen, another song's row
    // can't replace it.
    w.Row("s0")->Play();
    EXPECT_EQ(DesignCount(w, "FreePlay:PlaySong:s1"), 1);
    EXPECT_EQ(DesignCount(w, "FreePlay:PlaySong:s0"), 0);
    EXPECT_EQ(w.levels->GetCurrentSong()->id, "s1");
}

TEST(FreePlaySides, SideTwoIsFreeForBuiltInSongsAndBoughtPerSongOtherwise) {
    FreePlayWorld w({{"tutorial", "First Beat", "Coach Pip", 1},
                     {"s1", "Song 1", "Singer", 1},
                     {"s2", "Song 2", "Singer", 1}});
    w.Unlock("s1");
    w.Unlock("s2");
    w.Open();
    // An advert is ready before the free song is tried, so 0 shows below means that none was asked
    // for, not that none was available.
    ASSERT_TRUE(w.WaitForRewardedAdvert());
    SwapCharacterSelect* free = w.Row("tutorial")->swapCharacterSelect.Get();
    ASSERT_EQ(free->song->id, "tutorial");
    free->SelectChar2();
    EXPECT_TRUE(free->isSwapCharacter);
    EXPECT_EQ(w.RewardedShows(), 0);

    SwapCharacterSelect* paid = w.Row("s1")->swapCharacterSelect.Get();
    EXPECT_TRUE(paid->gLockChar2->ActiveSelf());
    paid->SelectChar2();
    // The second press comes while the first advert is still open, and must not start another.
    paid->SelectChar2();
    EXPECT_EQ(w.RewardedShows(), 1);
    EXPECT_FALSE(paid->isSwapCharacter) << "side 1 until the advert is watched";
    w.FinishRewarded(plat::FakeShow::WatchToEnd);
    EXPECT_TRUE(paid->isSwapCharacter);
    EXPECT_FALSE(paid->gLockChar2->ActiveSelf());
    // The key is "IsUnlockChar2" followed by the song id, so buying side 2 for s1 leaves s2
    // locked.
    EXPECT_EQ(w.Prefs().GetInt("IsUnlockChar2s1"), 1);
    EXPECT_EQ(w.Prefs().GetInt("IsUnlockChar2s2"), 0);

    // Filling the row again starts at side 1.
    paid->Init(paid->song);
    EXPECT_FALSE(paid->isSwapCharacter);
}

TEST(FreePlaySides, AnOutcomeAfterTheRowWasRecycledUnlocksTheSongThatAsked) {
    FreePlayWorld w(NumberedSongs(10));
    // Every song is unlocked beforehand, so the advert concerns side 2 alone, whichever song the
    // row shows later.
    for (int i = 0; i < 10; ++i)
        w.Unlock("s" + std::to_string(i));
    RecycledRow r(w);
    // This pointer stays in use after the recycling. The same object then serves r.other, so its
    // isSwapCharacter at the end speaks for that song, not for s1.
    SwapCharacterSelect* swap = r.row->swapCharacterSelect.Get();
    swap->SelectChar2();
    r.Recycle();
    w.FinishRewarded(plat::FakeShow::WatchToEnd);
    EXPECT_EQ(w.Prefs().GetInt("IsUnlockChar2s1"), 1);
    EXPECT_EQ(w.Prefs().GetInt("IsUnlockChar2" + r.other), 0);
    EXPECT_FALSE(swap->isSwapCharacter) << "the row's own song keeps side 1";
}

}  // namespace
}  // namespace br
