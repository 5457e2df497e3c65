#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio_test_clips.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"

namespace eng::testing {
namespace {

constexpr float kSampleTolerance = 1e-5f;

class MixerPlayback : public ::testing::Test {
protected:
    ManualTimer timer;
    Mixer mixer{TestMixerSettings(timer)};

    // Renders n frames and returns the left channel.
    std::vector<float> Left(int frames) {
        const std::vector<float> out = RenderFrames(mixer, frames);
        std::vector<float> left(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i)
            left[static_cast<std::size_t>(i)] = out[static_cast<std::size_t>(2 * i)];
        return left;
    }
};

TEST_F(MixerPlayback, TimeMatchesTheClipPositionHeardAtPitchOneAndAHalf) {
    const float scale = 1.0f / 32768.0f;  // exact in 16-bit samples
    AudioSource source(mixer);
    source.SetClip(RampClip(16384, scale));
    source.SetPitch(1.5f);
    source.Play();
    for (int buffer = 0; buffer < 20; ++buffer) {
        const double before = source.Time();
        const std::vector<float> left = Left(512);
        // Each output sample is the ramp read at the clip position it was mixed from.
        EXPECT_NEAR(left[0] / scale, before * kRate, 1e-2) << "buffer " << buffer;
        EXPECT_NEAR(left[511] / scale, before * kRate + 1.5 * 511, 1e-2);
        EXPECT_NEAR(source.Time(), before + 1.5 * 512 / kRate, 1e-9);
    }
}

TEST_F(MixerPlayback, SourcesStartedTogetherStartOnTheSameSample) {
    AudioSource click(mixer), inverted(mixer);
    click.SetClip(ClickClip(1.0f));
    inverted.SetClip(ClickClip(-1.0f));

    // Scheduled for the same mixer time, in the middle of the second buffer.
    const double start = 700.0 / kRate;
    click.PlayScheduled(start);
    inverted.PlayScheduled(start);
    EXPECT_TRUE(click.IsPlaying());
    for (float sample : Left(1024))
        ASSERT_EQ(sample, 0.0f);

    // Started in one batch.
    {
        Mixer::Batch batch(mixer);
        click.Stop();
        inverted.Stop();
        click.Play();
        inverted.Play();
    }
    for (float sample : Left(512))
        ASSERT_EQ(sample, 0.0f);

    // The same schedule alone sounds from exactly its sample, so silence above is cancellation.
    click.Stop();
    inverted.Stop();
    Left(1);
    const double at = mixer.Time() + 300.0 / kRate;
    click.PlayScheduled(at);
    const std::vector<float> alone = Left(512);
    EXPECT_EQ(alone[299], 0.0f);
    EXPECT_EQ(alone[300], kFullScale);
}

TEST_F(MixerPlayback, PauseFreezesTimeResumeGoesOnAndSeekIsExact) {
    AudioSource source(mixer);
    source.SetClip(ConstantClip(5 * kRate, 0.5f));
    source.Play();
    mixer.AdvanceSilent(0.5);
    EXPECT_DOUBLE_EQ(source.Time(), 0.5);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    for (int i = 0; i < 30; ++i) {
        mixer.AdvanceSilent(1.0 / 60);
        EXPECT_DOUBLE_EQ(source.Time(), 0.5);
        EXPECT_DOUBLE_EQ(source.SmoothedTime(), 0.5);
    }
    for (float sample : Left(64))
        ASSERT_EQ(sample, 0.0f);

    source.SetTime(2.25);  // while paused
    EXPECT_DOUBLE_EQ(source.Time(), 2.25);
    source.UnPause();
    mixer.AdvanceSilent(0.25);
    EXPECT_DOUBLE_EQ(source.Time(), 2.5);

    source.SetTime(1.0);  // while playing: exact at once and after the next buffer
    EXPECT_DOUBLE_EQ(source.Time(), 1.0);
    mixer.AdvanceSilent(0.0);
    EXPECT_DOUBLE_EQ(source.Time(), 1.0);
    mixer.AdvanceSilent(0.1);
    EXPECT_NEAR(source.Time(), 1.1, 1e-12);

    source.Stop();
    mixer.AdvanceSilent(0.1);
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    source.SetTime(4.0);  // while stopped: the next Play starts there
    source.Play();
    mixer.AdvanceSilent(0.5);
    EXPECT_DOUBLE_EQ(source.Time(), 4.5);

    // Past the end the clip stops and holds its end, so that a clock read from it sees the end;
    // the next Play starts it again from the beginning.
    const double length = source.Clip()->Length();
    mixer.AdvanceSilent(1.0);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), length);
    EXPECT_DOUBLE_EQ(source.SmoothedTime(), length);
    mixer.AdvanceSilent(1.0);
    EXPECT_DOUBLE_EQ(source.Time(), length) << "a stall after the end keeps the end";
    source.Play();
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    mixer.AdvanceSilent(0.5);
    EXPECT_DOUBLE_EQ(source.Time(), 0.5);
}

