// The battle's tweens: the focus slide goes with the controller, and the beat's scale pulse.
#include <gtest/gtest.h>

#include "battle/character.hpp"
#include "battle/image_scale_tick.hpp"
#include "battle_harness.hpp"
#include "engine/core/scene_object.hpp"

namespace br::test {
namespace {

TEST(FocusSlide, TheControllersTweensGoWithIt) {
    BattleHarness battle(MakeChart({{30.0f, 0, true}}));
    battle.Load();
    battle.Step(2);
    GameController& c = battle.Controller();
    eng::SceneObject* background = c.background.Get();
    c.FocusCharacter(c.mapData->myPlayer.Get());
    c.PlayTouchAnim(1);
    battle.Step();
    EXPECT_TRUE(eng::Tweens().IsTweening(background));
    EXPECT_TRUE(eng::Tweens().IsTweening(&c));
    battle.World().Destroy(&c.Owner());
    battle.Step();
    EXPECT_FALSE(eng::Tweens().IsTweening(background));
    EXPECT_EQ(eng::Tweens().ActiveCount(), 0);
}

TEST(ImageScaleTick, EachBeatPulsesFromTheBaseSizeAndBack) {
    BattleHarness battle(MakeChart({{30.0f, 0, true}}));
    eng::SceneObject* object = battle.World().CreateObject("pulse");
    object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    ImageScaleTick* pulse = object->AddComponent<ImageScaleTick>();
    pulse->scale = {2.0f, 3.0f};
    pulse->time = 0.5f;
    battle.Step();
    const auto scale = [&] { return object->GetTransform().LocalScale(); };
    pulse->Tick(120);
    battle.Step(30);
    EXPECT_NEAR(scale().x, 2.0f, 1e-3f);
    EXPECT_NEAR(scale().y, 3.0f, 1e-3f);
    battle.Step(15);
    pulse->Tick(120);  // mid-way back: snaps to the base size and grows again
    battle.Step(30);
    EXPECT_NEAR(scale().x, 2.0f, 1e-3f);
    battle.Step(31);
    EXPECT_NEAR(scale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(scale().y, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace br::test
