// When notes reach the tap line and when play and music start, on the real engine and the silent
// mixer, frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/box_base.hpp"
#include "battle_harness.hpp"
#include "foundation/game_config.hpp"

namespace br::test {
namespace {

// The fall from the spawn line to the tap line once the camera has been fitted to a 540 x 960
// screen (the tap line is scaled with the camera, the spawn line is not).
float FallDistance() {
    const float r = 3.2f / (540.0f / 960.0f) / 5.0f;
    return kSpawnLineY - GameConfig::linePositionY * r;
}

struct SpeedRestore {
    float speed = GameConfig::defaultBoxSpeed;
    ~SpeedRestore() { GameConfig::defaultBoxSpeed = speed; }
};

BoxBase* FirstNote(GameController& c) {
    for (const auto& r : c.boxSquarePool.UsedObjects())
        if (r && r->ActiveInHierarchy()) return r->GetComponent<BoxBase>();
    return nullptr;
}

struct ArrivalCase {
    float factor;
    float noteDelayMs;
};

class NoteArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(NoteArrival, ReachesTheTapLineAtItsTimePlusTheLeadAndDelay) {
    const ArrivalCase param = GetParam();
    BattleHarness battle(MakeChart({{3.0f, 1, true}}));
    battle.Prefs().SetFloat("timeNoteDelay", param.noteDelayMs);
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().isPlaying(); }));
    ASSERT_TRUE(battle.Controller().changeGameSpeed(param.factor) || param.factor == 1.0f);
    BoxBase* note = nullptr;
    ASSERT_TRUE(battle.StepUntil([&] {
        note = FirstNote(battle.Controller());
        return note && note->GetTransform().Position().y <= battle.Controller().TapLineY();
    }));
    const float expected = 3.0f + GameConfig::delayTimePlayMusic + GameConfig::delayTimeDefault +
                           param.noteDelayMs / 1000.0f;
    // Within one frame of song time (a frame covers `factor` frames of music).
    EXPECT_NEAR(battle.MusicTime(), expected, BattleHarness::kFrame * param.factor + 1e-3);
    battle.World().GetTime().timeScale = 1.0;
}

INSTANTIATE_TEST_SUITE_P(SpeedFactors, NoteArrival,
                         ::testing::Values(ArrivalCase{0.8f, 0.0f}, ArrivalCase{1.0f, 0.0f},
                                           ArrivalCase{2.0f, 0.0f}, ArrivalCase{1.0f, 120.0f},
                                           ArrivalCase{2.0f, -80.0f}));

struct StartCase {
    float timeMoving;
    double playingAfter;
    double musicAfter;
};

class StartTimings : public ::testing::TestWithParam<StartCase> {};

// The count starts at the end of the first frame (when the audio has loaded); play and music
// follow at |3 - timeMoving| and 3 s (or timeMoving after play when it is longer).
TEST_P(StartTimings, PlayAndMusicStartAfterTheCount) {
    const StartCase param = GetParam();
    SpeedRestore restore;
    GameConfig::defaultBoxSpeed = FallDistance() / param.timeMoving;
    BattleHarness battle(MakeChart({{8.0f, 0, true}}));
    battle.Load();
    battle.Step();
    ASSERT_NEAR(battle.Controller().timeMoving, param.timeMoving, 1e-3);
    const double countStart = battle.Now();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().isPlaying(); }));
    EXPECT_NEAR(battle.Now() - countStart, param.playingAfter, 1.5 * BattleHarness::kFrame);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.MusicTime() > 0.0f; }));
    // The music clock moves on the frame after the play call.
    EXPECT_NEAR(battle.Now() - countStart - BattleHarness::kFrame, param.musicAfter,
                1.5 * BattleHarness::kFrame);
}

INSTANTIATE_TEST_SUITE_P(TimeMoving, StartTimings,
                         ::testing::Values(StartCase{1.2f, 1.8, 3.0}, StartCase{3.5f, 0.5, 4.0}));

