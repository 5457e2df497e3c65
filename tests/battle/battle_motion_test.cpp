// The battle's tweens and animations: the focus slide goes with the controller, a start
// animation of frames holds the song for one pass, and the beat's scale pulse.
#include <gtest/gtest.h>

#include "battle/character.hpp"
#include "battle/image_scale_tick.hpp"
#include "battle_harness.hpp"
#include "engine/anim/frame_sequence.hpp"
#include "engine/core/scene_object.hpp"

namespace br::test {
namespace {

TEST(FocusSlide, TheControllersTweensGoWithIt) {
    BattleHarness battle(MakeChart({{30.0f, 0, true}}));
    battle.Load();
    battle.Step(2);
    // The health bar's own tweens of the battle's start run out first.
    ASSERT_TRUE(battle.StepUntil([] { return eng::Tweens().ActiveCount() == 0; }, 2.0));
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

TEST(StartAnimations, AFrameAnimationPlaysOnePassThenTheSongStarts) {
    BattleHarness battle(MakeChart({{30.0f, 0, true}}));
    eng::Ref<eng::SceneObject> intro;
    battle.customizeStage = [&](MapData& stage) {
        eng::SceneObject* object = stage.GetWorld().CreateObject("intro", &stage.Owner());
        auto* frames = object->AddComponent<eng::FrameSequence>();
        frames->frames.resize(24);  // two seconds at 12 frames a second
        frames->loop = true;
        object->SetActive(false);
        stage.listStartAnimation.emplace_back(object);
        intro = object;
    };
    battle.Load();
    battle.Step(2);
    ASSERT_TRUE(intro);
    EXPECT_TRUE(intro->ActiveSelf());
    EXPECT_FALSE(battle.Controller().isAnimationDone);
    const double started = battle.Now();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().isAnimationDone; }, 5.0));
    EXPECT_NEAR(battle.Now() - started, 2.0, 2.5 * BattleHarness::kFrame);
    EXPECT_FALSE(intro->ActiveSelf());
    EXPECT_TRUE(battle.Controller().isStarted);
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
