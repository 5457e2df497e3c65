/*
 * Steps a MusicBeatClock and a BeatClock through chosen times and 60 Hz frame loops and checks
 * when Step returns true. LeadingClock builds a clock whose two delays add up to a given lead,
 * MusicTicks and SceneTicks collect its ticks under the music and the scene clock, and
 * ExpectTicksJustAfter compares such a list with the ideal times. For MusicBeatClock, beat k is
 * due at k * 60 / bpm plus the lead.
 */
#include "battle/beat_clock.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace br {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A tick is expected in the first frame after its time; floats are compared within this.
constexpr float kTolerance = 1e-4f;

// A clock with a lead of 0.225 s, as a remote tuning for a device that plays late may set.
MusicBeatClock LeadingClock(float lead = 0.225f) {
    MusicBeatClock clock;
    clock.delayTimePlayMusic = 0.05f;
    // The lead is the sum of both delays, so this one makes up the rest: 0.175 for a lead of
    // 0.225, and -0.05 for a lead of 0.
    clock.delayTimeDefault = lead - 0.05f;
    return clock;
}

// Music times, at 60 frames per second from 0.1 s, of the frames in which the music clock ticks.
std::vector<float> MusicTicks(int bpm, float until, float lead = 0.225f) {
    MusicBeatClock clock = LeadingClock(lead);
    std::vector<float> ticks;
    // The time comes from the frame number, not from a running sum, so rounding errors do not
    // build up.
    for (int frame = 6; frame / 60.0f <= until; ++frame) {
        const float music = frame / 60.0f;
        if (clock.Step(bpm, music, true, 100.0f)) ticks.push_back(music);
    }
    return ticks;
}

// Scene times of the ticks before the music has started.
std::vector<float> SceneTicks(int bpm, float until) {
    MusicBeatClock clock = LeadingClock();
    std::vector<float> ticks;
    for (int frame = 0; frame / 60.0f <= until; ++frame) {
        const float scene = frame / 60.0f;
        if (clock.Step(bpm, 0.0f, false, scene)) ticks.push_back(scene);
    }
    return ticks;
}

// A failed ASSERT leaves only this helper and the calling test goes on. Without the size check the
// loop could read past the end of ticks.
void ExpectTicksJustAfter(const std::vector<float>& ticks, const std::vector<float>& times) {
    ASSERT_EQ(ticks.size(), times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_GT(ticks[i], times[i] - kTolerance) << "tick " << i;
        EXPECT_LE(ticks[i], times[i] + kFrame + kTolerance) << "tick " << i;
    }
}

TEST(MusicBeatClock, TicksTheLeadAfterEachBeatOfTheMusic) {
    ExpectTicksJustAfter(MusicTicks(120, 2.0f), {0.225f, 0.725f, 1.225f, 1.725f});
    ExpectTicksJustAfter(MusicTicks(100, 2.0f), {0.225f, 0.825f, 1.425f});
}

TEST(MusicBeatClock, BeforeTheMusicTheSceneClockRulesWithTheSameLead) {
    ExpectTicksJustAfter(SceneTicks(120, 1.3f), {0.225f, 0.725f, 1.225f});
    ExpectTicksJustAfter(SceneTicks(100, 1.5f), {0.225f, 0.825f, 1.425f});
}

TEST(MusicBeatClock, ABeatShorterThanTheLeadTicksEverySecondBeat) {
    // At 300 a beat lasts 0.2 s. The tick at 0.225 is already past beat 1, so the next index is 2,
    // due at 0.4 + 0.225 = 0.625.
    ExpectTicksJustAfter(MusicTicks(300, 1.3f), {0.225f, 0.625f, 1.025f});
    ExpectTicksJustAfter(SceneTicks(300, 1.3f), {0.225f, 0.625f, 1.025f});
}

TEST(MusicBeatClock, WithoutALeadTheTicksFallOnTheBeats) {
    // The song clock is the position heard, so the desktop's clock has no lead of its own.
    const MusicBeatClock plain;
    EXPECT_EQ(plain.delayTimePlayMusic + plain.delayTimeDefault, 0.0f);
    ExpectTicksJustAfter(MusicTicks(120, 2.0f, 0.0f), {0.1f, 0.5f, 1.0f, 1.5f});
    ExpectTicksJustAfter(MusicTicks(150, 1.3f, 0.0f), {0.1f, 0.4f, 0.8f, 1.2f});
}

