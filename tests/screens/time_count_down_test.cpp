/*
 * Drives a countdown through simulated frames and checks three outputs: the label text, the
 * per-second calls and the finishing call. The fixture puts the component on the label's own
 * object and runs one frame before a test starts a run. Its StartRun appends what the two
 * callbacks receive to vectors, so both order and repeats can be checked. The last test builds its
 * own world, because there the run begins from a time stored beforehand instead of from a call.
 */
#include "screens/time_count_down.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "screens/ui_build.hpp"
#include "screens_world.hpp"

namespace br {
namespace {

// A countdown on a label of its own, started by the test.
class TimeCountDownTest : public ::testing::Test {
protected:
    TimeCountDownTest() {
        eng::SceneObject* canvas = w.world.CreateObject("Screen");
        ui_build::MakeCanvas(*canvas, widget_look::kScreenOrder);
        label = &ui_build::AddLabel(*canvas, "Count", ui_build::Place::Centered({200, 60}), "");
        countDown = label->Owner().AddComponent<TimeCountDown>();
        w.Frame();  // starts and finds its label
    }
    void StartRun(int seconds) {
        countDown->StartRun(
            seconds, [this](bool done) { finished.push_back(done); },
            [this](int s) { seconds_.push_back(s); });
    }

    testing::ScreensWorld w;
    eng::ui::Text* label = nullptr;
    TimeCountDown* countDown = nullptr;
    std::vector<bool> finished;
    std::vector<int> seconds_;
};

TEST_F(TimeCountDownTest, ThreeSecondsReportTwoOneZeroThenTheEndOnce) {
    StartRun(3);
    EXPECT_EQ(label->GetText(), "3");
    std::vector<std::string> shown{label->GetText()};
    // The loop goes on past the end of the run, so a repeated finishing call would add a second
    // entry to finished.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        w.Frame();
        if (label->GetText() != shown.back()) shown.push_back(label->GetText());
    }
    // The starting 3 appears only on the label; the callback first fires on the change to 2, hence
    // three reports but four shown texts.
    EXPECT_EQ(seconds_, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_FALSE(countDown->isRunning);
}

TEST_F(TimeCountDownTest, ItFinishesOnTheFrameAfterTheTimeReachesZero) {
    StartRun(1);
    w.RunFor(1);  // the step that brings it to 0 (or just below)
    EXPECT_EQ(seconds_, std::vector<int>{0});
    EXPECT_TRUE(finished.empty());
    w.Frame();
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(TimeCountDownTest, ItCountsRealTimeWhileTheGameIsPaused) {
    // Scaled time stands still at 0, so the run can end only if it counts unscaled time.
    w.world.GetTime().timeScale = 0;
    StartRun(2);
    w.RunFor(2.1);
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(TimeCountDownTest, StopEndsSilentlyAndANewRunStartsAfresh) {
    StartRun(5);
    w.RunFor(1.5);
    countDown->Stop();
    // With 1.5 of 5 seconds gone, 3.5 remain; running 6 more would reveal a run that Stop() had
    // not ended.
    w.RunFor(6);
    EXPECT_EQ(seconds_, std::vector<int>{4});
    EXPECT_TRUE(finished.empty());

    int last = -1;
    countDown->StartRun(
        2, [&](bool) { last = 100; }, [&](int s) { last = s; });
    EXPECT_EQ(countDown->GetTime(), 2);
    w.RunFor(1.05);
    EXPECT_EQ(last, 1);
    w.RunFor(1.1);
    EXPECT_EQ(last, 100);
    EXPECT_EQ(seconds_, std::vector<int>{4}) << "the old actions are gone";
}

TEST_F(TimeCountDownTest, WithoutTextUpdatesTheLabelKeepsWhatWasWritten) {
    StartRun(3);
    countDown->setUpdateTextFlag(false);
    countDown->setText("Hurry!");
    w.RunFor(4.1);
    EXPECT_EQ(label->GetText(), "Hurry!");
    // The flag holds back only the label: the seconds and the finish are still reported.
    EXPECT_EQ(seconds_, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(TimeCountDownTest, ADurationFormatWithPrefixAndEnd) {
    countDown->isTimeFormat = true;
    countDown->prefixTxt = "Ends in ";
    countDown->endTxt = "!";
    // 3725 = 1 * 3600 + 2 * 60 + 5. The affixes are set first because the label is read straight
    // after this call, with no frame between.
    StartRun(3725);
    EXPECT_EQ(label->GetText(), "Ends in 1h 2m 5sec!");
}

TEST_F(TimeCountDownTest, AFinishActionMayStartTheNextRun) {
    int runs = 0;
    // The function captures itself by reference, so it must outlive the runs. Calls 1 and 2 start
    // another run from inside the finishing call; call 3 does not, which ends the chain.
    std::function<void(bool)> again = [&](bool) {
        if (++runs < 3) countDown->StartRun(1, again, {});
    };
    countDown->StartRun(1, again, {});
    w.RunFor(10);
    EXPECT_EQ(runs, 3);
}

TEST(TimeCountDownScene, ATimeSetInTheSceneStartsByItselfWithTheStoredActions) {
    testing::ScreensWorld w;
    eng::SceneObject* canvas = w.world.CreateObject("Screen");
    ui_build::MakeCanvas(*canvas, widget_look::kScreenOrder);
    w.world.BeginBatch();
    eng::ui::Text& label =
        ui_build::AddLabel(*canvas, "Count", ui_build::Place::Centered({200, 60}), "");
    auto* countDown = label.Owner().AddComponent<TimeCountDown>();
    countDown->time = 2.7f;
    bool done = false;
    countDown->onFinished = [&](bool value) { done = value; };
    w.world.EndBatch();
    w.Frame();
    EXPECT_TRUE(countDown->isRunning);
    EXPECT_EQ(label.GetText(), "2") << "truncated to whole seconds";
    w.RunFor(3);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace br
