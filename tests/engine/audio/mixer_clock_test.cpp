#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "audio_test_clips.hpp"
#include "engine/audio/audio_source.hpp"

namespace eng::testing {
namespace {

constexpr double kSongSeconds = 180.0;
constexpr double kClipSeconds = 10.0;
constexpr double kTolerance = 0.001;  // one millisecond

// Distance between two positions on a looping clip.
double LoopDistance(double a, double b) {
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
        const double elapsed = i * frame;
        worstMixer = std::max(worstMixer, std::fabs(mixer.SmoothedTime() - elapsed));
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
    std::uniform_real_distribution<double> lateness(0.0, 0.0004);
    const double bufferSeconds = 512.0 / kRate;
    std::int64_t buffers = 0;
    double nextCallback = lateness(random);
    double lastMixer = 0.0, lastSource = 0.0;
    double worstMixer = 0.0, worstSource = 0.0;
    for (int i = 1; i <= static_cast<int>(kSongSeconds * 60); ++i) {
        const double now = i / 60.0;
        while (nextCallback <= now) {
            timer.now = nextCallback;
            RenderFrames(mixer, 512);
            ++buffers;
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

INSTANTIATE_TEST_SUITE_P(Pitches, SongClock, ::testing::Values(1.0f, 1.5f));

}  // namespace
}  // namespace eng::testing
