/*
 * Builds sequences out of tweens, pauses, callbacks and other sequences, and checks where the
 * targets stand at chosen times and in which order the callbacks ran. Once a tween is appended or
 * joined, the sequence drives it, and the child's handle ends with the sequence. The tests count
 * frames of 0.1 s, so the expected values follow from the place on the timeline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.hpp"

namespace tween_test {
namespace {

using eng::Axis;
using eng::Ease;
using eng::LoopType;
using eng::Space;

class SequenceTest : public TweenTest {
protected:
    // Names only the end; the start is read when the slide begins to play, so a slide appended
    // after another continues from where that one left off.
    eng::TweenHandle SlideX(float to, float seconds) {
        return tweens.MoveAxis(T(), Axis::X, to, seconds, Space::Local).SetEase(Ease::Linear);
    }
    eng::TweenHandle SlideY(float to, float seconds) {
        return tweens.MoveAxis(T(), Axis::Y, to, seconds, Space::Local).SetEase(Ease::Linear);
    }
    float Y() const { return object->GetTransform().LocalPosition().y; }
    std::vector<std::string> calls;
};

// The x slide and the joined y slide both start at 0; the callback follows at 1 s, the pause lasts
// to 1.5 s and the way back to 2.5 s. "quarter" is added last but runs third, because its time
// decides its place.
TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunInTimelineOrder) {
    auto seq = tweens.Sequence();
    seq.AppendCallback([&] { calls.push_back("begin"); })
        .Append(SlideX(10, 1).OnStart([&] { calls.push_back("x start"); }))
        .Join(SlideY(5, 0.5f).OnComplete([&] { calls.push_back("y done"); }))
        .AppendCallback([&] { calls.push_back("after x"); })
        .AppendInterval(0.5f)
        .Append(SlideX(0, 1).OnStart([&] { calls.push_back("back start"); }))
        .InsertCallback(0.25f, [&] { calls.push_back("quarter"); });
    seq.OnComplete([&] { calls.push_back("seq done"); });
    EXPECT_NEAR(seq.Duration(), 2.5f, kTolerance);

    Frames(1);  // 0.1 s
    EXPECT_NEAR(X(), 1.0f, kTolerance);
    EXPECT_NEAR(Y(), 1.0f, kTolerance);
    Frames(9);  // 1.0 s
    EXPECT_NEAR(X(), 10.0f, kTolerance);
    EXPECT_NEAR(Y(), 5.0f, kTolerance);
    Frames(5);  // 1.5 s: the pause is over; the way back starts from 10, read now
    EXPECT_NEAR(X(), 10.0f, kTolerance);
    Frames(5);  // 2.0 s
    EXPECT_NEAR(X(), 5.0f, kTolerance);
    Frames(6);
    EXPECT_NEAR(X(), 0.0f, kTolerance);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "x start", "quarter", "y done", "after x",
                                               "back start", "seq done"}));
    EXPECT_FALSE(seq.IsActive());
}

// Complete is called after 0.1 s and still runs the rest step by step. The int conversion cuts off
// fractions, so the callback reports 10 only if the first slide has fully reached its end.
TEST_F(SequenceTest, CompletingJumpsThroughEveryItemInOrder) {
    auto seq = tweens.Sequence();
    seq.Append(SlideX(10, 1))
        .AppendCallback([&] { calls.push_back("middle at " + std::to_string(int(X()))); })
        .Append(SlideX(4, 1));  // starts from 10: the first tween has completed before it reads
    Frames(1);
    seq.Complete();
    EXPECT_NEAR(X(), 4.0f, kTolerance);
    EXPECT_EQ(calls, (std::vector<std::string>{"middle at 10"}));
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValuesReadOnTheFirstLoop) {
    auto seq = tweens.Sequence();
    seq.Append(SlideX(10, 1)).AppendCallback([&] { calls.push_back("end"); });
    seq.SetLoops(3, LoopType::Restart);
    Frames(15);  // 1.5 s: half way through the second loop
    EXPECT_NEAR(X(), 5.0f, kTolerance);
    Frames(20);
    EXPECT_NEAR(X(), 10.0f, kTolerance);
    EXPECT_EQ(calls.size(), 3u);
}

// The timeline is 2 s long, so 2.5 s is played as 1.5 s and 3.5 s as 0.5 s.
TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    auto seq = tweens.Sequence();
    seq.Append(SlideX(10, 1)).Append(SlideY(4, 1));
    seq.SetLoops(2, LoopType::Yoyo);
    Frames(25);  // 2.5 s: running back through the second tween
    EXPECT_NEAR(X(), 10.0f, kTolerance);
    EXPECT_NEAR(Y(), 2.0f, kTolerance);
    Frames(10);  // 3.5 s: back through the first
    EXPECT_NEAR(X(), 5.0f, kTolerance);
    EXPECT_NEAR(Y(), 0.0f, kTolerance);
    Frames(10);
    EXPECT_NEAR(X(), 0.0f, kTolerance);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndDelaysKeepTheirPlace) {
    auto inner = tweens.Sequence();
    inner.AppendInterval(0.5f).Append(SlideY(5, 0.5f));
    auto outer = tweens.Sequence();
    outer.Append(SlideX(10, 1).SetDelay(0.5f)).Append(inner);
    outer.SetDelay(1);
    // A child's delay counts and the sequence's own does not: 0.5 + 1 for the slide and 1 for the
    // inner sequence. With the outer delay of 1 s, the inner move begins at 3.0 s.
    EXPECT_NEAR(outer.Duration(), 2.5f, kTolerance);
    Frames(20);  // 2.0 s: 1 s into the sequence, half way through the delayed slide
    EXPECT_NEAR(X(), 5.0f, kTolerance);
    Frames(13);  // 3.3 s: 0.3 s into the inner sequence's move
    EXPECT_NEAR(Y(), 3.0f, kTolerance);
    Frames(5);
    EXPECT_NEAR(Y(), 5.0f, kTolerance);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

// Only the handle of the sequence can end the tween; killing it ends the child too.
TEST_F(SequenceTest, ATweenInsideASequenceIsDrivenOnlyByIt) {
    auto x = SlideX(10, 1);
    auto seq = tweens.Sequence().Append(x);
    x.Kill();  // ignored: the sequence owns it
    Frames(5);
    EXPECT_NEAR(X(), 5.0f, kTolerance);
    EXPECT_TRUE(x.IsActive());
    seq.Kill();
    EXPECT_FALSE(x.IsActive());
}

// The sequence goes on to its end and completes even though one of its children lost its target
// after 0.2 s.
TEST_F(SequenceTest, ATweenOnADestroyedTargetInsideASequenceIsSkipped) {
    auto* other = world.CreateObject("other");
    auto seq = tweens.Sequence();
    seq.Append(tweens.MoveAxis(other->GetTransform(), Axis::X, 10, 1)).Join(SlideX(10, 1));
    bool done = false;
    seq.OnComplete([&] { done = true; });
    Frames(2);
    world.DestroyImmediate(other);
    Frames(10);
    EXPECT_NEAR(X(), 10.0f, kTolerance);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, ShakeAfterAPauseRepeatsOnEveryLoopAndIsKilledById) {
    // A pause, then a turn shake, repeated; killed by the id of its owner.
    auto seq = tweens.Sequence();
    seq.AppendInterval(0.3f).Append(tweens.ShakeRotation(T(), 0.5f, 70, {10, 90}));
    seq.SetLoops(1000).SetId(object);
    // 0.5 s is 0.2 s into the shake; one loop is 0.3 + 0.5 = 0.8 s long.
    Frames(5);
    EXPECT_NE(T().LocalRotation(), 0.0f);
    Frames(3);  // 0.8 s: the shake is over and has come back to rest
    EXPECT_NEAR(T().LocalRotation(), 0.0f, kTolerance);
    // Counts the sequence once, not the shake inside it, although the shake turns a transform of
    // the same object.
    EXPECT_EQ(tweens.Kill(object), 1);
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace tween_test
