/*
 * Runs a label's counting number on frames of a fixed 1/50 s, so that each step can be worked out
 * by hand. startRun sets the step from the distance, the duration and the last frame's length; the
 * frames after it move the number and write the text until the target is reached. The fixture
 * therefore runs one frame before any run starts.
 */
#include "screens/number_running.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "screens/ui_build.hpp"
#include "screens_world.hpp"

namespace br {
namespace {

class NumberRunningTest : public ::testing::Test {
protected:
    NumberRunningTest() {
        eng::SceneObject* canvas = w.world.CreateObject("Screen");
        ui_build::MakeCanvas(*canvas, widget_look::kScreenOrder);
        label = &ui_build::AddLabel(*canvas, "Score", ui_build::Place::Centered({300, 60}), "");
        running = label->Owner().AddComponent<NumberRunning>();
        w.Frame(kStep);  // starts and finds its label; the frame time the run reads
    }
    static constexpr double kStep = 1.0 / 50;

    testing::ScreensWorld w;
    eng::ui::Text* label = nullptr;
    NumberRunning* running = nullptr;
};

TEST_F(NumberRunningTest, ZeroToAThousandInASecondAtFiftyFramesStepsByTwenty) {
    int completed = 0;
    running->startRun(0, 1000, 1, [&] { ++completed; });
    // One second holds 50 frames, and 1000 / 50 gives 20 for each.
    EXPECT_EQ(running->stepPerFrame, 20);
    w.Frame(kStep);
    EXPECT_EQ(label->GetText(), "20");
    int frames = 1;
    // The limit of 200 ends the test if the run never stops.
    while (running->isRunning && frames < 200) {
        w.Frame(kStep);
        ++frames;
    }
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(running->numFrom, 1000);
    EXPECT_EQ(label->GetText(), "1000") << "the last step lands on the target";
    EXPECT_EQ(completed, 1);
}

TEST_F(NumberRunningTest, AStepThatTruncatesToZeroCountsByOne) {
    running->startRun(10, 0, 10, {});
    // -10 over 500 frames is -0.02, which truncates to 0 and would never arrive. The step becomes
    // one whole unit towards the target, so this run takes 10 frames, not 10 seconds.
    EXPECT_EQ(running->stepPerFrame, -1);
    w.Frame(kStep);
    EXPECT_EQ(label->GetText(), "9");
    w.Frames(20, kStep);
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_FALSE(running->isRunning);
}

TEST_F(NumberRunningTest, EqualEndsCompleteAtOnceAndOnlyOnce) {
    int completed = 0;
    running->startRun(7, 7, 1, [&] { ++completed; });
    // The callback has run before startRun returns; the text follows on the next frame.
    EXPECT_EQ(completed, 1);
    w.Frame(kStep);
    EXPECT_EQ(label->GetText(), "7");
    EXPECT_FALSE(running->isRunning);
    EXPECT_EQ(completed, 1);
}

TEST_F(NumberRunningTest, ANoTimeRunJumpsInOneStep) {
    running->startRun(0, 5000, 0, {});
    // With no duration to divide by, the step is the whole distance.
    EXPECT_EQ(running->stepPerFrame, 5000);
    w.Frames(2, kStep);
    EXPECT_EQ(label->GetText(), "5000");
}

TEST_F(NumberRunningTest, PrefixSuffixAndTheTwoNumberFormats) {
    running->setPrefix("+");
    running->setSuffic(" pts");
    running->isDotFormat = true;
    // Equal ends show the number at once, without counting up to it.
    running->startRun(1234567, 1234567, 1, {});
    w.Frame(kStep);
    EXPECT_EQ(label->GetText(), "+1,234,567 pts");

    const std::pair<double, const char*> plain[] = {
        {1234567, "1234567"}, {12.5, "12.5"}, {-3, "-3"}, {0, "0"}, {1e15, "1e+15"}};
    running->isDotFormat = false;
    for (const auto& [value, text] : plain)
        EXPECT_EQ(running->FormatNumber(value), text);
}

}  // namespace
}  // namespace br
