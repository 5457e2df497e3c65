// A custom song: notes made from an audio analysis while the song plays, and the rules that place
// each onset on a side and a lane.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/audio_analysis.hpp"
#include "battle/box_base.hpp"
#include "battle/onset_notes.hpp"
#include "battle_harness.hpp"
#include "foundation/game_config.hpp"

namespace br::test {
namespace {

TEST(OnsetNotes, StrengthPicksTheNoteOnTheScaleSoFar) {
    struct Case {
        std::vector<float> before;  // strengths seen first
        float strength;
        int evenId;
        int oddId;
    };
    const std::vector<Case> cases = {
        // Below a range of 4 the divisor is 1: 0.37 -> 37 -> lane 1.
        {{}, 0.37f, 1, 37 % 8},
        {{1.0f, 2.0f}, 0.37f, 1, 5},
        // After 10 with minimum 0 the divisor is 10: 2.5 -> 25, 6 -> 60.
        {{10.0f}, 2.5f, 1, 1},
        {{10.0f}, 6.0f, 0, 4},
        // A strength far above the scale still gives an id in range.
        {{}, 3.0e30f, -1, -1},
        {{}, -7.5f, 0, 4},  // minimum -7.5: 7.5 x 100 / 7.5 = 100
    };
    for (const Case& c : cases) {
        for (bool odd : {false, true}) {
            OnsetStrengthScale scale;
            for (float s : c.before)
                scale.NoteId(s, odd);
            const int id = scale.NoteId(c.strength, odd);
            const int expected = odd ? c.oddId : c.evenId;
            if (expected >= 0) {
                EXPECT_EQ(id, expected) << c.strength << (odd ? " odd" : " even");
            }
            EXPECT_GE(id, 0);
            EXPECT_LT(id, odd ? 8 : 4);
        }
    }
}

TEST(OnsetNotes, SidesTradeEveryBlockOfBeats) {
    EXPECT_TRUE(IsPlayerBlock(BeatBlock(0, 16) % 2 == 1, false, false));
    EXPECT_TRUE(IsPlayerBlock(BeatBlock(15, 16) % 2 == 1, false, false));
    // The seventeenth beat hands the notes to the opponent, the thirty-third gives them back.
    EXPECT_FALSE(IsPlayerBlock(BeatBlock(16, 16) % 2 == 1, false, false));
    EXPECT_TRUE(IsPlayerBlock(BeatBlock(32, 16) % 2 == 1, false, false));
    // Each swap turns the sides round; two cancel out.
    EXPECT_FALSE(IsPlayerBlock(false, true, false));
    EXPECT_FALSE(IsPlayerBlock(false, false, true));
    EXPECT_TRUE(IsPlayerBlock(false, true, true));
    EXPECT_EQ(BeatBlock(100, 0), 0);
}

TEST(AudioAnalysisWindows, EveryOnsetComesOutOnceAcrossWindows) {
    plat::RhythmFeatures features;
    for (int i = 0; i < 10; ++i)
        features.onsets.push_back({0.25f * i, 0.25f, 1.0f});
    const AudioAnalysis analysis(features);
    std::vector<AudioAnalysis::Onset> out;
    float from = 0.0f;
    for (float to : {0.1f, 0.25f, 0.26f, 1.0f, 1.0f, 5.0f}) {
        analysis.GetOnsets(from, to, out);
        from = to;
    }
    ASSERT_EQ(out.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(out[i].time, 0.25f * i);
}

// A battle whose song has no chart notes of its own but a custom analysis: an onset every 0.5 s
// from 1 s and a beat every 0.5 s, so the sides trade every 8 s.
class CustomSongBattle : public ::testing::Test {
protected:
    CustomSongBattle() : battle(MakeChart({}), 20.0f) {
        plat::RhythmFeatures features;
        for (float t = 1.0f; t < 18.0f; t += 0.5f)
            features.onsets.push_back({t, 0.5f, 2.0f + (static_cast<int>(t * 2) % 7)});
        for (float t = 0.0f; t < 20.0f; t += 0.5f)
            features.beats.push_back({t, 120.0f});
        onsetCount = features.onsets.size();
        battle.Levels().customSongData = std::make_shared<AudioAnalysis>(features);
        battle.Levels().customAudioClip = std::make_shared<eng::AudioClip>(
            "custom", std::vector<float>(20 * 48000 * 2, 0.0f), 48000);
        GameController::notDie = true;
    }

    BattleHarness battle;
    std::size_t onsetCount = 0;
};

TEST_F(CustomSongBattle, EveryOnsetBecomesOneShortNoteOnItsSide) {
    EndRecorder ends;
    battle.Load();
    struct Spawned {
        double musicTime;
        bool opponent;
        int lane;
        float size;
    };
    std::vector<Spawned> spawned;
    int seen = 0;
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            GameController* c = GameController::THIS.Get();
            if (!c) return false;
            if (c->boxCount > seen) {
                seen = c->boxCount;
                if (BoxBase* box = c->lastBox.Get())
                    spawned.push_back({battle.MusicTime(), box->isOpponent, box->lane, box->sizeY});
            }
            return !ends.outcomes.empty();
        },
        60.0));
    EXPECT_EQ(ends.outcomes.front(), "complete");
    EXPECT_EQ(static_cast<std::size_t>(seen), onsetCount);
    EXPECT_EQ(battle.Music().bpm, 120);
    for (const Spawned& s : spawned) {
        EXPECT_LT(s.size, BoxBase::kLongNoteSize) << "every note of a custom song is short";
        EXPECT_GE(s.lane, 0);
        EXPECT_LT(s.lane, 4);
    }
    // Onsets before 8 s (the first 16 beats) are the player's; the next block the opponent's.
    ASSERT_FALSE(spawned.empty());
    EXPECT_FALSE(spawned.front().opponent);
    const bool anyOpponent =
        std::any_of(spawned.begin(), spawned.end(), [](const Spawned& s) { return s.opponent; });
    EXPECT_TRUE(anyOpponent);
}

}  // namespace
}  // namespace br::test
