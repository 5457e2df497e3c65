/*
 * Plays battles through the HUD harness and checks the health numbers, the bar that shows them and
 * the separate PlayerHealth2 meter. A test customizes the stage first and then loads it, because
 * the maximum and the icons come from the stage when the battle starts. After that it sets
 * currentHealth directly, calls Increase, Decrease or UpdateBar, and steps frames where a tween
 * has to run. GameConfig's tuned numbers are shared by all tests, so the one that changes a rate
 * puts it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/character.hpp"
#include "battle/do_trigger.hpp"
#include "battle/health_bar.hpp"
#include "battle/map_data.hpp"
#include "battle/player_health2.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"
#include "hud_harness.hpp"

namespace br::test {
namespace {

constexpr float kFillTolerance = 1e-4f;

// Use it only after the battle has loaded, since the bar is reached through the running
// controller. The reference is good for as long as that battle lives.
HealthBar& Bar(HudBattle& hud) {
    return *hud.Controller().healthBar.Get();
}

struct MaximumCase {
    int stageMaximum;
    bool boost;
    int expectedMaximum;
    int expectedStart;
};

// A stage maximum of zero or less counts as not set, and the tuned 30 takes its place. The boost
// then doubles it, and the battle starts at half, rounded down: 31 gives 15, and 25 with the boost
// gives 50 and 25.
TEST(HealthBar, MaximumFromTheStageOrTheTuningTimesTheBoost) {
    const std::vector<MaximumCase> cases{
        {0, false, 30, 15},  {0, true, 60, 30},  {31, false, 31, 15},
        {-5, false, 30, 15}, {25, true, 50, 25},
    };
    for (const MaximumCase& c : cases) {
        SCOPED_TRACE(c.stageMaximum);
        HudBattle hud(OpponentChart());
        hud.Levels().isBoostHealth = c.boost;
        hud.battle.customizeStage = [&](MapData& stage) { stage.maxHealth = c.stageMaximum; };
        hud.LoadAndPlay();
        EXPECT_EQ(Bar(hud).maxHealth, c.expectedMaximum);
        EXPECT_EQ(Bar(hud).currentHealth, c.expectedStart);
    }
}

// A stage maximum of 1 times 0.5 is 0.5, which is cut to 0. A bar cannot work with that, so the
// tuned maximum is used without the boost.
TEST(HealthBar, AMaximumCutToZeroByTheBoostFallsBackToTheTunedOne) {
    HudBattle hud(OpponentChart());
    const float rate = GameConfig::boostHealthRate;
    GameConfig::boostHealthRate = 0.5f;
    hud.Levels().isBoostHealth = true;
    hud.battle.customizeStage = [](MapData& stage) { stage.maxHealth = 1; };
    hud.LoadAndPlay();
    // The rate is put back once the loading is over, as the maximum has been worked out by then.
    GameConfig::boostHealthRate = rate;
    EXPECT_EQ(Bar(hud).maxHealth, GameConfig::maxHealth);
}

struct ChangeCase {
    int start;
    bool increase;
    // A float because Decrease takes fractions; for Increase the test casts it to a whole number.
    float amount;
    int expected;
};

// A gain adds its amount as it is, while a loss counts double and is cut to a whole number after
// the doubling: 2 x 0.4 = 0.8 takes nothing, and 2 x 2.6 = 5.2 takes 5, so 15 becomes 10. A
// negative loss heals, 15 + 6 = 21. The result stays between 0 and the maximum of 30.
TEST(HealthBar, GainsAndLossesByTheTunedRatesWithinTheLimits) {
    HudBattle hud(OpponentChart());
    hud.LoadAndPlay();
    HealthBar& bar = Bar(hud);
    const std::vector<ChangeCase> cases{
        {15, true, 1, 16},     {29, true, 3, 30}, {15, false, 1, 13},  {15, false, 0.4f, 15},
        {15, false, 2.6f, 10}, {1, false, 5, 0},  {15, false, -3, 21}, {0, true, 0, 0},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << (c.increase ? " + " : " - ") << c.amount);
        // Each case sets its own start, so nothing carries over from the one before, not even from
        // the case that ends at 0.
        bar.currentHealth = c.start;
        if (c.increase)
            bar.Increase(static_cast<int>(c.amount));
        else
            bar.Decrease(c.amount);
        EXPECT_EQ(bar.currentHealth, c.expected);
        EXPECT_EQ(bar.txtHealth->GetText(), std::to_string(c.expected));
    }
}

TEST(HealthBar, DieIsRaisedOnceWhenHealthReachesZero) {
    HudBattle hud(OpponentChart());
    hud.LoadAndPlay();
    HealthBar& bar = Bar(hud);
    int dies = 0;
    // The counter's address is the key under which the handler is kept, and Remove needs the same
    // one. The handler holds a reference to this local, so it is taken off before the test ends.
    bar.onDie.Add(&dies, [&] { ++dies; });
    bar.currentHealth = 2;
    // A loss of 1 costs 2 health, which brings the bar to exactly 0.
    bar.Decrease(1);
    EXPECT_EQ(bar.currentHealth, 0);
    EXPECT_EQ(dies, 1);
    // Leaving zero again must not raise the event a second time.
    bar.Increase(1);
    EXPECT_EQ(dies, 1);
    bar.onDie.Remove(&dies);
}

TEST(HealthBar, TheBarTweensToTheShareAndANewTweenReplacesTheRunningOne) {
    HudBattle hud(OpponentChart());
    hud.LoadAndPlay();
    HealthBar& bar = Bar(hud);
    hud.battle.Step(60);
    EXPECT_NEAR(bar.fillImage->FillAmount(), 0.5f, kFillTolerance);
    EXPECT_NEAR(bar.iconSlider->Value(), 0.5f, kFillTolerance);

    bar.Decrease(3);  // 15 -> 9
    hud.battle.Step(10);
    bar.Increase(6);  // 9 -> 15 while the first tween runs
    // If the first pair of tweens went on beside the new one there would be four, and two of them
    // would pull each value toward different ends.
    EXPECT_EQ(eng::Tweens().ActiveCount(), 2) << "one tween for the fill, one for the slider";
    hud.battle.Step(40);
    EXPECT_NEAR(bar.fillImage->FillAmount(), 0.5f, kFillTolerance);
    EXPECT_NEAR(bar.iconSlider->Value(), 0.5f, kFillTolerance);

    // The fill and the slider run in opposite directions: at full health the fill is 0 and the
    // slider 1. At half health both are 0.5, so the checks above could not tell them apart.
    bar.currentHealth = 30;
    bar.UpdateBar();
    hud.battle.Step(40);
    EXPECT_NEAR(bar.fillImage->FillAmount(), 0.0f, kFillTolerance);
    EXPECT_NEAR(bar.iconSlider->Value(), 1.0f, kFillTolerance);
}

struct IconCase {
    int health;
    bool myDying;
    bool opDying;
};

TEST(HealthBar, IconsTurnToTheirDyingFacesAtTheQuarters) {
    HudBattle hud(OpponentChart());
    auto sprite = [](float width, float height) {
        auto s = std::make_shared<eng::Sprite>();
        s->rect = {0, 0, width, height};
        return s;
    };
    // The dying sprites have other proportions than the normal ones, 150 x 300 against 150 x 150,
    // so the last check can see whether the icon was reshaped.
    const auto myIcon = sprite(150, 150), myDie = sprite(150, 300);
    const auto opIcon = sprite(150, 150), opDie = sprite(150, 75);
    hud.battle.customizeStage = [&](MapData& stage) {
        stage.myPlayer->icon = myIcon;
        stage.myPlayer->iconDie = myDie;
        stage.opPlayer->icon = opIcon;
        stage.opPlayer->iconDie = opDie;
    };
    hud.LoadAndPlay();
    HealthBar& bar = Bar(hud);
    // A maximum of 30: quarters at 7 and 22.
    const std::vector<IconCase> cases{
        {15, false, false}, {8, false, false}, {7, true, false},  {0, true, false},
        {21, false, false}, {22, false, true}, {30, false, true},
    };
    // The limits themselves count as dying: 30 / 4 is cut to 7, and 7 turns the player's icon
    // while 8 does not. Three quarters are cut to 22, and 22 turns the opponent's while 21 does
    // not.
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.health);
        bar.currentHealth = c.health;
        bar.UpdateBar();
        EXPECT_EQ(bar.myIcon->GetSprite(), c.myDying ? myDie : myIcon);
        EXPECT_EQ(bar.opIcon->GetSprite(), c.opDying ? opDie : opIcon);
    }
    // The icon keeps its width and takes its sprite's proportions.
    bar.currentHealth = 0;
    bar.UpdateBar();
    const eng::Rect rect = bar.myIcon->GetRectTransform()->GetRect();
    // At health 0 the player's icon shows the 150 x 300 sprite, so its height must be twice its
    // width.
    EXPECT_NEAR(rect.height, rect.width * 2.0f, 1e-3f);
}

// Does nothing but count, so two of them on one object tell which range fired and how often.
class CountingTrigger : public DoTrigger {
public:
    void Trigger() override { ++count; }
    int count = 0;
};

TEST(PlayerHealth2, RangesFireInOrderAndTheMeterIgnoresChangesOutsidePlay) {
    HudBattle hud(OpponentChart());
    // Loads without playing, since the first part of the test needs a battle that has not yet
    // started.
    hud.battle.Load();
    eng::SceneObject* o = hud.battle.World().CreateObject("Meter");
    auto* low = o->AddComponent<CountingTrigger>();
    auto* high = o->AddComponent<CountingTrigger>();
    auto* meter = o->AddComponent<PlayerHealth2>();
    // The two ranges meet at 10, and the full meter is 20. At 20 only the second range fires; at
    // 10 both do.
    meter->listHealthChangeTrigger = {{0, 10, low}, {10, 20, high}};
    hud.battle.Step();
    EXPECT_EQ(high->count, 1) << "the first update fires the range of the full meter";
    EXPECT_EQ(low->count, 0);

    meter->Change(-10);
    EXPECT_EQ(meter->currentHealth, 20) << "no change before play";

    ASSERT_TRUE(hud.battle.StepUntil([&] { return hud.Controller().isPlaying(); }, 10.0));
    meter->Change(-10);
    EXPECT_EQ(meter->currentHealth, 10);
    EXPECT_EQ(low->count, 1);
    EXPECT_EQ(high->count, 2) << "both ends of a range count";
    // 10 - 50 is held at 0, which is outside the second range, so its count stays at 2.
    meter->Change(-50);
    EXPECT_EQ(meter->currentHealth, 0);
    EXPECT_EQ(hud.Controller().gameState, GAME_OVER) << "an empty meter ends the song";

    // Refilling still works once the song has ended, and it fires the range of the full meter
    // again, which takes the count from 2 to 3.
    meter->RecoverFull();
    EXPECT_EQ(meter->currentHealth, 20);
    EXPECT_EQ(high->count, 3);
}

}  // namespace
}  // namespace br::test
