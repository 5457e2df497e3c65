// The end of a song, losing and reviving, the moves between songs, autoplay, and the battle's beat
// listeners.
#include <gtest/gtest.h>

#include "battle/auto_player.hpp"
#include "battle/bpm_tick.hpp"
#include "battle/character.hpp"
#include "battle/game_ui.hpp"
#include "battle/health_bar.hpp"
#include "battle/input_script.hpp"
#include "battle_harness.hpp"
#include "engine/core/scene_object.hpp"
#include "foundation/game_static.hpp"

namespace br::test {
namespace {

// Ten notes, seven of them the player's (the third value is true). They include a held note, at
// 5.0 s for 0.8 s, and two at the same time, at 7.5 s; the other three belong to the opponent.
std::vector<NoteSpec> MixedChart() {
    return {{3.0f, 0, false}, {3.5f, 1, false},      {4.0f, 0, true},        {4.25f, 3, true},
            {4.5f, 2, true},  {5.0f, 1, true, 0.8f}, {6.5f, 2, false, 0.6f}, {7.5f, 3, true},
            {7.5f, 0, true},  {8.0f, 1, true}};
}

// The bot plays by putting touches into the same source that a finger or an input script uses, so
// its hits go through the battle's normal input.
void AddAutoPlayer(BattleHarness& battle) {
    battle.World().CreateObject("bot")->AddComponent<AutoPlayer>(battle.Touches());
}

// The seven perfect hits are MixedChart's seven player notes: the held note counts once, and the
// opponent's three count neither as hits nor as misses.
TEST(EndOfSong, AutoplayHitsEveryPlayerNotePerfectAndTheResultAddsTheScoreOnce) {
    EndRecorder ended;
    BattleHarness battle(MakeChart(MixedChart()), 12.0f);
    battle.Load();
    battle.Step();
    AddAutoPlayer(battle);
    ASSERT_TRUE(battle.StepUntil([&] { return !ended.outcomes.empty(); }, 30.0));
    GameController& c = battle.Controller();
    EXPECT_EQ(ended.outcomes, std::vector<std::string>{"complete"});
    EXPECT_EQ(c.gameState, PRE_GAME_OVER);
    EXPECT_EQ(c.missCount, 0);
    EXPECT_EQ(c.touchStateCounts[PERFECT], 7);
    EXPECT_EQ(c.touchStateCounts[GOOD] + c.touchStateCounts[COOL] + c.touchStateCounts[BAD], 0);
    EXPECT_EQ(c.combo, 7);
    EXPECT_FLOAT_EQ(c.GetAccuracy(), 100.0f);
    EXPECT_TRUE(c.gameUI->gGameResult->ActiveSelf());
    EXPECT_GT(c.score, 0);
    // The result stores the score as the song's best and adds it to the level controller's running
    // total. The total starts at zero, so after one song the two are equal.
    EXPECT_EQ(GameStatic::getHighScore("test"), c.score);
    EXPECT_EQ(battle.Levels().currentScore, c.score);
    // Leaving from the result (next song) adds nothing more.
    c.NextLevel();
    EXPECT_EQ(battle.Levels().currentScore, c.score);
}

// One way out of the result screen, with the list index it must lead to from index 1.
struct MoveCase {
    const char* name;
    void (GameController::*move)();
    int songAfter;
};

class SongMoves : public ::testing::TestWithParam<MoveCase> {};

// Pressing twice must move once: from index 1, a second NextLevel that counted would give 3 and a
// second PreviousLevel -1. The index changes at the press, before the new battle is loaded.
TEST_P(SongMoves, ReloadTheBattleWithTheNewSong) {
    const MoveCase param = GetParam();
    BattleHarness battle(MakeChart({{3.0f, 0, false}}), 6.0f);
    battle.Load();
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            return battle.Controller().isAnimationDone &&
                   battle.Controller().gameState == PRE_GAME_OVER;
        },
        20.0));
    GameController* before = &battle.Controller();
    ASSERT_TRUE(before->loadOperation);  // the result preloads the next battle
    (before->*param.move)();
    (before->*param.move)();  // a second press does nothing more
    EXPECT_EQ(battle.Levels().currentSongId, param.songAfter);
    // The raw pointer is left dangling when the old battle is destroyed, so the wait watches this
    // reference, which becomes empty instead.
    const eng::Ref<GameController> old = before;
    ASSERT_TRUE(battle.StepUntil([&] { return !old && GameController::THIS; }, 5.0));
    battle.Step();  // the new battle starts loading its song in its first frame
    EXPECT_EQ(battle.Controller().songID, battle.Levels().listSong[param.songAfter]->id);
    EXPECT_EQ(battle.Controller().gameState, PREPARING);
}

