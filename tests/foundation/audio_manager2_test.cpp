/*
 * Drives the music, effect and voice manager in an AudioWorld, where time moves only when a test
 * steps it, so fades, loop ranges and stops can be checked to the frame. The fixture first
 * installs preferences in memory and generated clips, then builds the world, and the tests reach
 * the manager through its static Instance. Results are read from the audio sources, the stored
 * values, the log or the mixed output. The last test instead runs two worlds in turn over one
 * preferences file, to see what outlives a restart.
 */
#include "foundation/audio_manager2.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "foundation/memory_prefs_scope.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "platform/sqlite_preferences.hpp"
#include "support/audio_world.hpp"

namespace br {
namespace {

using testing::AudioWorld;
using testing::ConstantClip;
constexpr float kVolumeTolerance = 1e-6f;
// Far shorter than one sample, so times compared with it must agree to the sample.
constexpr double kTimeTolerance = 1e-9;

// The built-in "Audio/" clips the manager plays by name, written into an asset root of the test.
class AudioAssets {
public:
    // The old roots are copied before the body replaces them, so the destructor can put them back.
    AudioAssets() : previousRoots_(eng::Resources::Roots()) {
        std::filesystem::create_directories(folder_ / "Audio");
        // The lengths matter to the pool test: after 0.2 s "click" is over and "long" still plays,
        // and after 2.5 s more both are done.
        for (auto [name, seconds] : {std::pair{"click", 0.1}, {"long", 2.0}, {"menu", 3.0}})
            EXPECT_TRUE(eng::testing::WriteSine(
                folder_ / (std::string("Audio/") + name + ".wav"),
                {SF_FORMAT_WAV | SF_FORMAT_PCM_16, AudioWorld::kRate, 1, seconds}));
        eng::Resources::SetRoots({folder_ / ""});
    }
    // The roots are static state shared by the whole process; left in place, they would point
    // later tests at this folder.
    ~AudioAssets() { eng::Resources::SetRoots(previousRoots_); }

private:
    eng::testing::TempAudioFolder folder_;
    std::vector<std::filesystem::path> previousRoots_;
};

class AudioManager2Test : public ::testing::Test {
protected:
    AudioManager2& Manager() { return *AudioManager2::Instance(); }
    // One source carries the music throughout: a cross-fade swaps the clip on it, so this call
    // stays valid before and after a fade.
    eng::AudioSource& Music() { return Manager().bgmSource->Source(); }

    // The order counts: preferences and clips are in place before the world starts, and they go
    // only after it has been torn down.
    testing::MemoryPrefsScope prefs_;
    AudioAssets assets_;
    AudioWorld audio_;
};

TEST_F(AudioManager2Test, WithNoStoredKeysMusicPlaysAtDefaultVolumeAndLoops) {
    // With false the music starts at once at full stored volume, without a fade.
    Manager().PlayBGMusic(ConstantClip(1.0), false);
    EXPECT_NEAR(Music().Volume(), 0.3f, kVolumeTolerance);
    EXPECT_EQ(Music().GetLoopMode(), eng::LoopMode::Loop);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Group(), MixerGroup(AudioGroup::Music));

