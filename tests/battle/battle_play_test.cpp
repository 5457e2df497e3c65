// Hits, misses, wrong taps, holds, the combo, opponent notes, the camera and health, played
// through the touch path on the real engine.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/auto_player.hpp"
#include "battle/box_base.hpp"
#include "battle/character.hpp"
#include "battle/health_bar.hpp"
#include "battle/map_data.hpp"
#include "battle/text_score_bonus_effect.hpp"
#include "battle_harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_burst.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"

namespace br::test {
namespace {

// Gives the first active match in pool order, short notes before long ones, not the lowest on
// screen. With two notes alive in one lane the result may be either, so charts that use it keep
// their lanes apart in time. Null when the lane has none.
BoxBase* NoteInLane(GameController& c, int lane) {
    for (const ObjectPool* pool : {&c.boxSquarePool, &c.boxSquareLongPool})
        for (const auto& r : pool->UsedObjects())
            if (r && r->ActiveInHierarchy())
                if (BoxBase* b = r->GetComponent<BoxBase>(); b && b->lane == lane) return b;
    return nullptr;
}

// Steps until the lane's note stands `above` units above the tap line (or lower).
BoxBase* WaitForNote(BattleHarness& battle, int lane, float above) {
    // Looked up afresh each frame, because the note may not have spawned yet. If the time runs
    // out, the result is whatever the last look found, so a non-null note alone does not prove
    // that it reached the line.
    BoxBase* note = nullptr;
    battle.StepUntil([&] {
        note = NoteInLane(battle.Controller(), lane);
        return note && note->GetTransform().Position().y - battle.Controller().TapLineY() <= above;
    });
    return note;
}

// Projects a world point at z = 0 through the battle's camera, for touches that must land off the
// tap line.
eng::Vec2 ScreenAt(BattleHarness& battle, float x, float y) {
    const eng::Vec3 screen = battle.Controller().mainCamera->WorldToScreen({x, y, 0});
    return {screen.x, screen.y};
}

TEST(Judgement, DistanceFromTheTapLineAtTheBorders) {
    BattleHarness battle(MakeChart({{30.0f, 0, true}}));
    battle.Load();
    battle.Step();
    GameController& c = battle.Controller();
    // The chart's only note is due at 30 s, so this one is made by hand and placed directly,
    // without waiting for a fall.
    BoxBase* box = c.GetNoteObject(1, 1.6f, 0, "")->GetComponent<BoxBase>();
    struct Row {
        float distance;
        TouchState state;
    };
    // Rows sit just either side of 1, 2 and 4 units, and the sign makes no difference: 0.999 is
    // PERFECT and 1.001 GOOD, 2.001 COOL, 4.001 BAD. The exact borders are left out, where float
    // rounding could tip the result.
    for (Row row : {Row{0.0f, PERFECT}, Row{0.999f, PERFECT}, Row{-0.999f, PERFECT},
                    Row{1.001f, GOOD}, Row{-1.999f, GOOD}, Row{2.001f, COOL}, Row{-3.999f, COOL},
                    Row{4.001f, BAD}, Row{-6.0f, BAD}}) {
        box->GetTransform().SetPosition({0.0f, c.TapLineY() + row.distance, 0.0f});
        EXPECT_EQ(c.GetTouchState(*box), row.state) << row.distance;
    }
}

TEST(Judgement, OnlyPerfectRaisesTheComboAndItsBonus) {
    BattleHarness battle(MakeChart({{30.0f, 0, true}}));
    battle.Load();
    battle.Step();
    GameController& c = battle.Controller();
    BoxBase* box = c.GetNoteObject(1, 1.6f, 0, "")->GetComponent<BoxBase>();
    // Moves the same note and judges it again, so each call acts as a separate hit at the given
    // distance.
    auto hit = [&](float distance) {
        box->GetTransform().SetPosition({0.0f, c.TapLineY() + distance, 0.0f});
        return c.PlayBoxTouchedEffectText(*box);
    };
    hit(0.1f);
    hit(0.2f);
    hit(0.3f);
    EXPECT_EQ(c.combo, 3);
    // The PERFECT bonus is the combo plus 2, here 3 + 2. The other states give fixed amounts.
    EXPECT_EQ(c.GetScoreTouchedBonus(PERFECT), 5);
    EXPECT_EQ(hit(1.5f), GOOD);
    EXPECT_EQ(c.combo, 0);
    // The GOOD hit clears the combo but leaves the running count of PERFECT hits.
    EXPECT_EQ(c.perfectCount, 3);
    EXPECT_EQ(c.GetScoreTouchedBonus(GOOD), 2);
    EXPECT_EQ(c.GetScoreTouchedBonus(COOL), 1);
    EXPECT_EQ(c.GetScoreTouchedBonus(BAD), 0);
}

TEST(Judgement, AccuracyIsCutAfterTwoDecimalsAndNeverBelowZero) {
    BattleHarness battle(MakeChart({{30.0f, 0, true}}));
    battle.Load();
    battle.Step();
    GameController& c = battle.Controller();
    // With no note passed yet the accuracy is full, not a division by zero.
    EXPECT_FLOAT_EQ(c.GetAccuracy(), 100.0f);
    c.playerBoxPassCount = 10;
    c.missCount = 3;
    EXPECT_NEAR(c.GetAccuracy(), 70.0f, 1e-4);
    // Two of three is 66.666..., and the tolerance of 1e-4 tells the cut value 66.66 from a
    // rounded 66.67.
    c.playerBoxPassCount = 3;
    c.missCount = 1;
    EXPECT_NEAR(c.GetAccuracy(), 66.66f, 1e-4);
    // More misses than passed notes would give -150, which is held at 0.
    c.playerBoxPassCount = 2;
    c.missCount = 5;
    EXPECT_FLOAT_EQ(c.GetAccuracy(), 0.0f);
}

TEST(Touches, WrongTapAtTheLineCostsHealthAndTheComboButNoMiss) {
    BattleHarness battle(MakeChart({{30.0f, 0, true}}));
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().isPlaying(); }));
    GameController& c = battle.Controller();
    int raised = 0;
    // The variable's address serves as the listener's key. A wrong tap has no note to report, so
    // the event carries null, which listeners must expect.
    c.onMissOrWrongTapBox.Add(&raised, [&](BoxBase* box) {
        EXPECT_EQ(box, nullptr);
        ++raised;
    });
    // Starts above zero so that the reset can be seen.
    c.combo = 4;
    const int health = c.healthBar->currentHealth;
    // The only note is due at 30 s, so this tap at the line meets nothing. The finger stays down
    // for two frames, and the count of 1 below shows that a held finger is charged once.
    battle.Touches().PressLane(2);
    battle.Step(2);
    EXPECT_EQ(c.healthBar->currentHealth, health - 2);
    EXPECT_EQ(c.combo, 0);
    EXPECT_EQ(c.missCount, 0);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(battle.VoiceVolume(), 0.0f);
    battle.Touches().ReleaseLane(2);
    battle.Step(2);

    // 1.5 units above the line is outside the wrong-tap band: nothing happens.
    battle.Touches().TouchDown(0, ScreenAt(battle, kLaneX[1], c.TapLineY() + 1.5f));
    battle.Step(2);
    battle.Touches().TouchUp(0);
    battle.Step(2);
    EXPECT_EQ(c.healthBar->currentHealth, health - 2);
    EXPECT_EQ(raised, 1);
}