TEST(MusicBeatClock, ALongFrameRaisesOneTickAndSkipsTheMissedBeats) {
    MusicBeatClock clock = LeadingClock();
    ASSERT_TRUE(clock.Step(120, 0.3f, true, 0.0f));
    EXPECT_EQ(clock.musicBeatIndex, 1);
    // 1.5 s is beat 3 at 0.5 s a beat, so the index moves to 4, which is due at 2.0 + 0.225 =
    // 2.225 s, between the two steps below.
    ASSERT_TRUE(clock.Step(120, 1.5f, true, 0.0f));
    EXPECT_EQ(clock.musicBeatIndex, 4) << "the beat after the music time";
    EXPECT_FALSE(clock.Step(120, 2.2f, true, 0.0f));
    EXPECT_TRUE(clock.Step(120, 2.24f, true, 0.0f));
}

TEST(MusicBeatClock, TheMusicClockWaitsForTheAudioAndStartsFromBeatZero) {
    MusicBeatClock clock = LeadingClock();
    EXPECT_TRUE(clock.Step(120, 0.0f, false, 3.0f));
    EXPECT_EQ(clock.levelBeatIndex, 7);
    // Music beat 0 would be due from 0.225, but with the flag false the scene clock decides, and
    // its beat 7 waits until 3.725.
    EXPECT_FALSE(clock.Step(120, 0.5f, false, 3.1f)) << "the music clock needs the audio";
    clock.ResetBeats();
    EXPECT_FALSE(clock.Step(120, 0.2f, true, 3.2f));
    EXPECT_TRUE(clock.Step(120, 0.23f, true, 3.2f));
    EXPECT_EQ(clock.musicBeatIndex, 1);
}

TEST(MusicBeatClock, UsesItsTunedDelays) {
    MusicBeatClock clock;
    clock.delayTimePlayMusic = 0.1f;
    clock.delayTimeDefault = 0.2f;
    EXPECT_FALSE(clock.Step(60, 0.29f, true, 0.0f));
    EXPECT_TRUE(clock.Step(60, 0.31f, true, 0.0f));
    // A music time of 0.05 leaves the scene clock in charge even with the flag true. Its beat 0 is
    // still to come, since the music tick above did not advance it.
    EXPECT_FALSE(clock.Step(60, 0.05f, true, 0.29f));
    EXPECT_TRUE(clock.Step(60, 0.05f, true, 0.31f));
}

TEST(BeatClocks, ATempoOfZeroOrLessNeverTicks) {
    for (int bpm : {0, -120}) {
        MusicBeatClock music;
        BeatClock plain;
        for (int frame = 0; frame < 600; ++frame) {
            const float t = frame / 60.0f;
            EXPECT_FALSE(music.Step(bpm, t, true, t)) << bpm;
            EXPECT_FALSE(music.Step(bpm, 0.0f, true, t)) << bpm;
            EXPECT_FALSE(plain.Step(bpm, kFrame)) << bpm;
        }
    }
}

TEST(BeatClock, TicksOnTheFirstFrameThenAsEachBeatIsPassed) {
    BeatClock clock;
    std::vector<float> ticks;
    for (int frame = 0; frame < 80; ++frame)
        if (clock.Step(100, kFrame)) ticks.push_back(clock.time);
    ExpectTicksJustAfter(ticks, {kFrame - kTolerance, 0.6f, 1.2f});

    BeatClock paused;
    EXPECT_TRUE(paused.Step(100, kFrame));
    EXPECT_FALSE(paused.Step(100, 0.0f)) << "a paused game clock adds nothing";
    // The time is now about 2.017 s, past beat 3 at 1.8 s, so one tick is raised and the index
    // goes to 4.
    EXPECT_TRUE(paused.Step(100, 2.0f));
    EXPECT_EQ(paused.index, 4);
}

}  // namespace
}  // namespace br
