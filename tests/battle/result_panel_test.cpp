/*
 * Plays short songs to their end and reads what the result panel shows, then checks the high score
 * label and the song's time bar in the same kind of battle. Stored bests are written to the
 * battle's preferences before the screen that reads them appears. The two static helpers,
 * TopPercent and FormatResult, are checked on their own without a battle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/game_result_panel.hpp"
#include "battle/game_ui.hpp"
#include "battle/high_score.hpp"
#include "battle/music_time_bar.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_static.hpp"
#include "foundation/play_mode.hpp"
#include "hud_harness.hpp"
#include "platform/preferences.hpp"
#include "platform/review/store_review.hpp"
#include "platform/service_slot.hpp"
#include "services/banner_ads.hpp"

namespace br::test {
namespace {

struct TopCase {
    float accuracy;
    float perfect;
    int expected;
};

TEST(ResultPanel, TopPercentIs200LessAccuracyAndPerfectsWithin1And99) {
    // 200 - 97.53 - 80 is 22.47, shown as 22. A perfect run gives 0 and is raised to 1, while 50
    // and 0 give 150, held down to 99. The 60 and 41 row lands on 99 without being held.
    const std::vector<TopCase> cases{
        {100, 100, 1},   {0, 0, 99},   {50, 0, 99},  {97.53f, 80, 22},
        {100, 99.5f, 1}, {60, 41, 99}, {90, 50, 60},
    };
    for (const TopCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.accuracy << " " << c.perfect);
        EXPECT_EQ(GameResultPanel::TopPercent(c.accuracy, c.perfect), c.expected);
    }
}

TEST(ResultPanel, TextHoldsScoreBestMissesAccuracyAndTop) {
    EXPECT_EQ(
        GameResultPanel::FormatResult("Kestrel", "Rooftop Static", 6725, 1234567, 2, 97.53f, 22),
        "Kestrel - Rooftop Static\nScore:6,725 - <color=#FBEF73>High score: "
        "1,234,567</color>\n<color=#FF5F5F>Misses:2</color> - Accuracy:97.53%\n"
        "<color=#4BCEFF>Top 22% player</color>");
}

// Plays a two-second song to its result with the given score.
void PlayToResult(HudBattle& hud, int score) {
    hud.LoadAndPlay();
    // Set once play has begun and before the panel opens, so this is the score the result is made
    // from.
    hud.Controller().score = score;
    ASSERT_TRUE(hud.battle.StepUntil([&] { return hud.Ui().gGameResult->ActiveSelf(); }, 10.0));
    hud.battle.Step(2);
}

std::string ResultText(HudBattle& hud) {
    return hud.Ui().gGameResult->GetComponent<GameResultPanel>()->txtResult->GetText();
}

TEST(ResultPanel, ALowerScoreShowsTheStoredBest) {
    HudBattle hud(OpponentChart(), 3.0f);
    // The key is "high_score_" followed by the song's id, here "test".
    hud.battle.Prefs().SetInt("high_score_test", 5000);
    PlayToResult(hud, 100);
    EXPECT_NE(ResultText(hud).find("Score:100 - <color=#FBEF73>High score: 5,000"),
              std::string::npos)
        << ResultText(hud);
}

TEST(ResultPanel, InEventModeTheBestIsTheEventsOwn) {
    HudBattle hud(OpponentChart(), 3.0f);
    hud.Levels().eventId = "fair";
    hud.Levels().gameMode = PlayMode::EventMode;
    // Both bests are stored: reading the ordinary key would show 9,000. The event's key puts the
    // event id before the song id, giving "high_score_fairtest".
    hud.battle.Prefs().SetInt("high_score_test", 9000);
    hud.battle.Prefs().SetInt("high_score_fairtest", 700);
    PlayToResult(hud, 100);
    // The "<" opens the closing colour tag, so the number must end right after 700.
    EXPECT_NE(ResultText(hud).find("High score: 700<"), std::string::npos) << ResultText(hud);
}

TEST(ResultPanel, NamesTheBannerSlotAfterTheWeek) {
    HudBattle hud(OpponentChart(), 3.0f);
    PlayToResult(hud, 10);
    auto* panel = hud.Ui().gGameResult->GetComponent<GameResultPanel>();
    ASSERT_TRUE(panel->banner);
    EXPECT_EQ(panel->banner->id, "result-Tester");
    EXPECT_TRUE(panel->banner->Owner().ActiveSelf());
}

struct HighScoreCase {
    int stored;
    bool shown;
    const char* text;
};

TEST(HighScoreLabel, ShowsTheGroupedBestOnlyWhenThereIsOne) {
    // A stored 0 hides the label, yet its text is still written.
    const std::vector<HighScoreCase> cases{{0, false, "Highscore: 0"},
                                           {1234567, true, "Highscore: 1,234,567"},
                                           {5, true, "Highscore: 5"}};
    for (const HighScoreCase& c : cases) {
        SCOPED_TRACE(c.stored);
        HudBattle hud(OpponentChart());
        hud.battle.Prefs().SetInt("high_score_week-1", c.stored);
        eng::SceneObject* label = hud.battle.World().CreateObject("Label");
        // The text is made as the label's child before HighScore is added and is never handed to
        // it, so the component has to find it by itself.
        auto* text = hud.battle.World().CreateObject("Text", label)->AddComponent<eng::ui::Text>();
        label->AddComponent<HighScore>()->RefreshInfo("week-1");
        EXPECT_EQ(label->ActiveSelf(), c.shown);
        EXPECT_EQ(text->GetText(), c.text);
    }
}

TEST(MusicTimeBar, FollowsTheSongWhilePlayingAndStandsStillOtherwise) {
    HudBattle hud(OpponentChart(), 20.0f);
    hud.battle.Load();
    hud.battle.Step();
    auto* bar = hud.battle.World().FindObjectOfType<MusicTimeBar>();
    ASSERT_NE(bar, nullptr);
    hud.battle.Step();
    EXPECT_EQ(bar->txtTimeLeft->GetText(), "00:00");
    EXPECT_FALSE(bar->buttonSkipTime->Owner().ActiveSelf());
    EXPECT_FALSE(bar->txtTime->Owner().ActiveSelf());

    ASSERT_TRUE(hud.battle.StepUntil([&] { return hud.battle.MusicTime() > 5.0f; }, 20.0));
    const float t = hud.battle.MusicTime();
    // The slider runs from 0 to 1 over the 20 second song, so 5 seconds in it stands near 0.25.
    EXPECT_NEAR(bar->sliderTime->Value(), t / 20.0f, 0.01f);
    // Slightly less than 15 seconds remain at this point, so the figure is not simply cut down to
    // 14.
    EXPECT_EQ(bar->txtTimeLeft->GetText(), "15") << "the clock leaves out zero minutes";

    hud.Ui().OnPauseButtonClick(nullptr);
    const float paused = bar->sliderTime->Value();
    hud.battle.Step(60);
    EXPECT_FLOAT_EQ(bar->sliderTime->Value(), paused);

    hud.Ui().OnPauseScreenPlayButtonClick(nullptr);
    bar->OnBtnSkipTimeClick();
    // The skip moves the song on by 10 seconds. Since t was read before the pause, this also shows
    // that the 60 paused frames took no song time.
    EXPECT_NEAR(hud.battle.MusicTime(), t + 10.0f, 0.1f);
}

}  // namespace
}  // namespace br::test