TEST(Touches, NotDieKeepsHealthButStillCountsMisses) {
    BattleHarness battle(MakeChart({{4.0f, 0, true}}));
    // Set before Load and after the harness is built; the harness's destructor clears it.
    GameController::notDie = true;
    battle.Load();
    // The note at 4 s is left alone, so the miss is counted while health stays at its starting 15.
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().missCount == 1; }, 20.0));
    EXPECT_EQ(battle.Controller().healthBar->currentHealth, 15);
}

TEST(Touches, TapOnANoteAtTheLineHitsItAndAHitTurnsTheVoiceBackUp) {
    BattleHarness battle(MakeChart({{4.0f, 1, true}}));
    battle.Load();
    BoxBase* note = WaitForNote(battle, 1, 0.3f);
    ASSERT_NE(note, nullptr);
    GameController& c = battle.Controller();
    // Turned down by hand first, so the volume after the hit shows that the hit itself raised it.
    c.musicController->musicPlayer->SetVolume(true, 0.0f);
    battle.Touches().PressLane(1);
    battle.Step();
    EXPECT_TRUE(note->isTouched);
    EXPECT_EQ(note->touchState, PERFECT);
    EXPECT_EQ(c.combo, 1);
    // A hit on a short note gives one point of health, 15 to 16.
    EXPECT_EQ(c.healthBar->currentHealth, 16);
    // PERFECT, combo 1: (1 + 2) + normal 1 + 1.
    EXPECT_EQ(c.score, 5);
    EXPECT_FLOAT_EQ(battle.VoiceVolume(), 1.0f);
}

