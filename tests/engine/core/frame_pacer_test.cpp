#include "engine/core/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Runs `frames` frames of a loop whose work takes `work` seconds and whose present waits for the
// next vblank when `vsync` is on; each sleep oversleeps by `oversleep`. Returns the time taken
// and the seconds slept.
struct LoopRun {
    double elapsed = 0;
    double slept = 0;
};
LoopRun RunLoop(int frames, double work, bool vsync, double oversleep) {
    FramePacer pacer(kPeriod);
    double now = 0;
    LoopRun run;
    for (int i = 0; i < frames; ++i) {
        now += work;
        if (vsync) now = (static_cast<long>(now / kPeriod) + 1) * kPeriod;
        const double sleep = pacer.SleepAfterFrame(now);
        if (sleep > 0) {
            now += sleep + oversleep;
            run.slept += sleep + oversleep;
        }
    }
    run.elapsed = now;
    return run;
}

TEST(FramePacerTest, WithoutVsyncTheLoopSleepsToTheDisplaysRateAndKeepsItDespiteOversleeping) {
    for (double oversleep : {0.0, 0.0002, 0.002}) {
        const LoopRun run = RunLoop(600, 0.002, false, oversleep);
        EXPECT_NEAR(run.elapsed, 600 * kPeriod, 2 * kPeriod) << oversleep;
        EXPECT_GT(run.slept, 0.8 * run.elapsed) << oversleep;
    }
}

TEST(FramePacerTest, WithVsyncThePresentPacesAndThePacerAddsNoFrames) {
    const LoopRun run = RunLoop(600, 0.004, true, 0.0001);
    EXPECT_NEAR(run.elapsed, 600 * kPeriod, 2 * kPeriod);
}

TEST(FramePacerTest, ASlowFrameIsNotMadeUpByRushingTheNextOnes) {
    FramePacer pacer(kPeriod);
    EXPECT_EQ(pacer.SleepAfterFrame(0.0), 0.0);
    EXPECT_EQ(pacer.SleepAfterFrame(0.5), 0.0);  // a long stall
    EXPECT_NEAR(pacer.SleepAfterFrame(0.502), kPeriod - 0.002, 1e-9);
}

TEST(FramePacerTest, AnUnknownRefreshRateMeansSixtyHertz) {
    EXPECT_DOUBLE_EQ(RefreshPeriod(0), kPeriod);
    EXPECT_DOUBLE_EQ(RefreshPeriod(144), 1.0 / 144);
}

}  // namespace
}  // namespace eng