    // A negative volume asks for the stored one, here the default of 0.5.
    Manager().PlaySFX("click", "", -1.0f);
    Manager().PlayVoiceClip("click");
    // The pools start empty, and the first sound creates the first source.
    ASSERT_EQ(Manager().audioSourcesSFX.size(), 1u);
    ASSERT_EQ(Manager().audioSourcesVoices.size(), 1u);
    EXPECT_NEAR(Manager().audioSourcesSFX[0]->Source().Volume(), 0.5f, kVolumeTolerance);
    EXPECT_NEAR(Manager().audioSourcesVoices[0]->Source().Volume(), 0.5f, kVolumeTolerance);
    EXPECT_FALSE(Manager().IsMute());
}

TEST_F(AudioManager2Test, ASecondManagerRemovesItselfAndTheFirstKeepsItsVolumes) {
    AudioManager2& first = Manager();
    first.ChangeBGMusicVolume(0.8f);
    auto* second = audio_.World().CreateObject("later")->AddComponent<AudioManager2>();
    // The surplus manager is gone only after a step, not as soon as it is added.
    audio_.Step();
    EXPECT_EQ(AudioManager2::Instance(), &first);
    EXPECT_EQ(audio_.World().FindObjectsOfType<AudioManager2>().size(), 1u);
    // The pointer is compared but never followed, since its component has been removed by now.
    EXPECT_NE(second, &first);
    EXPECT_NEAR(first.bgmSource->Source().Volume(), 0.8f, kVolumeTolerance);
}

TEST_F(AudioManager2Test, PoolsGrowToTheirLimitThenReuseTheFirstSource) {
    // One row for each pool. The play function and the pointers to members let the same steps
    // check both, and a lambda without captures converts to the plain function pointer.
    struct Pool {
        const char* kind;
        void (*play)(AudioManager2&, const char*);
        std::vector<eng::Ref<eng::AudioSourceComponent>> AudioManager2::*sources;
        int AudioManager2::*max;
    };
    const Pool pools[] = {
        {"effects", [](AudioManager2& m, const char* n) { m.PlaySFX(n, "", -1.0f); },
         &AudioManager2::audioSourcesSFX, &AudioManager2::maxSfxSources},
        {"voices", [](AudioManager2& m, const char* n) { m.PlayVoiceClip(n); },
         &AudioManager2::audioSourcesVoices, &AudioManager2::maxVoiceSources},
    };
    for (const Pool& pool : pools) {
        SCOPED_TRACE(pool.kind);
        AudioManager2& m = Manager();
        auto& sources = m.*pool.sources;
        EXPECT_EQ(m.*pool.max, 6);
        // No step is taken between the calls, so each earlier sound is still playing and each call
        // has to add a source.
        for (int i = 0; i < 6; ++i)
            pool.play(m, "long");
        ASSERT_EQ(sources.size(), 6u) << "a playing source is never taken while the pool may grow";
        audio_.Step();

        // A seventh sound while all six play: the first source is stopped and plays it.
        pool.play(m, "click");
        ASSERT_EQ(sources.size(), 6u);
        audio_.Step(12);  // 0.2 s: the click is over, the long sounds are not
        // Had the click gone anywhere else, this source would still be playing its 2 s clip.
        EXPECT_FALSE(sources[0]->Source().IsPlaying()) << "its long sound was stopped";
        EXPECT_TRUE(sources[1]->Source().IsPlaying());

        // A finished source is reused before any other.
        pool.play(m, "click");
        EXPECT_EQ(sources.size(), 6u);
        // Source 0 is the only idle one here; the other five are 0.2 s into their long sounds.
        EXPECT_TRUE(sources[0]->Source().IsPlaying());
        // 150 frames are 2.5 s, longer than the longest sound in the pool.
        audio_.Step(150);  // everything has finished
        for (int i = 0; i < 3; ++i)
            pool.play(m, "click");
        EXPECT_EQ(sources.size(), 6u);
    }
}

TEST_F(AudioManager2Test, ALowerLimitStopsThePoolGrowing) {
    // The limits are set while the pools are empty, so this covers growth only and not what
    // happens to sources above a new limit.
    Manager().SetAudioSourceSFXMax(2);
    Manager().SetAudioSourceVoiceMax(1);
    for (int i = 0; i < 4; ++i) {
        Manager().PlaySFX("long", "", -1.0f);
        Manager().PlayVoiceClip("long");
    }
    EXPECT_EQ(Manager().audioSourcesSFX.size(), 2u);
    EXPECT_EQ(Manager().audioSourcesVoices.size(), 1u);
}

TEST_F(AudioManager2Test, AnEffectVolumeAboveZeroReplacesTheStoredOne) {
    // Switching effects off makes their stored volume 0, yet the explicit 0.1 below is still
    // heard.
    Manager().EffectOn(false);
    Manager().PlaySFX("click", "", 0.1f);
    EXPECT_NEAR(Manager().audioSourcesSFX[0]->Source().Volume(), 0.1f, kVolumeTolerance);
    // Lets the click end, so that the next call reuses source 0 and the check can read it again.
    audio_.Step(12);
    Manager().PlaySFX("click", "", -1.0f);
    // Back to the stored 0: the 0.1 held for that one sound and was not written to the store.
    EXPECT_NEAR(Manager().audioSourcesSFX[0]->Source().Volume(), 0.0f, kVolumeTolerance);
    // A folder of the caller's own replaces the category's.
    Manager().PlaySFX("click", "Audio/", 0.7f);
    // Source 0 still plays, at volume 0, so a second source proves that the clip was found; a
    // missing clip adds none.
    EXPECT_EQ(Manager().audioSourcesSFX.size(), 2u) << "the sound found its clip";
}

TEST_F(AudioManager2Test, MissingClipsAreLoggedAndChangeNothing) {
    Manager().PlayBGMusic(ConstantClip(1.0), false);
    // Kept to show afterwards that the failed requests left the music alone.
    const auto playing = Music().Clip();
    eng::LogCapture log;
    Manager().PlaySFX("nothing", "", -1.0f);
    Manager().PlayVoiceClip("no voice");
    Manager().PlaySFX(nullptr);
    // One each for the effect, the voice and the null argument.
    EXPECT_EQ(log.Count("Not found"), 3);
    // The warning names the clip that is missing.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Not found: nothing"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Not found: no voice"));
    Manager().PlayBGMusic("nothing");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Not found BGMusic: nothing"));
    // Half a second is longer than a fade-out of 0.3 s, so a fade begun by the missing music would
    // have silenced or replaced the clip by now.
    audio_.Step(30);
    EXPECT_TRUE(Manager().audioSourcesSFX.empty());
    EXPECT_TRUE(Manager().audioSourcesVoices.empty());
    EXPECT_EQ(Music().Clip(), playing);
    EXPECT_NEAR(Music().Volume(), 0.3f, kVolumeTolerance);
}

TEST_F(AudioManager2Test, PlayingTheClipThatPlaysAlreadyDoesNotRestartIt) {
    const auto clip = ConstantClip(2.0);
    Manager().PlayBGMusic(clip, false);
    audio_.Step(30);
    // Asked for both with and without a fade; neither may touch the music.
    Manager().PlayBGMusic(clip, true);
    Manager().PlayBGMusic(clip, false);
    audio_.Step();
    // 30 frames before the two calls and one after. A restart would leave the time at a single
    // frame.
    EXPECT_NEAR(Music().Time(), 31 * AudioWorld::kFrame, kTimeTolerance);
    EXPECT_NEAR(Music().Volume(), 0.3f, kVolumeTolerance);
}

TEST_F(AudioManager2Test, CrossFadeRunsOnUnscaledTime) {
    const auto first = ConstantClip(2.0, 0.25f, "first");
    Manager().PlayBGMusic(first, false);
    audio_.World().GetTime().timeScale = 0.0;  // the game is paused: fades still run

    // By name alone the change is a cross-fade: 18 frames (0.3 s) down on the old clip, then 18 up
    // on the new one.
    Manager().PlayBGMusic("menu");
    float last = Music().Volume();
    // Covers the first 17 frames. The volume must fall in each of them, and the old clip must stay
    // until the fade is complete.
    for (int frame = 1; frame < 18; ++frame) {
        audio_.Step();
        EXPECT_LT(Music().Volume(), last) << "fading out, frame " << frame;
        last = Music().Volume();
        EXPECT_EQ(Music().Clip(), first);
    }
    audio_.Step();  // 0.3 s: faded out, the new clip starts from 0
    last = Music().Volume();
    // The swap happens at exactly zero, so the change of clip cannot be heard as a jump.
    EXPECT_EQ(last, 0.0f);
    ASSERT_NE(Music().Clip(), first);
    EXPECT_EQ(Music().Clip()->Name(), "menu");
    EXPECT_TRUE(Music().IsPlaying());
    for (int frame = 1; frame < 18; ++frame) {
        audio_.Step();
        EXPECT_GT(Music().Volume(), last) << "fading in, frame " << frame;
        last = Music().Volume();
    }
    audio_.Step();
    EXPECT_NEAR(Music().Volume(), 0.3f, kVolumeTolerance);
    EXPECT_EQ(Music().GetLoopMode(), eng::LoopMode::Loop);

    // A fade to no clip fades out and stops.
    Manager().PlayBGMusic(nullptr, true);
    // 18 frames for the fade and one more for the stop.
    audio_.Step(19);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Manager().GetBgmClip(), nullptr);
}