INSTANTIATE_TEST_SUITE_P(Moves, SongMoves,
                         ::testing::Values(MoveCase{"next", &GameController::NextLevel, 2},
                                           MoveCase{"previous", &GameController::PreviousLevel, 0},
                                           MoveCase{"replay", &GameController::ReplayLevel, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Nobody plays the eight player notes, so the misses end the battle. With no rewarded advert to
// show, the offer can only close into the game over screen.
TEST(Losing, WithoutARewardedAdvertTheReviveOfferEndsTheGame) {
    EndRecorder ended;
    BattleHarness battle(MakeChart({{3.0f, 0, true},
                                    {3.2f, 1, true},
                                    {3.4f, 2, true},
                                    {3.6f, 3, true},
                                    {3.8f, 0, true},
                                    {4.0f, 1, true},
                                    {4.2f, 2, true},
                                    {4.4f, 3, true}}));
    battle.mobileAds->SetFill(plat::AdFormat::RewardedInterstitial, plat::FakeFill::NoFill);
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return !ended.outcomes.empty(); }, 20.0));
    EXPECT_EQ(ended.outcomes, std::vector<std::string>{"game_over"});
    GameController& c = battle.Controller();
    EXPECT_EQ(c.gameState, GAME_OVER);
    EXPECT_TRUE(c.gameUI->gGameOver->ActiveSelf());
    EXPECT_FALSE(c.gameUI->gReplayScreen->ActiveSelf());
    // Half a second of frames must not move the music at all: a lost battle leaves it paused.
    const float pausedAt = battle.MusicTime();
    battle.Step(30);
    EXPECT_FLOAT_EQ(battle.MusicTime(), pausedAt);
    // A second loss signal does nothing.
    c.PreGameOver();
    EXPECT_EQ(ended.outcomes.size(), 1u);
}

// Calls Revival directly, so no advert is involved and only the refill, the countdown and the
// place in the song are tested.
TEST(Losing, ReviveRefillsHealthAndPlaysOnWhereTheSongStopped) {
    BattleHarness battle(MakeChart({{3.0f, 0, true}, {9.0f, 1, true}}));
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.MusicTime() > 4.0f; }));
    GameController& c = battle.Controller();
    // One point of health less one is zero, and the loss happens inside Decrease: the state is
    // checked without stepping a frame.
    c.healthBar->currentHealth = 1;
    c.healthBar->Decrease(1.0f);
    ASSERT_EQ(c.gameState, GAME_OVER);
    const float stoppedAt = battle.MusicTime();
    c.Revival();
    EXPECT_EQ(c.healthBar->currentHealth, c.healthBar->maxHealth);
    battle.Step();
    // The countdown is timed from the first frame after the revival. Play must return 3 seconds
    // later, give or take a frame and a half.
    const double revived = battle.Now();
    ASSERT_TRUE(battle.StepUntil([&] { return c.isPlaying(); }));
    EXPECT_NEAR(battle.Now() - revived, 3.0, 1.5 * BattleHarness::kFrame);
    battle.Step(2);
    EXPECT_NEAR(battle.MusicTime(), stoppedAt, 0.1f);
}