TEST(StartTimings, PauseDuringTheCountThenResumeCountsAgainFromTheStart) {
    SpeedRestore restore;
    GameConfig::defaultBoxSpeed = FallDistance() / 1.2f;
    BattleHarness battle(MakeChart({{8.0f, 0, true}}));
    battle.Load();
    battle.Step(30);
    battle.Controller().PauseGame();
    EXPECT_EQ(battle.Controller().gameState, PAUSE);
    battle.Step(240);  // long past the count: the cancelled start never plays
    EXPECT_EQ(battle.Controller().gameState, PAUSE);
    EXPECT_EQ(battle.MusicTime(), 0.0f);
    battle.Controller().ResumeGame();
    EXPECT_EQ(battle.Controller().gameState, PREPARING);
    battle.Step();
    const double resumed = battle.Now();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().isPlaying(); }));
    EXPECT_NEAR(battle.Now() - resumed, 1.8, 1.5 * BattleHarness::kFrame);
}

TEST(StartTimings, PauseAfterTheMusicStartedResumesAfterThreeSecondsWithTheMusic) {
    BattleHarness battle(MakeChart({{12.0f, 0, true}}));
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.MusicTime() > 1.0f; }));
    battle.Controller().PauseGame();
    battle.Step(3);
    const float pausedAt = battle.MusicTime();
    battle.Step(60);
    EXPECT_FLOAT_EQ(battle.MusicTime(), pausedAt);
    battle.Controller().ResumeGame();
    battle.Step();
    const double resumed = battle.Now();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().isPlaying(); }));
    EXPECT_NEAR(battle.Now() - resumed, 3.0, 1.5 * BattleHarness::kFrame);
    battle.Step(2);
    EXPECT_GT(battle.MusicTime(), pausedAt);
    EXPECT_LT(battle.MusicTime(), pausedAt + 0.1f);
}

TEST(StartTimings, PauseAndResumeRespectTheTutorialPauseAndTheEndStates) {
    BattleHarness battle(MakeChart({{12.0f, 0, true}}));
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().isPlaying(); }));
    GameController& c = battle.Controller();
    c.PauseTutorial();
    EXPECT_EQ(c.gameState, PAUSE_TUTORIAL);
    c.ResumeGame();
    EXPECT_EQ(c.gameState, PAUSE_TUTORIAL);
    c.PauseGame();
    EXPECT_EQ(c.gameState, PAUSE_TUTORIAL);
    c.ResumeTutorial();
    EXPECT_EQ(c.gameState, PLAYING);
    c.gameState = GAME_OVER;
    c.PauseGame();
    EXPECT_EQ(c.gameState, GAME_OVER);
    c.ResumeGame();
    EXPECT_EQ(c.gameState, GAME_OVER);
}

TEST(StartTimings, ChangeGameSpeedRefusesNonPositiveAndUnchangedFactors) {
    BattleHarness battle(MakeChart({{12.0f, 0, true}}));
    battle.Load();
    battle.Step();
    GameController& c = battle.Controller();
    EXPECT_FALSE(c.changeGameSpeed(1.0f));
    EXPECT_FALSE(c.changeGameSpeed(0.0f));
    EXPECT_FALSE(c.changeGameSpeed(-1.0f));
    EXPECT_TRUE(c.changeGameSpeed(1.5f));
    EXPECT_DOUBLE_EQ(battle.World().GetTime().timeScale, 1.5);
    battle.World().GetTime().timeScale = 1.0;
}

TEST(StartTimings, MissingInstrumentalNeverStartsTheBattle) {
    BattleHarness battle(MakeChart({{3.0f, 0, true}}));
    battle.customizeStage = [](MapData& stage) { stage.musicInst = nullptr; };
    battle.Load();
    battle.Step(300);
    EXPECT_FALSE(battle.Controller().isStarted);
    EXPECT_FALSE(battle.Controller().isPlaying());
}

}  // namespace
}  // namespace br::test