TEST(Touches, ChordsOfSeveralLanesAreHitTogether) {
    BattleHarness battle(MakeChart({{4.0f, 0, true}, {4.0f, 3, true}}));
    battle.Load();
    ASSERT_NE(WaitForNote(battle, 3, 0.3f), nullptr);
    // Both notes are due at 4 s, so when lane 3's is near the line lane 0's must be there too.
    ASSERT_NE(NoteInLane(battle.Controller(), 0), nullptr);
    // Both presses come before a single step, so they reach the battle in the same frame. Each
    // note is still judged by itself, giving two PERFECTs and a combo of 2.
    battle.Touches().PressLane(0);
    battle.Touches().PressLane(3);
    battle.Step();
    EXPECT_EQ(battle.Controller().touchStateCounts[PERFECT], 2);
    EXPECT_EQ(battle.Controller().combo, 2);
}

// A stage without a judgement popup of its own shows the battle's: the PERFECT label with the
// combo under it, and a PERFECT hit throws its burst of sparks in the lane's colour.
TEST(Touches, APerfectHitShowsItsLabelTheComboAndTheBurst) {
    BattleHarness battle(MakeChart({{4.0f, 1, true}, {4.5f, 2, true}}));
    battle.Load();
    GameController& c = battle.Controller();
    ASSERT_NE(WaitForNote(battle, 1, 0.3f), nullptr);
    battle.Touches().PressLane(1);
    battle.Step();
    battle.Touches().ReleaseLane(1);
    const TextScoreBonusEffect* judgement = c.mapData->textScoreBonusEffect.Get();
    ASSERT_NE(judgement, nullptr);
    ASSERT_TRUE(judgement->gTextPerfect);
    EXPECT_TRUE(judgement->gTextPerfect->ActiveInHierarchy());
    EXPECT_FALSE(judgement->gTextGood->ActiveSelf());
    // A combo of 1 shows no number; the text begins at the second hit in a row, as " x2" below.
    EXPECT_EQ(judgement->mainText->GetText(), "");
    int bursting = 0;
    // The pool may hold empty references and effects that are not bursting, so only playing bursts
    // are counted, and one hit must make just one.
    for (const auto& effect : c.touchEffectPool.UsedObjects())
        if (effect)
            if (const auto* burst = effect->GetComponent<eng::ParticleBurst>();
                burst && burst->IsPlaying()) {
                ++bursting;
                EXPECT_EQ(burst->startColor, effect->GetComponent<TouchEffect>()->colorLane[1]);
            }
    EXPECT_EQ(bursting, 1);

    // Due half a second after the first, with no miss between them, so the combo carries on to 2.
    ASSERT_NE(WaitForNote(battle, 2, 0.3f), nullptr);
    battle.Touches().PressLane(2);
    battle.Step();
    EXPECT_EQ(judgement->mainText->GetText(), " x2");
    EXPECT_EQ(judgement->mainText->GetColor(), judgement->colorEffectPerfect);
    // The popup fades out and its label goes within the second.
    battle.StepUntil([&] { return !judgement->gTextPerfect->ActiveSelf(); }, 1.1);
    EXPECT_FALSE(judgement->gTextPerfect->ActiveSelf());
}

