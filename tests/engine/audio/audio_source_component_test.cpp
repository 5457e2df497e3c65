/*
 * Checks audio sources reached through a world object's component, cancelling a scheduled stop,
 * and loading clips through Resources. The component attaches to the AudioSystem that is running
 * when it is added, so the system is built first; with none running it warns and its source has no
 * mixer. Systems are local to their tests, which lets the test without one rely on there being
 * none. With the silent output, time moves only by the seconds passed to audio.Update(), so
 * positions can be compared exactly.
 */
#include "engine/audio/audio_source_component.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <thread>

#include "audio_files.hpp"
#include "audio_test_clips.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace eng::testing {
namespace {

// No device and no background decoding, so results do not depend on the machine or on thread
// timing.
AudioSettings Silent() {
    AudioSettings settings;
    settings.output = AudioOutput::Silent;
    settings.loading = ClipLoading::Deterministic;
    return settings;
}

TEST(AudioSourceComponent, PlaysOnTheRunningAudioSystemInItsGroup) {
    AudioSystem audio(Silent());
    World world;
    // The argument 3 ends up as the source's mixer group, checked below.
    auto* component = world.CreateObject("speaker")->AddComponent<AudioSourceComponent>(3);
    AudioSource& source = component->Source();
    EXPECT_EQ(source.GetMixer(), &audio.GetMixer());
    EXPECT_EQ(source.Group(), 3);
    source.SetClip(ConstantClip(kRate, 0.1f));
    source.Play();
    audio.Update(0.25);
    EXPECT_DOUBLE_EQ(source.Time(), 0.25);
}

TEST(AudioSourceComponent, WithoutAnAudioSystemItIsSilentAndHarmless) {
    // A system still alive here would give the component a mixer and make the rest of the test
    // meaningless.
    ASSERT_EQ(AudioSystem::Current(), nullptr);
    World world;
    // Opened before the component is added, because that is when the warning is logged.
    LogCapture log;
    auto* component = world.CreateObject("speaker")->AddComponent<AudioSourceComponent>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no audio system"));
    AudioSource& source = component->Source();
    EXPECT_EQ(source.GetMixer(), nullptr);
    // None of these calls has a mixer to act on. They must simply return and leave no trace: even
    // after SetTime(0.5) the position reads 0.0.
    source.SetClip(ConstantClip(kRate, 0.1f));
    source.Play();
    source.SetTime(0.5);
    source.PlayOneShot(ClickClip(1.0f));
    source.StopScheduled(1.0);
    source.CancelScheduledStop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
}

TEST(AudioSourceComponent, ACancelledScheduledStopNeverComes) {
    AudioSystem audio(Silent());
    AudioSource source(audio.GetMixer());
    // Two seconds long, so the clip cannot run out by itself before the check at 0.75 s.
    source.SetClip(ConstantClip(2 * kRate, 0.1f));
    source.Play();
    source.StopScheduled(0.5);
    audio.Update(0.25);
    source.CancelScheduledStop();
    // Moves the clock from 0.25 to 0.75, across the stop that was set for 0.5. Had it survived the
    // cancel, the source would no longer be playing.
    audio.Update(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.75);
}

TEST(AudioClipResources, ClipsLoadByPathWithoutExtensionWhileAnAudioSystemRuns) {
    TempAudioFolder root;
    std::filesystem::create_directories(root / "Audio");
    ASSERT_TRUE(
        WriteSine(root / "Audio/tap.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 24000, 1, 0.5}));
    ASSERT_TRUE(
        WriteSine(root / "Audio/theme.flac", {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2, 1.0}));
    // The roots are static state shared with other tests, so they are copied here to be put back
    // at the end.
    const auto previousRoots = Resources::Roots();
    Resources::SetRoots({root / ""});
    {
        AudioSystem audio(Silent());
        const auto tap = Resources::Load<AudioClip>("Audio/tap");
        ASSERT_NE(tap, nullptr);
        EXPECT_EQ(tap->SampleRate(), 24000) << "kept at the file's own rate";
        EXPECT_NEAR(tap->Length(), 0.5, 1e-3);
        ASSERT_NE(Resources::Load<AudioClip>("Audio/theme"), nullptr);
        EXPECT_EQ(Resources::TryLoad<AudioClip>("Audio/none"), nullptr);

        // In the background: decoded on a worker, completed by a poll on this thread.
        Resources::ClearCache();
        // The cache has just been cleared, so the theme loaded earlier cannot answer this request
        // and it has to be decoded anew.
        auto request = Resources::LoadAsync<AudioClip>("Audio/theme");
        // Completion needs Poll() on this thread, so waiting alone would never finish. The loop
        // gives up after 2000 turns, at least two seconds.
        for (int i = 0; i < 2000 && !request->IsDone(); ++i) {
            Resources::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(request->IsDone());
        EXPECT_NE(request->Asset(), nullptr);
    }
    Resources::SetRoots(previousRoots);
}

}  // namespace
}  // namespace eng::testing