TEST_F(AudioManager2Test, LoopRangeRepeatsOnTheSampleWhileLooping) {
    Manager().PlayBGMusic(ConstantClip(3.0), false);
    audio_.Step();
    Manager().SetBGMLoop(true, 1.0f, 1.5f);
    EXPECT_TRUE(Manager().GetBgmISLOOP());
    audio_.Step();
    // Setting the range moves the music to its start: it was one frame into the clip and is now
    // one frame past 1.0 s.
    EXPECT_NEAR(Music().Time(), 1.0 + AudioWorld::kFrame, kTimeTolerance);
    for (int frame = 0; frame < 120; ++frame) {
        audio_.Step();
        // The start belongs to the range and the end does not: 1.5 s is already 1.0 s again.
        ASSERT_GE(Music().Time(), 1.0);
        ASSERT_LT(Music().Time(), 1.5);
    }
    // 121 frames after the start of the range: 2.0167 s into it, 0.0167 s into its fifth pass.
    EXPECT_NEAR(Music().Time(), 1.0 + std::fmod(121 * AudioWorld::kFrame, 0.5), 1e-6);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioManager2Test, ASinglePassStopsAtItsEndOnTheMixerClockAndClearsTheClip) {
    Manager().PlayBGMusic(ConstantClip(3.0), false);
    audio_.Step();
    // Without looping the range is played once, from 0.5 s to 1.0 s, and the music then stops.
    Manager().SetBGMLoop(false, 0.5f, 1.0f);
    EXPECT_FALSE(Manager().GetBgmISLOOP());
    const double stopAt = audio_.Mixer().Time() + 0.5;
    // Steps only while the next frame does not pass the stop. The tolerance keeps rounding in the
    // summed time from losing the frame that lands right on it, the 30th.
    while (audio_.Mixer().Time() + AudioWorld::kFrame <= stopAt + kTimeTolerance) {
        audio_.Step();
        ASSERT_TRUE(Music().IsPlaying()) << "at mixer time " << audio_.Mixer().Time();
    }
    EXPECT_NEAR(Music().Time(), 1.0, kTimeTolerance) << "it reached the end of the range";
    // The frame after the end finds the source stopped; one step later the clip has been cleared
    // as well.
    audio_.Step();
    EXPECT_FALSE(Music().IsPlaying());
    audio_.Step();
    EXPECT_EQ(Manager().GetBgmClip(), nullptr);
}

