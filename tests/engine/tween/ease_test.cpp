/*
 * Runs eng::EaseValue over a table of curves and checks each at both ends and at two points
 * between. A second test covers input outside 0 to 1. Both tests call the function directly, with
 * no world or manager, so a failure here lies in the curve and not in the stepping of tweens.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Ease;

// One row per curve. The values at t = 0 and t = 1 are not stored, since they are 0 and 1 for
// every row.
struct EaseCase {
    Ease ease;
    const char* name;
    float quarter;  // the value at t = 0.25
    float half;     // the value at t = 0.5
};

// Reference values of the standard curves at a quarter and at half time.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.68359375f, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f},
    {Ease::InQuint, "InQuint", 0.0009765625f, 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.7626953f, 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f, 0.5f},
    {Ease::InExpo, "InExpo", 0.0055243f, 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.8232233f, 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.5f},
    {Ease::InCirc, "InCirc", 0.0317542f, 0.1339746f},
    {Ease::OutCirc, "OutCirc", 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, "InOutCirc", 0.0669873f, 0.5f},
    {Ease::InBack, "InBack", -0.0641366f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", -0.0996818f, 0.5f},
    {Ease::InElastic, "InElastic", -0.0055243f, -0.015625f},
    {Ease::OutElastic, "OutElastic", 0.9116117f, 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.0119694f, 0.5f},
    {Ease::InBounce, "InBounce", 0.0273438f, 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.4726562f, 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.5f},
};

// The quarter point tells the InOut curves apart, as they all pass 0.5 at half time: InOutQuad
// gives 2 * 0.25 * 0.25 = 0.125 there, InOutCubic 0.0625. Back and elastic curves leave the range
// 0 to 1 on the way, so results must not be clamped.
TEST(EaseTest, EveryCurveRunsFromZeroToOneThroughItsReferencePoints) {
    constexpr float kTolerance = 1e-4f;
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(eng::EaseValue(c.ease, 0), 0, kTolerance);
        EXPECT_NEAR(eng::EaseValue(c.ease, 1), 1, kTolerance);
        EXPECT_NEAR(eng::EaseValue(c.ease, 0.25f), c.quarter, kTolerance);
        EXPECT_NEAR(eng::EaseValue(c.ease, 0.5f), c.half, kTolerance);
    }
}

TEST(EaseTest, TimeOutsideTheUnitRangeIsClamped) {
    EXPECT_EQ(eng::EaseValue(Ease::OutBack, -1), 0);
    EXPECT_EQ(eng::EaseValue(Ease::InElastic, 2), 1);
    // 0.0f / 0.0f is NaN, which compares false with everything, so a clamp made of plain
    // comparisons can let it through; the result has to be 0.
    EXPECT_EQ(eng::EaseValue(Ease::OutQuad, 0.0f / 0.0f), 0);
    EXPECT_EQ(eng::kDefaultEase, Ease::OutQuad);
}

}  // namespace