TEST(Touches, HoldNoteLetGoEarlyScoresTheHeldLength) {
    BattleHarness battle(MakeChart({{4.0f, 2, true, 1.0f}}));
    battle.Load();
    BoxBase* note = WaitForNote(battle, 2, 0.2f);
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->IsLongNote());
    GameController& c = battle.Controller();
    battle.Touches().PressLane(2);
    // The chart's hold lasts a full second, so letting go after 15 frames ends it well before its
    // tail.
    battle.Step(15);  // a quarter of a second held
    EXPECT_TRUE(note->canTouchLong);
    battle.Touches().ReleaseLane(2);
    battle.Step();
    ASSERT_TRUE(note->isTouchEnded);
    const float hold = note->holdLength;
    // A range, since the held length depends on the frames in which the press and the release are
    // read.
    EXPECT_GT(hold, 1.5f);
    EXPECT_LT(hold, 3.0f);
    // Same sum as for a short tap at combo 1, a bonus of 3 and 1 more, but with the held length
    // counted in box sizes and rounded up.
    const int expected = static_cast<int>(std::ceil(hold / GameConfig::defaultBoxSize)) + 3 + 1;
    EXPECT_EQ(c.score, expected);
    // The first unit is already paid by the hit's own point, so only the units beyond it add
    // health. A very short hold adds none, never a negative amount.
    const int extra = std::max(0, note->calculateLength(hold) - 1);
    EXPECT_EQ(c.healthBar->currentHealth, 15 + 1 + extra);
}

TEST(Touches, UntouchedNotesAreMissedAtTheMissLine) {
    // A short note costs 1 unit (2 health), a long note its length count.
    BattleHarness battle(MakeChart({{3.0f, 0, true}, {5.0f, 1, true, 1.5f}}));
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().missCount == 2; }, 20.0));
    // The length of 1.5 times 8 is 12 units; that is divided by the box size, halved, rounded up
    // and kept between 1 and maxHealthLongNote. The long note still adds only one to missCount,
    // however much health it costs.
    const int longUnits =
        std::clamp(static_cast<int>(std::ceil(1.5f * 8.0f / GameConfig::defaultBoxSize * 0.5f)), 1,
                   GameConfig::maxHealthLongNote);
    EXPECT_EQ(battle.Controller().healthBar->currentHealth, 15 - 2 - 2 * longUnits);
}

TEST(Opponent, NotesHitThemselvesAtTheLineAndCostNothingWithoutDamage) {
    BattleHarness battle(MakeChart({{3.0f, 0, false}, {3.5f, 1, false, 1.0f}}));
    battle.Load();
    // A negative height waits until the note has just passed the line; the step after it is when
    // the note must have hit itself.
    BoxBase* note = WaitForNote(battle, 0, -0.01f);
    ASSERT_NE(note, nullptr);
    battle.Step();
    EXPECT_TRUE(note->isTouched);
    EXPECT_TRUE(note->isOpponent);
    BoxBase* hold = WaitForNote(battle, 1, -0.01f);
    ASSERT_NE(hold, nullptr);
    battle.Step(10);
    EXPECT_TRUE(hold->isTouched);
    EXPECT_GT(hold->holdLength, 0.0f);
    // Two more seconds outlast the one-second hold, so the totals below include its end. Opponent
    // notes give no score, combo or health.
    battle.Step(120);
    GameController& c = battle.Controller();
    EXPECT_EQ(c.missCount, 0);
    EXPECT_EQ(c.score, 0);
    EXPECT_EQ(c.healthBar->currentHealth, 15);
    EXPECT_EQ(c.combo, 0);
}

TEST(Opponent, EnemyDamageLowersHealthOnEachHit) {
    BattleHarness battle(MakeChart({{3.0f, 0, false}}));
    battle.customizeStage = [](MapData& stage) { stage.enemyDamage = 1.0f; };
    battle.Load();
    // boxPassCount also counts opponent notes, so 1 marks the hit. A damage of 1 unit takes 2
    // health, 15 to 13.
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().boxPassCount == 1; }, 20.0));
    EXPECT_EQ(battle.Controller().healthBar->currentHealth, 13);
}

