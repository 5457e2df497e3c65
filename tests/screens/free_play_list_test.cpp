// The free-play list on the real "LevelSelect" scene: search, tabs, the notice row, the jump and
// its clamping, and the rows' unlock state.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"
#include "free_play_world.hpp"
#include "screens/free_play_controller.hpp"
#include "screens/tab_header.hpp"

namespace br {
namespace {

using testing::FreePlayWorld;
using testing::NumberedSongs;
using testing::SongRecord;
using Ids = std::vector<std::string>;

const std::vector<SongRecord> kVietnamese = {
    {"whale", "Cá Voi Trên Mái Nhà", "Cô Bảy", 1},
    {"market", "Chợ Đêm Bảy Màu", "Cô Bảy", 1},
    {"frog", "Ếch Ngồi Đáy Ly", "Bé Na", 1},
    {"roof", "Rooftop Static", "Kestrel", 1},
    {"storm", "Mắt Bão", "Zephyra", 9},
};

void Type(FreePlayWorld& w, std::string_view text) {
    w.List().searchInputField->SetText(text);
}

TEST(FreePlaySearch, IgnoresDiacriticsAndCaseOnBothSides) {
    FreePlayWorld w(kVietnamese);
    GameConfig::maxWeekInGame = 0;  // the list renumbers weeks from 0: week 9 is 1
    w.Open();
    const struct {
        const char* typed;
        Ids found;
    } cases[] = {
        {"ca voi", {"whale"}},         {"CÁ VOI", {"whale"}},
        {"Ca\xCC\x81 voi", {"whale"}},  // the accent typed as a combining mark
        {"đem", {"market"}},           {"DEM", {"market"}},
        {"ech ngoi", {"frog"}},        {"mat bao", {"storm"}},  // a hidden week is still found
        {"bay", {"market", "whale"}},  // by name first, then by singer; each song once
        {"kestrel", {"roof"}},         {"xyz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.List().onToggleSearchBySongName();  // each case searches the whole list
        Type(w, c.typed);
        EXPECT_EQ(w.ShownIds(), c.found);
        EXPECT_EQ(w.List().informText->Owner().ActiveSelf(), c.found.empty());
        EXPECT_EQ(w.List().buttonOrderSong2->Owner().ActiveSelf(), c.found.empty());
    }
}

TEST(FreePlaySearch, NarrowsThePreviousResultAndWidensAgainWhenALetterGoes) {
    FreePlayWorld w(kVietnamese);
    w.Open();
    Type(w, "c");
    EXPECT_EQ(w.ShownIds(), (Ids{"whale", "market", "frog", "roof"}));
    // A result is narrowed, never searched again: a song dropped from it stays out.
    w.List().listSongsSearched.erase(w.List().listSongsSearched.begin());
    Type(w, "ch");
    EXPECT_EQ(w.ShownIds(), (Ids{"market", "frog"}));
    Type(w, "c");
    EXPECT_EQ(w.ShownIds(), (Ids{"whale", "market", "frog", "roof"}));
    Type(w, "");
    EXPECT_EQ(w.List().currentTab, ListSongController::ALL_SONGS)
        << "an empty search shows the tab";
    EXPECT_EQ(w.ShownIds().size(), 5u);
}

TEST(FreePlayTabs, ShowTheirOwnSongs) {
    FreePlayWorld w(kVietnamese);
    GameConfig::maxWeekInGame = 0;  // the list renumbers weeks from 0: week 9 is 1
    w.Prefs().SetInt("favorite_song_frog", 1);
    w.Prefs().SetInt("favorite_song_whale", 1);
    w.Prefs().SetInt("favorite_song_storm", 1);  // a hidden week: not on any tab
    w.Open();
    auto& freePlay = *w.List().Owner().GetComponent<FreePlayController>();
    EXPECT_EQ(w.ShownIds(), (Ids{"whale", "market", "frog", "roof"}));

    freePlay.selectListSong(ListSongController::FAVOURITE_SONGS);
    EXPECT_EQ(w.ShownIds(), (Ids{"whale", "frog"}));
    EXPECT_TRUE(freePlay.tabFavoriteSongs->active);
    EXPECT_FALSE(freePlay.tabAllSongs->active);

    freePlay.selectListSong(ListSongController::YOUTUBE_SONGS);
    EXPECT_TRUE(w.ShownIds().empty()) << "nothing fills the online songs";
    freePlay.selectListSong(ListSongController::NEWS_SONGS);
    EXPECT_TRUE(w.ShownIds().empty());
    EXPECT_EQ(w.List().currentTab, ListSongController::NEWS_SONGS);

    // The tab already selected does nothing, not even a rebuild.
    w.List().listSongs.clear();
    freePlay.selectListSong(ListSongController::NEWS_SONGS);
    EXPECT_TRUE(w.List().listSongs.empty());
    w.List().listSongs.push_back(w.songs->listSong[0]);
    freePlay.selectListSong(ListSongController::NEWS_SONGS);
    EXPECT_EQ(w.ShownIds(), Ids{"whale"});
}

TEST(FreePlayTabs, TheNewSongsFlagOpensTheListAtTheTopOnce) {
    FreePlayWorld w(NumberedSongs(8));
    w.Open();
    for (int i = 0; i < 6; ++i)
        w.Unlock("s" + std::to_string(i));
    w.Prefs().SetInt(ListSongController::kNewSongsFlag, 1);
    w.List().loadListSong(ListSongController::ALL_SONGS, true);
    EXPECT_NEAR(w.View().ScrollPosition(), 0, 0.01f) << "no jump to the first locked song";
    EXPECT_FALSE(w.Prefs().HasKey(ListSongController::kNewSongsFlag));
    w.List().loadListSong(ListSongController::ALL_SONGS, true);
    EXPECT_GT(w.View().ScrollPosition(), 0) << "the jump is back";
}

// The notice row stands before the first locked song that still needs adverts and whose song and
// previous song are below the star price; the first song never gets one.
TEST(FreePlayNotice, StandsBeforeTheFirstSongThatMustBeEarned) {
    const struct {
        const char* what;
        int starsOf4;
        int starsOf5;
        int advertsOf5;
        int noticeRow;  // 9999 for none
    } cases[] = {
        {"song 5 is the first to earn", 0, 0, 0, 5},
        {"two stars are still below the price", 2, 0, 0, 5},
        {"three stars on song 4 pass song 5 over", 3, 0, 0, 6},
        {"song 5 with three stars passes 5 and 6 over", 0, 3, 0, 7},
        {"every advert of song 5 watched", 0, 0, 3, 6},
        {"two of three watched", 0, 0, 2, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreePlayWorld w(NumberedSongs(8));
        for (int i = 0; i < 5; ++i)
            w.Unlock("s" + std::to_string(i));
        w.Prefs().SetInt("high_score_star_s4", c.starsOf4);
        w.Prefs().SetInt("high_score_star_s5", c.starsOf5);
        w.Prefs().SetInt("ads_song_s5", c.advertsOf5);
        w.Open();
        ListSongController& list = w.List();
        // Stars of 3 on song 5 would unlock it at the first setup; keep it locked.
        w.Prefs().SetInt("unlock_song_s5", 0);
        list.loadListSong(ListSongController::ALL_SONGS, false);
        EXPECT_EQ(list.index, c.noticeRow);
        if (c.noticeRow == ListSongController::kNoNotice) continue;
        EXPECT_EQ(list.listSongs[static_cast<std::size_t>(c.noticeRow)]->id,
                  ListSongController::kNoticeId);
        EXPECT_EQ(list.GetCellViewSize(w.View(), c.noticeRow), 120);
        EXPECT_EQ(list.GetCellViewSize(w.View(), c.noticeRow + 1), 400);
        EXPECT_EQ(w.Row(0)->indexTxt->GetText(), "1");
        EXPECT_EQ(w.Row(c.noticeRow - 1)->indexTxt->GetText(), std::to_string(c.noticeRow));
        EXPECT_EQ(w.Row(c.noticeRow + 1)->indexTxt->GetText(), std::to_string(c.noticeRow + 1))
            << "the notice row takes no number";
    }
}

TEST(FreePlayNotice, TheFirstSongNeverGetsOne) {
    FreePlayWorld w(NumberedSongs(3));
    w.Open();
    w.Prefs().SetInt("unlock_song_s0", 0);
    w.List().loadListSong(ListSongController::ALL_SONGS, false);
    EXPECT_EQ(w.List().index, 1) << "song 1 is locked too; song 0 has none before it";
}

// The jump brings the first locked song into view, two rows down, and is clamped to the rows
// that exist at both ends.
TEST(FreePlayScroll, JumpTargetsAreClampedToTheRowsThatExist) {
    const struct {
        const char* what;
        int songs;
        int unlocked;  // songs 0..unlocked-1
        int visible;   // the songs after these are of a hidden week
        int firstRow;  // the first row in view, or -1 for the list's end
    } cases[] = {
        {"the first song is locked", 6, 0, 6, 0},
        {"the second song is locked", 6, 1, 6, 0},
        {"the jump lands two rows above", 12, 8, 12, 5},  // k = 7
        {"past the rows that are shown", 12, 10, 4, -1},  // k = 9, 4 rows
        {"every song unlocked", 6, 6, 6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SongRecord> records = NumberedSongs(c.songs);
        for (int i = c.visible; i < c.songs; ++i)
            records[static_cast<std::size_t>(i)].week = 9;
        FreePlayWorld w(records);
        GameConfig::maxWeekInGame = 0;
        w.Open();
        for (int i = 0; i < c.songs; ++i)
            w.Prefs().SetInt("unlock_song_s" + std::to_string(i), i < c.unlocked ? 1 : 0);
        w.List().loadListSong(ListSongController::ALL_SONGS, true);
        eng::ui::ListView& view = w.View();
        EXPECT_GE(view.ScrollPosition(), -0.01f);
        EXPECT_LE(view.ScrollPosition(), view.ScrollSize() + 0.01f);
        if (c.firstRow >= 0)
            EXPECT_EQ(view.StartDataIndex(), c.firstRow);
        else
            EXPECT_EQ(view.EndDataIndex(), view.NumberOfCells() - 1) << "the list's end";
    }
}

TEST(FreePlayScroll, AnEmptyListDoesNotScroll) {
    FreePlayWorld w(NumberedSongs(6));
    w.Open();
    w.List().loadListSong(ListSongController::FAVOURITE_SONGS, true);
    EXPECT_EQ(w.View().NumberOfCells(), 0);
    EXPECT_NEAR(w.View().ScrollPosition(), 0, 0.01f);
    w.List().savedStartIndex = 40;
    w.List().reloadData();
    EXPECT_NEAR(w.View().ScrollPosition(), 0, 0.01f);
}

// The unlock setup unlocks a song whose stars reach the star price for the songs unlocked so
// far (1 star while none is, 3 after); the row then shows its play button.
TEST(FreePlayUnlock, StarsAtThePriceBorderUnlockTheRow) {
    const struct {
        bool firstUnlocked;
        int stars;
        bool unlocked;
    } cases[] = {{true, 2, false}, {true, 3, true}, {false, 0, false}, {false, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firstUnlocked << " " << c.stars);
        FreePlayWorld w(NumberedSongs(4));
        if (c.firstUnlocked) w.Unlock("s0");
        w.Prefs().SetInt("high_score_star_s2", c.stars);
        w.Open();
        SongUI* row = w.Row("s2");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->songID, "s2");
        EXPECT_EQ(w.Progress().isSongUnlock("s2"), c.unlocked);
        EXPECT_EQ(row->playButton->ActiveSelf(), c.unlocked);
        EXPECT_EQ(row->unlockButton->ActiveSelf(), !c.unlocked);
    }
}

TEST(FreePlayRow, ShowsTheAdvertsStillNeededAndTogglesTheFavourite) {
    FreePlayWorld w(NumberedSongs(4));
    w.Unlock("s0");
    w.Prefs().SetInt("total_number_song_unlock", 1);
    w.Prefs().SetInt("ads_song_s1", 1);
    w.Open();
    SongUI* row = w.Row("s1");
    ASSERT_NE(row, nullptr);
    // Past the first unlock the price is 3 adverts; one is already watched.
    EXPECT_EQ(row->numAdsRemainText->GetText(), "x2");
    EXPECT_TRUE(row->iconLock->ActiveSelf());
    row->toggleLikeSong();
    EXPECT_TRUE(w.Progress().isFavoriteSong("s1"));
    row->toggleLikeSong();
    EXPECT_FALSE(w.Progress().isFavoriteSong("s1"));
}

}  // namespace
}  // namespace br
