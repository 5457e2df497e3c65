/*
 * Checks that handles read empty once their object is gone, even if its slot is reused, and that a
 * world's time and a manual clock move only by the amounts they are given.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace {

TEST(Handle, ReusedSlotsDoNotRevive) {
    eng::World world;
    auto* a = world.CreateObject("a");
    eng::Ref<eng::SceneObject> ref(a);
    world.DestroyImmediate(a);
    auto* b = world.CreateObject("b");  // likely takes the freed slot
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_NE(eng::Ref<eng::SceneObject>(b).Get(), nullptr);
    EXPECT_FALSE(eng::Ref<eng::SceneObject>());
}

TEST(Time, ScaledDeltaIsClampedAndScaledUnscaledIsNot) {
    eng::World world;
    world.GetTime().timeScale = 0.5;
    world.Step(1.0);
    const eng::Time& t = world.GetTime();
    EXPECT_DOUBLE_EQ(t.unscaledDeltaTime, 1.0);
    // The 1 second step is cut to 1/3 first and then halved by timeScale; scaling first would give
    // 1/3.
    EXPECT_DOUBLE_EQ(t.deltaTime, 0.5 / 3.0);
    EXPECT_DOUBLE_EQ(t.unscaledTime, 1.0);
    EXPECT_EQ(t.frameCount, 1);
    world.Step(0.1);
    // A 0.1 second step is under the limit, so it adds just 0.1 * 0.5.
    EXPECT_DOUBLE_EQ(t.time, 0.5 / 3.0 + 0.05);
}

TEST(Time, ManualClockDrivesNothingBehindTheCallersBack) {
    eng::ManualClock clock;
    EXPECT_EQ(clock.Now(), 0);
    clock.Advance(0.25);
    EXPECT_EQ(clock.Now(), 0.25);
}

}  // namespace