TEST_F(MixerPlayback, ScheduledStopLandsOnItsSample) {
    AudioSource source(mixer);
    source.SetClip(ConstantClip(kRate, 1.0f));
    source.Play();
    source.StopScheduled(1000.0 / kRate);
    const std::vector<float> left = Left(1536);
    EXPECT_EQ(left[999], kFullScale);
    EXPECT_EQ(left[1000], 0.0f);
    EXPECT_EQ(left[1535], 0.0f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);

    // A stop time already passed stops at the next buffer.
    source.Play();
    source.StopScheduled(0.0);
    for (float sample : Left(512))
        ASSERT_EQ(sample, 0.0f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MixerPlayback, LoopAndLoopRangeWrap) {
    const float scale = 1.0f / 32768.0f;  // exact in 16-bit samples
    const int frames = 1000;
    AudioSource source(mixer);
    source.SetClip(RampClip(frames, scale));
    source.SetLoopMode(LoopMode::Loop);
    source.Play();

    // Whole clip: frame 1000 of the output reads clip frame 0 again.
    std::vector<float> left = Left(1200);
    EXPECT_NEAR(left[999] / scale, 999.0, 1e-3);
    EXPECT_NEAR(left[1000] / scale, 0.0, 1e-3);
    EXPECT_NEAR(source.Time(), 200.0 / kRate, 1e-12);
    EXPECT_TRUE(source.IsPlaying());

    // A range [400, 600) frames: from 600 back to 400.
    source.SetLoopRange(400.0 / kRate, 600.0 / kRate);
    source.SetTime(550.0 / kRate);
    left = Left(260);
    EXPECT_NEAR(left[49] / scale, 599.0, 1e-3);
    EXPECT_NEAR(left[50] / scale, 400.0, 1e-3);
    EXPECT_NEAR(left[250] / scale, 400.0, 1e-3);
    EXPECT_NEAR(source.Time(), 410.0 / kRate, 1e-12);

    // At a pitch that steps over the loop end, the wrap carries the excess.
    source.SetPitch(1.5f);
    source.SetTime(590.0 / kRate);
    left = Left(8);
    EXPECT_NEAR(left[6] / scale, 599.0, 1e-3);
    EXPECT_NEAR(left[7] / scale, 400.5, 1e-3);

    // Looping off: plays to the clip's end and stops.
    source.SetLoopMode(LoopMode::Once);
    Left(512);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MixerPlayback, OverlappingOneShotsAddUpAndEnd) {
    AudioSource source(mixer);
    source.SetVolume(0.5f);
    auto clip = ConstantClip(256, 0.25f);
    std::weak_ptr<const AudioClip> watch = clip;
    source.PlayOneShot(clip);
    source.PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    std::vector<float> left = Left(128);
    EXPECT_NEAR(left[0], 0.25f * 0.5f * 1.5f, kSampleTolerance);
    source.PlayOneShot(clip);  // a third, half way through the others
    left = Left(200);
    EXPECT_NEAR(left[0], 0.25f * 0.5f * 2.5f, kSampleTolerance);
    EXPECT_NEAR(left[127], 0.25f * 0.5f * 2.5f, kSampleTolerance);
    EXPECT_NEAR(left[128], 0.25f * 0.5f, kSampleTolerance);
    EXPECT_TRUE(source.IsPlaying());
    Left(256);
    EXPECT_FALSE(source.IsPlaying());

    // The mixer lets go of the clip once no one-shot plays it.
    clip.reset();
    mixer.Update();
    EXPECT_TRUE(watch.expired());

    // Stop silences one-shots.
    source.PlayOneShot(ConstantClip(4096, 0.25f));
    Left(16);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    for (float sample : Left(64))
        ASSERT_EQ(sample, 0.0f);
}

TEST_F(MixerPlayback, VolumesMultiplyAndMutingKeepsThem) {
    constexpr int kMusic = 1;
    AudioSource source(mixer, kMusic);
    source.SetClip(ConstantClip(kRate, 1.0f));
    source.SetLoopMode(LoopMode::Loop);
    source.SetVolume(0.5f);
    mixer.SetGroupVolume(kMusic, 0.5f);
    mixer.SetMasterVolume(0.8f);
    source.Play();
    Left(512);  // gains settle (changes ramp over one buffer)
    EXPECT_NEAR(Left(1)[0], 0.2f, kSampleTolerance);

    mixer.MuteGroup(kMusic);
    Left(512);
    EXPECT_EQ(Left(1)[0], 0.0f);
    EXPECT_FLOAT_EQ(mixer.GroupVolume(kMusic), 0.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    mixer.UnmuteGroup(kMusic);
    source.Mute();
    Left(512);
    EXPECT_EQ(Left(1)[0], 0.0f);
    source.Unmute();
    Left(512);
    EXPECT_NEAR(Left(1)[0], 0.2f, kSampleTolerance);
}

TEST_F(MixerPlayback, VolumeChangesRampOverOneBuffer) {
    AudioSource source(mixer);
    source.SetClip(ConstantClip(kRate, 1.0f));
    source.Play();
    Left(512);
    source.SetVolume(0.0f);
    const std::vector<float> left = Left(512);
    EXPECT_NEAR(left[0], kFullScale, kSampleTolerance);
    EXPECT_NEAR(left[256], 0.5f, 0.01f);
    EXPECT_NEAR(left[511], 0.0f, 0.01f);
    for (int i = 1; i < 512; ++i)
        ASSERT_LE(left[static_cast<std::size_t>(i)], left[static_cast<std::size_t>(i - 1)]);
}

TEST_F(MixerPlayback, ReplacedClipIsKeptUntilTheMixerLetsGo) {
    AudioSource source(mixer);
    auto first = ConstantClip(kRate, 0.5f);
    std::weak_ptr<const AudioClip> watch = first;
    source.SetClip(std::move(first));
    source.Play();
    Left(512);
    source.SetClip(ConstantClip(kRate, 0.25f));
    EXPECT_FALSE(source.IsPlaying());
    mixer.Update();
    EXPECT_FALSE(watch.expired());  // the audio side has not applied the change yet
    Left(512);
    mixer.Update();
    EXPECT_TRUE(watch.expired());
}

TEST_F(MixerPlayback, GettersAnswerAtOnceBeforeTheMixerApplies) {
    AudioSource first(mixer), second(mixer);
    first.SetClip(ConstantClip(kRate, 0.5f));
    second.SetClip(ConstantClip(kRate, 0.5f));
    // A pool picks the first source not playing: the second, straight after the first was played.
    first.Play();
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_FALSE(second.IsPlaying());
    first.Pause();
    EXPECT_FALSE(first.IsPlaying());
    first.UnPause();
    EXPECT_TRUE(first.IsPlaying());
    mixer.AdvanceSilent(0.1);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_NEAR(first.Time(), 0.1, 1e-12);
}

TEST_F(MixerPlayback, BadParametersAreIgnoredWithALogLine) {
    LogCapture capture;
    AudioSource source(mixer);
    source.SetPitch(0.0f);
    source.SetPitch(-1.0f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.0f);
    EXPECT_EQ(capture.Count("pitch must be above 0"), 2);
    source.SetGroup(Mixer::kMaxGroups);
    EXPECT_EQ(source.Group(), Mixer::kDefaultGroup);
    source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    // Without a clip nothing plays.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(MixerLimits, SourcesBeyondTheLimitAndSourcesOutlivingTheMixerDoNothing) {
    LogCapture capture;
    ManualTimer timer;
    MixerSettings settings = TestMixerSettings(timer);
    settings.maxSources = 1;
    auto mixer = std::make_unique<Mixer>(settings);
    AudioSource kept(*mixer);
    AudioSource extra(*mixer);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "too many sources"));
    extra.SetClip(ConstantClip(100, 1.0f));
    extra.Play();
    EXPECT_FALSE(extra.IsPlaying());

    kept.SetClip(ConstantClip(100, 1.0f));
    kept.Play();
    mixer.reset();
    EXPECT_FALSE(kept.IsPlaying());
    kept.Play();
    kept.Stop();
}

}  // namespace
}  // namespace eng::testing
