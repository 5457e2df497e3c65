#include "engine/audio/audio_clock_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

constexpr double kRate = 48000;
constexpr int kBuffer = 512;

// A device that asks for `burst` buffers at a time, one buffer before it reaches the first of
// them, running `ppm` fast or slow, every `lateEvery`th request 4 ms late. The fitted line must
// stay on the first buffer's start of each request, at the device's own rate.
void ExpectFollows(int burst, int lateEvery, double ppm) {
    AudioClockFit fit(kRate);
    const double deviceRate = kRate * (1 + ppm * 1e-6);
    double worst = 0;
    std::int64_t mixed = 0;
    for (int r = 0; r < 2000; ++r) {
        const double onTime = static_cast<double>(r * burst * kBuffer) / deviceRate;
        const double at = onTime + (lateEvery > 0 && r % lateEvery == 3 ? 0.004 : 0.0);
        for (int b = 0; b < burst; ++b) {
            fit.Observe(at, mixed);
            mixed += kBuffer;
        }
        if (onTime > 2.0) {
            const double truth = onTime * deviceRate;
            worst = std::fmax(worst, std::fabs(fit.Line().FramesAt(onTime) - truth));
        }
    }
    EXPECT_LT(worst / kRate, 0.0005) << "bursts of " << burst << ", " << ppm << " ppm";
    EXPECT_NEAR(fit.Line().rate, deviceRate, 1.0);
}

TEST(AudioClockFitTest, FollowsEvenLateAndBurstyCallbacksAndADeviceRunningFastOrSlow) {
    ExpectFollows(1, 0, 0);
    ExpectFollows(1, 7, 0);
    ExpectFollows(2, 0, 0);
    ExpectFollows(4, 5, 0);
    ExpectFollows(2, 7, 200);
    ExpectFollows(4, 7, -200);
}

TEST(AudioClockFitTest, TheFirstCallbackGivesALineAtTheNominalRate) {
    AudioClockFit fit(kRate);
    EXPECT_FALSE(fit.Line().valid);
    fit.Observe(10.0, 4096);
    ASSERT_TRUE(fit.Line().valid);
    EXPECT_DOUBLE_EQ(fit.Line().FramesAt(10.5), 4096 + 0.5 * kRate);
}

}  // namespace
}  // namespace eng