// A comment and a blank line give no events. The rest come back sorted by time even though the
// script puts 2.5 before 1.0, which makes the touch at 4 s the fourth event, index 3.
TEST(InputScripts, ParseLaneAndTouchEventsAndRejectBadLines) {
    std::string error;
    auto events = ParseInputScript(
        "# a comment\n2.5 up 1\n1.0 down 1\n\n3 tap 3\n"
        "4 touch 7 down 100 200\n4.1 touch 7 move 110 200\n"
        "4.2 touch 7 up\n",
        error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 6u);
    EXPECT_DOUBLE_EQ(events->front().time, 1.0);
    EXPECT_EQ(events->front().kind, InputEvent::Kind::LaneDown);
    EXPECT_EQ((*events)[3].kind, InputEvent::Kind::TouchDown);
    EXPECT_FLOAT_EQ((*events)[3].position.y, 200.0f);
    // Each line breaks one rule: a time that is not a number, lane 4 when lanes end at 3, an
    // unknown verb, a touch without its second coordinate, an extra word, a negative or infinite
    // time, or a plus sign not followed by a plain number.
    for (const char* bad :
         {"x down 1", "1 down 4", "1 jump 1", "1 touch 2 down 5", "1 tap 1 2", "-1 tap 0",
          "+ tap 0", "+x tap 0", "+-1 tap 0", "inf tap 0", "++1 tap 0"}) {
        error.clear();
        EXPECT_FALSE(ParseInputScript(bad, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}

// Absolute events are sorted only within their own run. The taps at 3 and 1 become 1, 3 and those
// at 9 and 8 become 8, 9, but neither pair crosses the relative events between them. Those keep
// their offsets, 2 and 0.1, unconverted.
TEST(InputScripts, RelativeEventsKeepTheirPlaceAndSplitTheTimeOrder) {
    std::string error;
    auto events = ParseInputScript(
        "3 tap 0\n1 tap 1\n+2 touch 1 down 580 60\n+0.1 touch 1 up\n"
        "9 tap 2\n8 tap 3\n",
        error);
    ASSERT_TRUE(events) << error;
    struct Row {
        double time;
        bool relative;
        InputEvent::Kind kind;
    };
    const std::vector<Row> expected{
        {1, false, InputEvent::Kind::LaneTap},  {3, false, InputEvent::Kind::LaneTap},
        {2, true, InputEvent::Kind::TouchDown}, {0.1, true, InputEvent::Kind::TouchUp},
        {8, false, InputEvent::Kind::LaneTap},  {9, false, InputEvent::Kind::LaneTap}};
    ASSERT_EQ(events->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ((*events)[i].time, expected[i].time) << i;
        EXPECT_EQ((*events)[i].relative, expected[i].relative) << i;
        EXPECT_EQ((*events)[i].kind, expected[i].kind) << i;
    }
}

// The canvas is 640 by 1137.78 points, and each axis is scaled by itself. On a 540-wide screen x =
// 580 gives 580 * 540 / 640 = 489.375. On 800 by 600 the far corner still lands on the corner,
// though the two factors differ.
TEST(InputScripts, PositionsAreReferenceCanvasPointsScaledToTheScreen) {
    struct Row {
        eng::Vec2 canvas, screen, expected;
    };
    for (const Row& row :
         {Row{{580, 60}, {540, 960}, {489.375f, 50.625f}}, Row{{320, 0}, {1080, 1920}, {540, 0}},
          Row{{640, 1137.7778f}, {800, 600}, {800, 600}},
          Row{{0, 568.8889f}, {540, 960}, {0, 480}}}) {
        const eng::Vec2 got = ScriptPointToScreen(row.canvas, row.screen);
        EXPECT_NEAR(got.x, row.expected.x, 1e-3f) << row.canvas.x << "," << row.canvas.y;
        EXPECT_NEAR(got.y, row.expected.y, 1e-3f) << row.canvas.x << "," << row.canvas.y;
    }
}

// The only note is at 30 s, so nothing in the song disturbs the touches while their timing is
// measured.
TEST(InputScripts, RelativeEventsFollowRealTimeWhileTheSongClockStandsStill) {
    BattleHarness battle(MakeChart({{30.0f, 0, true}}));
    battle.Load();
    std::string error;
    // The song clock is 0 until the music starts: only real time moves the touch.
    auto events = ParseInputScript("+0.5 touch 3 down 320 569\n+0.5 touch 3 up\n", error);
    ASSERT_TRUE(events) << error;
    battle.World().CreateObject("script")->AddComponent<InputScript>(battle.Touches(), *events);
    auto touched = [&] {
        for (const eng::Touch& t : battle.Touches().Touches())
            if (t.fingerId == 3) return true;
        return false;
    };
    // Twenty frames are a third of a second, short of the half second the first event waits.
    battle.Step(20);
    EXPECT_FALSE(touched());
    ASSERT_TRUE(battle.StepUntil(touched, 1.0));
    const double down = battle.Now();
    EXPECT_NEAR(down, 0.5, 3 * BattleHarness::kFrame);
    // A lifted finger is still listed, with its phase Ended, so the test looks for that phase and
    // not for the touch to vanish.
    const auto lifted = [&] {
        for (const eng::Touch& t : battle.Touches().Touches())
            if (t.fingerId == 3) return t.phase == eng::TouchPhase::Ended;
        return false;
    };
    ASSERT_TRUE(battle.StepUntil(lifted, 1.0));
    // The second offset counts from the event before it and not from the start of the script: the
    // finger goes up half a second after it went down.
    EXPECT_NEAR(battle.Now() - down, 0.5, 1.5 * BattleHarness::kFrame);
}

// Counts its beats. The clocks are handed scene objects, not listeners, so this has to be a
// component as well as an ITick to be found on one.
struct CountingTick : eng::Component, ITick {
    int ticks = 0;
    void Tick(int) override { ++ticks; }
};

// Compares two clocks. The battle's own accepts an object added while it runs; a plain BPMTick
// does not pass its beats to one added after its first frame.
TEST(BeatListeners, TheBattleClockTicksObjectsAddedAfterItsStartAndDropsDestroyedOnes) {
    BattleHarness battle(MakeChart({{30.0f, 0, true}}, 120));
    battle.Load();
    battle.Step(2);
    MusicController& music = battle.Music();
    eng::SceneObject* late = battle.World().CreateObject("late");
    CountingTick* tick = late->AddComponent<CountingTick>();
    music.AddTickObject(late);
    battle.Step(static_cast<int>(2.0 / BattleHarness::kFrame));
    EXPECT_GE(tick->ticks, 3);
    // The stage's characters idle through onBPMTick, the stage object through listTick.
    EXPECT_TRUE(music.onBPMTick.HasListeners());
    battle.World().Destroy(late);
    battle.Step(static_cast<int>(1.0 / BattleHarness::kFrame));  // no call into the destroyed one

    eng::SceneObject* plainObject = battle.World().CreateObject("plain");
    BPMTick* plain = plainObject->AddComponent<BPMTick>();
    // At 100 beats a minute a beat lasts 0.6 s. With the first tick on the first frame, the next
    // two fall about 0.6 and 1.2 s later, so 1.3 s more gives three in all.
    plain->bpm = 100;
    eng::SceneObject* early = battle.World().CreateObject("early");
    CountingTick* earlyTick = early->AddComponent<CountingTick>();
    plain->listTick.emplace_back(early);
    battle.Step();
    EXPECT_EQ(earlyTick->ticks, 1);  // the first tick comes on the first frame
    eng::SceneObject* after = battle.World().CreateObject("after");
    CountingTick* afterTick = after->AddComponent<CountingTick>();
    plain->AddTickObject(after);
    battle.Step(static_cast<int>(1.3 / BattleHarness::kFrame));
    EXPECT_EQ(earlyTick->ticks, 3);
    EXPECT_EQ(afterTick->ticks, 0);
}

}  // namespace
}  // namespace br::test
