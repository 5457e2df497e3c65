/*
 * Checks what the different kinds of tween write to their targets: colours, any property through a
 * getter and setter, plain values, typed text, shakes, punches and world-space moves. Each test
 * makes tweens on the fixture's manager, steps the world by a fixed frame time and compares the
 * target with a value worked out by hand. Most set a linear ease, so that progress equals elapsed
 * time over duration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tween/text_tween.hpp"
#include "tween_fixture.hpp"

namespace tween_test {
namespace {

using eng::Ease;
using eng::Vec2;
using eng::Vec3;

TEST_F(TweenTest, FadeChangesOnlyAlphaAndColourTweensEveryChannel) {
    auto* tint = object->AddComponent<Tint>();
    tint->color = {1, 0.5f, 0, 1};
    tweens.Fade(*tint, 0, 1).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(tint->color.a, 0.5f, kTolerance);
    EXPECT_NEAR(tint->color.g, 0.5f, kTolerance);
    // The fade has half a second left and would go on writing alpha against the colour tween.
    tweens.Kill(tint);
    tweens.ColorTo(*tint, {0, 0, 1, 1}, 1).SetEase(Ease::Linear);
    Frames(10);
    EXPECT_EQ(tint->color, (eng::Color{0, 0, 1, 1}));
}

// The 20 frames run well past the fade's one second, so a completion that was still pending would
// show up as a call.
TEST_F(TweenTest, ColourTweenOnADestroyedComponentDiesQuietly) {
    auto* tint = object->AddComponent<Tint>();
    bool called = false;
    tweens.Fade(*tint, 0, 1).OnComplete([&] { called = true; });
    Frames(2);
    world.DestroyImmediate(tint);
    Frames(20);
    EXPECT_FALSE(called);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// The values live in local variables; the component passed as target only ties the tweens to
// something that can be looked up and destroyed.
TEST_F(TweenTest, AnyPropertyTweensThroughItsGetterAndSetter) {
    auto* tint = object->AddComponent<Tint>();
    Vec2 scroll{0, 1};
    float fill = 0;
    tweens
        .To<Vec2>(
            eng::Ref<eng::Component>(tint), [&] { return scroll; }, [&](Vec2 v) { scroll = v; },
            Vec2{1, 0}, 1)
        .SetEase(Ease::Linear);
    tweens.To<float>(
        tint, [&] { return fill; }, [&](float f) { fill = f; }, 1, 0.5f);
    Frames(5);
    EXPECT_NEAR(scroll.x, 0.5f, kTolerance);
    EXPECT_NEAR(scroll.y, 0.5f, kTolerance);
    EXPECT_NEAR(fill, 1.0f, kTolerance);
    // Only the scroll tween is left to count: the fill tween took 0.5 s and ended within the five
    // frames.
    EXPECT_EQ(tweens.Kill(tint), 1);  // found by its target
}

// A step is 0.125 / 0.5, a quarter of the way, so the setter sees 125, 150, 175 and 200. The start
// value is not handed over, and the last two of the six frames add nothing. 0.125 is exact in
// binary, which allows the comparison without tolerance.
TEST_F(TweenTest, ValueTweenHandsEveryStepToItsSetter) {
    std::vector<float> seen;
    tweens.Value(nullptr, 100, 200, 0.5f, [&](float v) { seen.push_back(v); })
        .SetEase(Ease::Linear);
    Frames(6, 0.125);
    EXPECT_EQ(seen, (std::vector<float>{125, 150, 175, 200}));
}

// Five code points in 0.5 s make one every 0.1 s, or every second frame. The first frame is half
// way to the first letter and shows the empty string; frames that would repeat a text make no
// call.
TEST_F(TweenTest, TypewriterCountsCodePointsAndCallsOnlyOnChange) {
    std::vector<std::string> shown;
    // "Bật" has a three-byte letter; the end has a four-byte one.
    tweens
        .Text(
            nullptr, [&](std::string_view s) { shown.emplace_back(s); }, "Bật 🎵", 0.5f)
        .SetEase(Ease::Linear);
    Frames(20, 0.05);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "B", "Bậ", "Bật", "Bật ", "Bật 🎵"}));
}

// Three letters count, so each 0.1 s frame shows one more. The closing tag appears together with
// the letter before it.
TEST_F(TweenTest, TypewriterWithRichTextShowsTagsWholeAndUncounted) {
    std::vector<std::string> shown;
    tweens
        .Text(
            nullptr, [&](std::string_view s) { shown.emplace_back(s); }, "<b>Hi</b>!", 0.3f,
            eng::TextMarkup::RichText)
        .SetEase(Ease::Linear);
    Frames(10);
    EXPECT_EQ(shown, (std::vector<std::string>{"<b>H", "<b>Hi</b>", "<b>Hi</b>!"}));
    // Entry n is the length in bytes with n letters shown: 3 for the opening tag alone, 4 with
    // "H", 9 with "i" and its four-byte closing tag, 10 with "!".
    EXPECT_EQ(eng::TextTween::PrefixLengths("<b>Hi</b>!", eng::TextMarkup::RichText),
              (std::vector<std::size_t>{3, 4, 9, 10}));
    EXPECT_EQ(eng::TextTween::PrefixLengths("a<b", eng::TextMarkup::RichText),
              (std::vector<std::size_t>{0, 1, 2, 3}));  // an unclosed "<" is a letter
}

TEST_F(TweenTest, ShakesComeBackToRestAndTheSameSeedGivesTheSameShake) {
    // Each run puts the position and the seed back before it makes the shake, so that the seed is
    // the only thing that differs between runs.
    auto run = [&](std::uint64_t seed) {
        T().SetLocalPosition({1, 2, 0});
        tweens.SetRandomSeed(seed);
        tweens.ShakePosition(T(), 1, {1, 1, 0});
        std::vector<Vec3> path;
        for (int i = 0; i < 9; ++i) {
            Frames(1);
            path.push_back(T().LocalPosition());
        }
        // Passes the one-second end, so this shake is over before the next run starts one on the
        // same transform.
        Frames(3);
        EXPECT_NEAR(T().LocalPosition().x, 1.0f, kTolerance);
        EXPECT_NEAR(T().LocalPosition().y, 2.0f, kTolerance);
        return path;
    };
    auto first = run(42);
    auto again = run(42);
    auto other = run(43);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    for (const Vec3& p : first) {
        // The strength bounds the length of the whole offset: full swings on both axes at once
        // would give about 1.41. Axis z has strength 0 and must not move at all.
        EXPECT_LE(Vec3::Distance(p, {1, 2, 0}), 1.0f + kTolerance);
        EXPECT_EQ(p.z, 0.0f);
    }
}

TEST_F(TweenTest, ShakeScaleAndPunchScaleEndOnTheScaleTheyStartedFrom) {
    T().SetLocalScale({2, 2, 2});
    tweens.ShakeScale(T(), 0.5f, {0.5f, 0.5f, 0});
    Frames(3);
    EXPECT_NE(T().LocalScale(), (Vec3{2, 2, 2}));
    Frames(3);
    EXPECT_NEAR(T().LocalScale().x, 2.0f, kTolerance);

    // The shake has ended by now (0.6 s of 0.5 s), so the punch starts from a scale of 2 and could
    // reach 3 at most.
    tweens.PunchScale(T(), {1, 1, 0}, 1, 4, 0).SetEase(Ease::Linear);
    float peak = 0;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        peak = std::max(peak, T().LocalScale().x);
        EXPECT_GE(T().LocalScale().x, 2.0f - kTolerance);  // no elasticity: never below rest
    }
    Frames(1);
    EXPECT_GT(peak, 2.5f);
    EXPECT_NEAR(T().LocalScale().x, 2.0f, kTolerance);
    EXPECT_NEAR(T().LocalScale().z, 2.0f, kTolerance);
}

TEST_F(TweenTest, MoveInWorldSpaceFollowsTheParent) {
    auto* parent = world.CreateObject("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    // Keeping the local position puts the object at world x = 10, so the move has a distance to
    // cover and ends at local -10 to reach world 0.
    object->SetParent(parent, eng::KeepPosition::Local);
    tweens.Move(T(), {0, 0, 0}, 1).SetEase(Ease::Linear);
    Frames(10);
    EXPECT_NEAR(T().Position().x, 0.0f, kTolerance);
    EXPECT_NEAR(T().LocalPosition().x, -10.0f, kTolerance);
}

// Such a target offers no component to tie the tween to, so Fade returns an inactive handle and
// logs an error.
TEST_F(TweenTest, FadeOnATargetThatIsNoComponentIsRefused) {
    struct Loose : eng::ColorTarget {
        eng::Color GetColor() const override { return {}; }
        void SetColor(eng::Color) override {}
    } loose;
    eng::LogCapture log;
    EXPECT_FALSE(tweens.Fade(loose, 0, 1).IsActive());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "component"));
}

}  // namespace
}  // namespace tween_test