TEST_F(AudioManager2Test, ANewRangeOrNewMusicReplacesTheOldRange) {
    Manager().PlayBGMusic(ConstantClip(3.0), false);
    audio_.Step();
    Manager().SetBGMLoop(false, 0.5f, 1.0f);
    audio_.Step();
    Manager().SetBGMLoop(true, 0.2f, 0.4f);  // the single pass's stop must not come
    // A full second, well past the moment when the single pass, half a second long, would have
    // stopped the music.
    audio_.Step(60);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_LT(Music().Time(), 0.4);

    Manager().PlayBGMusic(ConstantClip(3.0), false);
    audio_.Step(60);
    // The old range would have held the time below 0.4 s.
    EXPECT_NEAR(Music().Time(), 1.0, kTimeTolerance) << "the new music plays past the old range";
}

TEST_F(AudioManager2Test, BadLoopRangesAreRefusedWithTheirMessage) {
    Manager().PlayBGMusic(ConstantClip(1.0), false);
    audio_.Step();
    // `applied` tells whether the range takes effect despite its message. The refused cases come
    // first because an applied range stays in force and would spoil the check of a case after it.
    struct Case {
        float start, end;
        const char* message;
        bool applied;
    };
    const Case cases[] = {
        {1.0f, 1.0f, "Loop end time must be bigger than loop start time", false},
        {0.8f, 0.2f, "Loop end time must be bigger than loop start time", false},
        {-0.5f, 0.5f, "Loop time must be bigger than 0", false},
        {0.5f, 4.0f, "Loop time must be bigger than audio clip length", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        eng::LogCapture log;
        Manager().SetBGMLoop(true, c.start, c.end);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.message));
        // A range in force shows either as a running routine or as a loop end on the source, so
        // both are looked at.
        EXPECT_EQ(Manager().loopRoutine.IsRunning() || Music().LoopEnd() > 0.0, c.applied);
    }
}

TEST_F(AudioManager2Test, MuteSilencesWithoutTouchingTheStoredVolumes) {
    Manager().ChangeBGMusicVolume(0.8f);
    Manager().ChangeSFXVolume(0.6f);
    Manager().ChangeVoiceVolume(0.4f);
    Manager().PlayBGMusic(ConstantClip(2.0), false);
    audio_.Step();
    // Sound must be heard first, or the silence below would prove nothing.
    EXPECT_GT(audio_.Listen(), 0.0f);

    Manager().Mute(true);
    EXPECT_TRUE(Manager().IsMute());
    Manager().PlaySFX("long", "", -1.0f);  // a source made while muted is muted too
    Manager().PlayVoiceClip("long");
    audio_.Step();
    EXPECT_EQ(audio_.Listen(), 0.0f);
    EXPECT_NEAR(Manager().GetMusicVolume(), 0.8f, kVolumeTolerance);
    EXPECT_NEAR(Manager().GetSfxVolume(), 0.6f, kVolumeTolerance);
    EXPECT_NEAR(Manager().GetVoiceVolume(), 0.4f, kVolumeTolerance);
    // Muting twice needs only one unmute, and the second call must not take the silenced state for
    // the volumes to return to.
    Manager().Mute(true);

    Manager().Mute(false);
    EXPECT_FALSE(Manager().IsMute());
    audio_.Step();
    EXPECT_GT(audio_.Listen(), 0.0f);
    EXPECT_NEAR(Music().Volume(), 0.8f, kVolumeTolerance);
    // This source was made while muted, so it never had a volume to go back to; it takes the
    // stored one.
    EXPECT_NEAR(Manager().audioSourcesSFX[0]->Source().Volume(), 0.6f, kVolumeTolerance);
    EXPECT_NEAR(Manager().audioSourcesVoices[0]->Source().Volume(), 0.4f, kVolumeTolerance);
}

