// The story-week panel on mode select: the walk buttons at both ends, locks and start buttons by
// the unlocked week, the track list, best scores, promotional weeks with their house banners
// (weeks above maxWeekInGame among them) and the weeks that cannot be shown.
#include <gtest/gtest.h>

#include "battle/high_score.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "menu_world.hpp"
#include "screens/mode_select_controller.hpp"
#include "screens/scenes/menu_scenes.hpp"
#include "screens/week_select.hpp"
#include "services/banner_ads.hpp"

namespace br {
namespace {

using testing::MakeSongs;
using testing::MenuWorld;

// The banner list is static, so weeks left in it would lengthen the walk of the next test.
// Clearing it in a destructor also covers a test that an ASSERT leaves early.
struct BannerListScope {
    ~BannerListScope() { BannerAds::ForgetList(); }
};

BannerData Banner(std::string week) {
    BannerData banner;
    banner.adsId = "week-banner";
    banner.text = "Play " + week;
    // Moved last, because the text above is built from the same string.
    banner.week = std::move(week);
    return banner;
}

class WeekPanel : public ::testing::Test {
protected:
    // Week 0 has songs a, b and c, week 1 has d, and week 2 has e and f. With 1 unlocked, weeks 0
    // and 1 can be started and week 2 is locked.
    explicit WeekPanel(int unlocked = 1)
        : w(MakeSongs({{"a", 0}, {"b", 0}, {"c", 0}, {"d", 1}, {"e", 2}, {"f", 2}})) {
        w.prefs.Prefs().SetInt(WeekSelect::kUnlockKey, unlocked);
        RegisterMenuScenes(w.World());
    }
    // Loads the scene and enters story mode through the controller, as a player would. Tests put
    // stored scores and banners in place before calling this, so the panel finds them when it
    // opens. The returned reference belongs to the loaded scene.
    WeekSelect& Open() {
        w.World().LoadScene("ModeSelect");
        w.Frames(2);
        w.World().FindObjectOfType<ModeSelectController>()->OnClickStoryMode();
        w.Frame();
        return *w.World().FindObjectOfType<WeekSelect>();
    }
    // A missing object counts as inactive, so an expected false also holds when the object does
    // not exist.
    static bool Active(const eng::Ref<eng::SceneObject>& o) { return o && o->ActiveSelf(); }
    static std::string Title(const WeekSelect& week) { return week.currentWeek->GetText(); }

