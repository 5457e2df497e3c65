/*
 * Drives a mixer and one source through simulated time and checks the clocks that a game would
 * read from them. A ManualTimer stands in for real time, so minutes of playback run without
 * waiting. The tests feed the mixer in two ways: AdvanceSilent moves it by frame lengths with no
 * device, while RenderFrames plays the part of a device callback taking 512 frames. After either,
 * Update runs before the smoothed and heard times are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "audio_test_clips.hpp"
#include "engine/audio/audio_source.hpp"

namespace eng::testing {
namespace {

// With 180 seconds over a 10 second clip, the loop wraps about 18 times at pitch 1 and 27 times at
// pitch 1.5, so an error made at each wrap would add up and show.
constexpr double kSongSeconds = 180.0;
constexpr double kClipSeconds = 10.0;
constexpr double kTolerance = 0.001;  // one millisecond

// Distance between two positions on a looping clip.
double LoopDistance(double a, double b) {
    // The second position may be unwrapped: 0.1 against 30.0 differs by 29.9, which fmod reduces
    // to 9.9, and the shorter way round the loop is 0.1.
    const double d = std::fmod(std::fabs(a - b), kClipSeconds);
    return std::min(d, kClipSeconds - d);
}

class SongClock : public ::testing::TestWithParam<float> {};

TEST_P(SongClock, SilentMixerFollowsTheFrameClockForThreeMinutes) {
    const float pitch = GetParam();
    ManualTimer timer;
    Mixer mixer(TestMixerSettings(timer));
    AudioSource source(mixer);
    source.SetClip(ConstantClip(static_cast<std::int64_t>(kClipSeconds * kRate), 0.0f));
    source.SetLoopMode(LoopMode::Loop);
    source.SetPitch(pitch);
    source.Play();

    // A frame length that is no whole number of samples, so the fractions must carry.
    const double frame = 1.0 / 144.0;
    const int frames = static_cast<int>(kSongSeconds / frame);
    double worstMixer = 0.0, worstSource = 0.0;
    for (int i = 1; i <= frames; ++i) {
        mixer.AdvanceSilent(frame);
        mixer.Update();
        // Multiplied out rather than summed, so the reference gathers no rounding error of its
        // own.
        const double elapsed = i * frame;
        worstMixer = std::max(worstMixer, std::fabs(mixer.SmoothedTime() - elapsed));
        // Measured against the mixer's own time instead of elapsed, so the fraction of a sample
        // still waiting in the mixer does not count against the source.
        worstSource =
            std::max(worstSource, LoopDistance(source.SmoothedTime(), pitch * mixer.Time()));
        ASSERT_DOUBLE_EQ(source.SmoothedTime(), source.Time());
    }
    EXPECT_LE(worstMixer, 1.0 / kRate + 1e-9);  // the carried fraction
    EXPECT_LE(worstSource, 1e-6);
}

TEST_P(SongClock, DeviceClockIsSmoothedBetweenCallbacksAndNeverGoesBack) {
    const float pitch = GetParam();
    ManualTimer timer;
    Mixer mixer(TestMixerSettings(timer));
    AudioSource source(mixer);
    source.SetClip(ConstantClip(static_cast<std::int64_t>(kClipSeconds * kRate), 0.0f));
    source.SetLoopMode(LoopMode::Loop);
    source.SetPitch(pitch);
    source.Play();

    // The device takes buffers at exactly its rate; each callback comes up to 0.4 ms late.
    std::mt19937 random(7);
    // The generator has a fixed seed, so a failing run can be repeated with the same lateness
    // values.
    std::uniform_real_distribution<double> lateness(0.0, 0.0004);
    const double bufferSeconds = 512.0 / kRate;
    std::int64_t buffers = 0;
    double nextCallback = lateness(random);
    double lastMixer = 0.0, lastSource = 0.0;
    double worstMixer = 0.0, worstSource = 0.0;
    for (int i = 1; i <= static_cast<int>(kSongSeconds * 60); ++i) {
        const double now = i / 60.0;
        // Delivers the callbacks that came due since the last frame, each with the timer set to
        // its own moment; the timer moves on to the frame's time only afterwards.
        while (nextCallback <= now) {
            timer.now = nextCallback;
            RenderFrames(mixer, 512);
            ++buffers;
            // Counted from the number of buffers, so one callback's lateness never shifts the
            // later ones.
            nextCallback = static_cast<double>(buffers) * bufferSeconds + lateness(random);
        }
        timer.now = now;
        mixer.Update();
        const double heard = mixer.SmoothedTime();
        const double position = source.SmoothedTime();
        worstMixer = std::max(worstMixer, std::fabs(heard - now));
        worstSource = std::max(worstSource, LoopDistance(position, pitch * now));
        ASSERT_GE(heard, lastMixer);
        // Backwards only where the loop wraps.
        ASSERT_TRUE(position >= lastSource || lastSource - position > kClipSeconds / 2)
            << "at " << now << ": " << lastSource << " -> " << position;
        lastMixer = heard;
        lastSource = position;
    }
    EXPECT_LT(worstMixer, kTolerance);
    EXPECT_LT(worstSource, kTolerance);
}

TEST_P(SongClock, TheHeardTimeIsTheDevicePositionLessItsOutputLatency) {
    const float pitch = GetParam();
    ManualTimer timer;
    Mixer mixer(TestMixerSettings(timer));
    AudioSource source(mixer);
    // Short and not looped: at pitch 1 it ends after 2 seconds, well within the 4 seconds that the
    // 240 frames cover.
    const double clipSeconds = 2.0;
    source.SetClip(ConstantClip(static_cast<std::int64_t>(clipSeconds * kRate), 0.0f));
    source.SetPitch(pitch);
    source.Play();

    // Two buffers: the one the device plays and one more the sound system holds.
    const double latency = 2.0 * 512.0 / kRate;
    const double bufferSeconds = 512.0 / kRate;
    std::int64_t buffers = 0;
    bool checked = false;
    for (int i = 1; i <= 240; ++i) {
        const double now = i / 60.0;
        while (static_cast<double>(buffers) * bufferSeconds <= now) {
            timer.now = static_cast<double>(buffers) * bufferSeconds;
            RenderFrames(mixer, 512);
            ++buffers;
        }
        timer.now = now;
        mixer.Update();
        ASSERT_DOUBLE_EQ(mixer.OutputLatency(), latency);
        const double smoothed = source.SmoothedTime();
        // Below the lower bound the difference would be negative, and near the end the position
        // stops while the heard time still catches up, so the plain subtraction is compared only
        // in between. Latency is in output seconds, hence the factor of pitch to get clip seconds.
        if (smoothed > pitch * latency && smoothed < clipSeconds - 0.1) {
            ASSERT_NEAR(source.HeardTime(), smoothed - pitch * latency, 1e-9) << "at " << now;
            checked = true;
        }
    }
    // Fails if no frame fell inside the window, which would leave the comparison above untested.
    EXPECT_TRUE(checked);
    // Played out: the clock holds at the clip's end, so that a song read from it ends.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.HeardTime(), clipSeconds);
}

TEST(SongClockSilent, TheHeardTimeOfASilentMixerIsItsPosition) {
    ManualTimer timer;
    Mixer mixer(TestMixerSettings(timer));
    AudioSource source(mixer);
    // One second of clip against half a second of frames, so the source is still playing at each
    // check.
    source.SetClip(ConstantClip(kRate, 0.0f));
    source.Play();
    for (int i = 1; i <= 30; ++i) {
        mixer.AdvanceSilent(1.0 / 60.0);
        mixer.Update();
        ASSERT_EQ(mixer.OutputLatency(), 0.0);
        ASSERT_DOUBLE_EQ(source.HeardTime(), source.Time());
    }
}

// At 1.5 a clock that leaves out the pitch drifts at once, and both values are exact in a float,
// so widening them to double adds no error.
INSTANTIATE_TEST_SUITE_P(Pitches, SongClock, ::testing::Values(1.0f, 1.5f));

}  // namespace
}  // namespace eng::testing