TEST_F(AudioManager2Test, SwitchesAndStoredValues) {
    AudioManager2& m = Manager();
    m.ChangeBGMusicVolume(0.8f);
    // Switching on does not bring back the 0.8 set before.
    m.MusicOn(true);
    EXPECT_NEAR(m.GetMusicVolume(), 0.3f, kVolumeTolerance) << "switching on restores the default";
    m.MusicOn(false);
    m.EffectOn(false);
    EXPECT_FALSE(m.IsMute()) << "the voice volume is still 0.5";
    m.ChangeVoiceVolume(0.0f);
    // Being mute is read from the volumes: it holds once music, effects and voices are all 0.
    EXPECT_TRUE(m.IsMute());
    m.EffectOn(true);
    EXPECT_NEAR(m.GetSfxVolume(), 0.5f, kVolumeTolerance);

    m.ChangeMasterVolume(0.25f);
    // The master volume is no factor on top of the three: it overwrites each of them.
    for (float v : {m.GetMusicVolume(), m.GetSfxVolume(), m.GetVoiceVolume()})
        EXPECT_NEAR(v, 0.25f, kVolumeTolerance);
    EXPECT_NEAR(Music().Volume(), 0.25f, kVolumeTolerance);

    m.SetBGMLoop(false);
    EXPECT_EQ(Music().GetLoopMode(), eng::LoopMode::Once);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs_.Prefs().GetFloat(AudioPaths::BgmIsLoopKey, -1.0f), 0.0f);
    prefs_.Prefs().SetFloat(AudioPaths::BgmIsLoopKey, 0.5f);
    EXPECT_FALSE(m.GetBgmISLOOP()) << "only exactly 1 reads as looping";

    // Still 1 after the master volume became 0.25, so the two are separate values.
    EXPECT_EQ(m.GetAllSoundValue(), 1.0f);
    m.SetAllSoundValue(0.4f);
    EXPECT_NEAR(m.GetAllSoundValue(), 0.4f, kVolumeTolerance);
    // Whoever changes a volume has to call Save for it to be kept, as the next test does.
    EXPECT_EQ(prefs_.Prefs().SaveCount(), 0) << "volumes are written without a save";
}

TEST(AudioManager2Store, StoredVolumesSurviveARestartAndMuteLeavesThemAlone) {
    plat::TemporaryDataFolder data;
    const auto file = data.Root() / plat::SqlitePreferences::kFileName;
    {
        // The preferences go in before the world, whose manager reads its volumes from them. The
        // inner block ends the world before they are exchanged again.
        auto previous = plat::InstallPrefs(std::make_unique<plat::SqlitePreferences>(file));
        {
            AudioWorld audio;
            AudioManager2& m = *AudioManager2::Instance();
            m.ChangeBGMusicVolume(0.8f);
            m.ChangeSFXVolume(0.2f);
            m.ChangeVoiceVolume(0.7f);
            m.SetBGMLoop(false);
            // Muted before the save, so volumes silenced in the store would come back as 0 in the
            // second run.
            m.Mute(true);
            ASSERT_TRUE(plat::Prefs().Save());
        }
        // Putting the old preferences back lets go of the first store, so the second one has to
        // read the values from the file.
        plat::InstallPrefs(std::move(previous));
    }
    auto previous = plat::InstallPrefs(std::make_unique<plat::SqlitePreferences>(file));
    {
        AudioWorld audio;
        AudioManager2& m = *AudioManager2::Instance();
        // The music source has its stored volume before anything is played.
        EXPECT_NEAR(m.bgmSource->Source().Volume(), 0.8f, kVolumeTolerance);
        EXPECT_NEAR(m.GetSfxVolume(), 0.2f, kVolumeTolerance);
        EXPECT_NEAR(m.GetVoiceVolume(), 0.7f, kVolumeTolerance);
        EXPECT_FALSE(m.GetBgmISLOOP());
        EXPECT_FALSE(m.IsMute()) << "muting is not stored";
        m.PlaySFX(ConstantClip(0.5));
        EXPECT_NEAR(m.audioSourcesSFX[0]->Source().Volume(), 0.2f, kVolumeTolerance);
    }
    plat::InstallPrefs(std::move(previous));
}

}  // namespace
}  // namespace br