    BannerListScope banners;
    MenuWorld w;
};

TEST_F(WeekPanel, WalkButtonsLocksAndStartsFollowTheUnlockedWeek) {
    WeekSelect& week = Open();
    struct Row {
        int week;
        bool prev, next, lock, start;
    };
    // Each click leads to the next row's week, so the rows must stay in walking order. Week 1
    // keeps its next button although week 2 is locked: a locked week can be viewed but not
    // started.
    for (const Row row : {Row{0, false, true, false, true}, Row{1, true, true, false, true},
                          Row{2, true, false, true, false}}) {
        SCOPED_TRACE(row.week);
        EXPECT_EQ(w.levels->currentWeek, row.week);
        EXPECT_EQ(Active(week.gPrevWeek), row.prev);
        EXPECT_EQ(Active(week.gNextWeek), row.next);
        EXPECT_EQ(Active(week.gLockWeek), row.lock);
        EXPECT_EQ(Active(week.gStartGame), row.start);
        if (row.next) w.Click("BtnNextWeek");
    }
    // Called directly because the button is hidden here; the limit has to hold in the method
    // itself.
    week.NextWeek();
    EXPECT_EQ(w.levels->currentWeek, 2) << "the last week stays";
    for (int i = 0; i < 3; ++i)
        week.PrevWeek();
    EXPECT_EQ(w.levels->currentWeek, 0) << "the first week stays";
}

TEST_F(WeekPanel, TheTrackListShowsTheWeeksSongsAndHidesTheSpareLines) {
    WeekSelect& week = Open();
    ASSERT_EQ(week.listTracks.size(), 4u);
    const char* names[] = {"Song a", "Song b", "Song c"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(week.listTracks[i]->Owner().ActiveSelf());
        EXPECT_EQ(week.listTracks[i]->GetText(), names[i]);
    }
    // Week 0 fills three of the four lines. Week 1 has a single song, so its second line is
    // already hidden.
    EXPECT_FALSE(week.listTracks[3]->Owner().ActiveSelf());
    EXPECT_EQ(Title(week), "SINGER 0");
    week.NextWeek();
    EXPECT_EQ(week.listTracks[0]->GetText(), "Song d");
    EXPECT_FALSE(week.listTracks[1]->Owner().ActiveSelf());
}

TEST_F(WeekPanel, TheBestScoreOfAWeekShowsAndAWeekWithoutOneHidesIt) {
    // The key ends in the week's number. Week 1 has no such entry, which is why its score is
    // hidden after the step.
    w.prefs.Prefs().SetInt("high_score_week-0", 12345);
    WeekSelect& week = Open();
    eng::SceneObject& score = week.highScore->Owner();
    EXPECT_TRUE(score.ActiveSelf());
    EXPECT_EQ(score.GetComponent<eng::ui::Text>()->GetText(), "Highscore: 12,345");
    week.NextWeek();
    EXPECT_FALSE(score.ActiveSelf());
}

TEST_F(WeekPanel, PromotionalWeeksShowTheirBannersAfterTheLastWeekWithSongs) {
    BannerAds::listWeekBanner = {Banner("Summer Jam"), Banner("Neon Nights")};
    WeekSelect& week = Open();
    // Songs end at week 2 and two banners add weeks 3 and 4. The result is the last index, not the
    // number of weeks.
    EXPECT_EQ(w.levels->GetMaxWeek(), 4);
    // Setting the number alone does not redraw the panel; RefreshWeek() brings it to week 2
    // without walking there.
    w.levels->currentWeek = 2;
    week.RefreshWeek();
    week.NextWeek();
    EXPECT_EQ(w.levels->currentWeek, 3);
    ASSERT_TRUE(week.bannerAds->gShow->ActiveSelf());
    EXPECT_EQ(week.bannerAds->data.week, "Summer Jam");
    EXPECT_EQ(Title(week), "SUMMER JAM");
    EXPECT_TRUE(w.log.Contains(R"("week":"Summer Jam")"));
    EXPECT_EQ(week.listTracks[0]->GetText(), "Song e") << "the track list keeps what it showed";
    week.NextWeek();
    EXPECT_EQ(week.bannerAds->data.week, "Neon Nights");
    EXPECT_FALSE(Active(week.gNextWeek));
    week.PrevWeek();
    week.PrevWeek();
    EXPECT_EQ(w.levels->currentWeek, 2);
    EXPECT_FALSE(week.bannerAds->gShow->ActiveSelf()) << "a week with songs hides the slot";
}

TEST_F(WeekPanel, AnEmptyBannerEntryIsSkipped) {
    BannerAds::listWeekBanner = {Banner("One"), BannerData{}, Banner("Three")};
    WeekSelect& week = Open();
    w.levels->currentWeek = 3;
    week.RefreshWeek();
    // The banners stand for weeks 3, 4 and 5. Week 4 is the empty entry, so one step goes from 3
    // to 5.
    week.NextWeek();
    EXPECT_EQ(w.levels->currentWeek, 5);
    EXPECT_EQ(Title(week), "THREE");
}

TEST_F(WeekPanel, AWeekAboveTheGamesLastWeekCountsAsABannerWeek) {
    // With the last week at 1, the first banner takes number 2, ahead of the songs stored for that
    // week.
    GameConfig::maxWeekInGame = 1;
    BannerAds::listWeekBanner = {Banner("Coming Soon")};
    WeekSelect& week = Open();
    w.levels->currentWeek = 1;
    week.RefreshWeek();
    week.NextWeek();
    EXPECT_EQ(w.levels->currentWeek, 2);
    EXPECT_EQ(Title(week), "COMING SOON") << "week 2 has songs but lies past the last week";
    EXPECT_TRUE(week.bannerAds->gShow->ActiveSelf());
}

TEST_F(WeekPanel, WithoutBannersTheWalkEndsAtTheLastWeekWithSongs) {
    GameConfig::maxWeekInGame = 1;
    WeekSelect& week = Open();
    week.NextWeek();
    // The second step changes nothing: week 2 has songs but lies above the limit, and no banner
    // takes its place.
    week.NextWeek();
    EXPECT_EQ(w.levels->currentWeek, 1);
    EXPECT_EQ(Title(week), "SINGER 1");
}

}  // namespace
}  // namespace br
