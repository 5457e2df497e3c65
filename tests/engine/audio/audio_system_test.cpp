/*
 * Checks which output an AudioSystem settles on and what then drives its mixer's clock. Running
 * silent, whether by choice or because no device opened, the clock follows Update(); with a
 * device, the callback drives it. The outcome is logged as the system is constructed, so each
 * capture is opened first.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio_test_clips.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"

namespace eng::testing {
namespace {

TEST(AudioSystem, SilentOutputRunsOnTheFrameClockAndSaysSoOnce) {
    LogCapture capture;
    AudioSettings settings;
    settings.output = AudioOutput::Silent;
    settings.loading = ClipLoading::Deterministic;
    AudioSystem audio(settings);
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_EQ(capture.Count("Audio :: "), 1);
    EXPECT_TRUE(capture.Contains("Audio :: running silent"));

    AudioSource source(audio.GetMixer());
    source.SetClip(ConstantClip(kRate, 0.1f));
    source.Play();
    // Thirty steps of 1/60 s add up to 0.5 s. 1/60 is not exact in binary, which EXPECT_DOUBLE_EQ
    // allows for with its tolerance of a few last bits.
    for (int i = 0; i < 30; ++i)
        audio.Update(1.0 / 60);
    EXPECT_DOUBLE_EQ(audio.GetMixer().Time(), 0.5);
    EXPECT_DOUBLE_EQ(source.Time(), 0.5);
}

TEST(AudioSystem, ADeviceThatDoesNotOpenFallsBackToSilent) {
    LogCapture capture;
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // SDL reads the driver name when its audio starts, so the variable must be set before this
        // constructor runs.
        AudioSystem audio;
        EXPECT_TRUE(audio.IsSilent());
        audio.Update(0.25);
        EXPECT_DOUBLE_EQ(audio.GetMixer().Time(), 0.25);
    }
    ::unsetenv("SDL_AUDIODRIVER");
    // Counted after the system is gone, so neither Update() nor the destructor may add a second
    // line.
    EXPECT_EQ(capture.Count("Audio :: "), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Audio :: no device, running silent"));
}

TEST(AudioSystem, ADeviceThatOpensDrivesTheMixerFromItsCallback) {
    LogCapture capture;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        AudioSystem audio;
        ::unsetenv("SDL_AUDIODRIVER");
        // Holds for both outcomes, device or fallback, so it can come before the skip.
        EXPECT_EQ(capture.Count("Audio :: "), 1);
        if (audio.IsSilent()) GTEST_SKIP() << "SDL's dummy audio driver is not available here";
        EXPECT_TRUE(capture.Contains("Audio :: device :: dummy"));
        AudioSource source(audio.GetMixer());
        source.SetClip(ConstantClip(kRate, 0.1f));
        source.Play();
        // Silent advance is refused while the device drives the mixer.
        audio.GetMixer().AdvanceSilent(10.0);
        // Not compared with zero, because the callback may already have moved the clock a little.
        EXPECT_LT(audio.GetMixer().Time(), 10.0);
        EXPECT_TRUE(capture.Contains("a device is open"));
    }
}

}  // namespace
}  // namespace eng::testing