TEST(Camera, FirstOpponentNoteFocusesTheSideThatSingsNextAndLockingCentres) {
    // At 30 bpm the idle alternation waits 8 s, so only the notes move the focus here.
    BattleHarness battle(MakeChart({{3.0f, 0, false}, {5.0f, 1, true}}, 30));
    battle.Load();
    battle.Step();
    GameController& c = battle.Controller();
    Character* player = c.mapData->myPlayer.Get();
    // The opponent's note at 3 s is followed by the player's at 5 s, so the focus goes to the
    // player while the opponent is still singing.
    ASSERT_TRUE(battle.StepUntil([&] { return c.focusedCharacter == player; }, 10.0));
    EXPECT_FALSE(c.isFocusOpponent);
    // The player stands right of the opponent: the stage slides left by the player's left side.
    const float expectedX = c.background->GetTransform().Position().x - player->GetLeftPosition().x;
    // As an example, with the background at 0 and the player's left side at 2, the target is -2.
    EXPECT_NEAR(c.FocusTarget().x, expectedX, 0.05f);
    EXPECT_LT(c.FocusTarget().x, 0.0f);
    // Forty frames, two thirds of a second, let the slide come to rest on its target.
    battle.Step(40);
    EXPECT_NEAR(c.background->GetTransform().Position().x, c.FocusTarget().x, 1e-3);

    c.LockFocusCharacter();
    EXPECT_FLOAT_EQ(c.FocusTarget().x, 0.0f);
    // While the focus is locked this call must leave the target at the centre. After unlocking,
    // the character is focused again before the target is checked.
    c.FocusCharacter(player);
    EXPECT_FLOAT_EQ(c.FocusTarget().x, 0.0f);
    c.UnlockFocusCharacter();
    c.FocusCharacter(player);
    EXPECT_LT(c.FocusTarget().x, 0.0f);
}

TEST(Camera, IdleAlternationSwitchesSidesAfterTheFocusInterval) {
    BattleHarness battle(MakeChart({{30.0f, 0, true}}, 120));
    battle.Load();
    battle.Step();
    GameController& c = battle.Controller();
    EXPECT_FLOAT_EQ(c.timeChangeFocus, 2.0f);  // 4 beats at 120 bpm
    ASSERT_TRUE(battle.StepUntil([&] { return c.isPlaying(); }));
    Character* first = c.focusedCharacter.Get();
    // Just past one interval of 2 s and well short of two, since a second switch would bring back
    // the first side and hide the change.
    battle.Step(static_cast<int>(2.1 / BattleHarness::kFrame));
    EXPECT_NE(c.focusedCharacter.Get(), first);
}

TEST(Health, LimitsOfTheSharedHealth) {
    BattleHarness battle(MakeChart({{30.0f, 0, true}}));
    battle.Load();
    battle.Step();
    HealthBar& bar = *battle.Controller().healthBar;
    EXPECT_EQ(bar.maxHealth, 30);
    EXPECT_EQ(bar.currentHealth, 15);
    int died = 0;
    bar.onDie.Add(&died, [&] { ++died; });
    // One unit is 2 health, so 0.4 would be 0.8, less than a whole point, and nothing is taken.
    bar.Decrease(0.4f);
    EXPECT_EQ(bar.currentHealth, 15);
    // Healing stops at the maximum of 30.
    bar.Increase(100);
    EXPECT_EQ(bar.currentHealth, 30);
    // Exactly one unit is left, so the next decrease lands on 0 and raises onDie. The later
    // increase must not raise it again.
    bar.currentHealth = 2;
    bar.Decrease(1.0f);
    EXPECT_EQ(bar.currentHealth, 0);
    EXPECT_EQ(died, 1);
    bar.Increase(1);
    EXPECT_EQ(died, 1);
    bar.RefillFull();
    EXPECT_EQ(bar.currentHealth, 30);
}

TEST(Health, RunningOutEndsInGameOverExceptOnTheFirstSong) {
    // Index 1 can be lost and index 0 cannot; each turn builds a fresh harness, so no health or
    // state carries over.
    for (int songIndex : {1, 0}) {
        BattleHarness battle(MakeChart({{3.0f, 0, true},
                                        {3.5f, 1, true},
                                        {4.0f, 2, true},
                                        {4.5f, 3, true},
                                        {5.0f, 0, true},
                                        {5.5f, 1, true},
                                        {6.0f, 2, true},
                                        {6.5f, 3, true},
                                        {7.0f, 0, true}}));
        battle.Levels().currentSongId = songIndex;
        battle.Load();
        // Each miss takes 2 of the 15 health, so the eighth empties the bar, and health stops at 0
        // rather than going below. The result is not asserted, because a battle that is over may
        // never count the ninth miss and then the full 30 s run out.
        battle.StepUntil([&] { return battle.Controller().missCount == 9; }, 30.0);
        EXPECT_EQ(battle.Controller().healthBar->currentHealth, 0);
        // Health is 0 in both turns, so the song's place in the list alone decides between
        // GAME_OVER and playing on.
        EXPECT_EQ(battle.Controller().gameState == GAME_OVER, songIndex == 1) << songIndex;
    }
}

}  // namespace
}  // namespace br::test
