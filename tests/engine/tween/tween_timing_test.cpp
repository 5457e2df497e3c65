/*
 * Checks when tweens start, loop, pause, complete and die, and which callbacks run on the way. The
 * tests drive the manager through world steps of mostly 0.1 s and look at the target, the handle
 * and the count of active tweens. A tween can be ended through its handle or through a key, which
 * matches either its id or its target. Several tests make or kill tweens from inside callbacks,
 * where the manager is in the middle of its own work.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "tween_fixture.hpp"

namespace tween_test {
namespace {

using eng::Completion;
using eng::Ease;
using eng::LoopType;
using eng::Space;
using eng::Vec3;

// A start read when the tween was made would be 0 and give 1.0 after the first frame instead of 2
// + 8 * 0.1 = 2.8.
TEST_F(TweenTest, MovesFromTheValueReadWhenItStartsNotWhenItIsMade) {
    tweens.Move(T(), {10, 0, 0}, 1).SetEase(Ease::Linear);
    T().SetLocalPosition({2, 0, 0});  // moved after the tween was made, before it starts
    Frames(1);
    EXPECT_NEAR(X(), 2.8f, kTolerance);  // a tenth of the way from 2 to 10 (made outside a frame)
    Frames(9);
    EXPECT_NEAR(X(), 10.0f, kTolerance);
}

// The move covers 5 to 10, so 0.1 s of it adds 0.5. The change to y made during the delay
// survives, because an axis move writes only its own axis.
TEST_F(TweenTest, DelayedTweenReadsItsStartValueWhenTheDelayEnds) {
    tweens.MoveAxis(T(), eng::Axis::X, 10, 1, Space::Local).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(3);  // 0.3 s: still waiting
    T().SetLocalPosition({5, 7, 0});
    EXPECT_NEAR(X(), 5.0f, kTolerance);
    Frames(3);  // 0.6 s: 0.1 s into the move from 5
    EXPECT_NEAR(X(), 5.5f, kTolerance);
    EXPECT_NEAR(T().LocalPosition().y, 7.0f, kTolerance);  // other axes left alone
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsThereAndZeroLengthShowsItsEndAtOnce) {
    struct Maker : eng::Component {
        void Update() override {
            // Update runs on every frame, so without this guard each one would make another tween.
            if (made) return;
            made = true;
            eng::Tweens().Scale(GetTransform(), 0.0f, 0);
        }
        bool made = false;
    };
    object->AddComponent<Maker>();
    Frames(1);  // Start runs; Update makes the tween; the Tween phase of the same frame shows it
    EXPECT_NEAR(T().LocalScale().x, 0.0f, kTolerance);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// Each step still passes 0.1 s; the time scale takes it away from the first tween only, so the
// other one covers 0.5 of its way in five frames.
TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroAndUnscaledOnesMove) {
    auto* other = world.CreateObject("other");
    tweens.MoveAxis(T(), eng::Axis::X, 1, 1).SetEase(Ease::Linear);
    tweens.MoveAxis(other->GetTransform(), eng::Axis::X, 1, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(eng::TimeMode::Unscaled);
    world.GetTime().timeScale = 0;
    Frames(5);
    EXPECT_NEAR(X(), 0.0f, kTolerance);
    EXPECT_NEAR(other->GetTransform().Position().x, 0.5f, kTolerance);
}

// At 1.5 s every case is half way through its second loop: Restart runs 0 to 10 again, Yoyo runs
// 10 to 0, and Incremental goes on from 10 to 20. An odd number of Yoyo loops ends at 10, an even
// one at 0. The 35 frames outlast even three loops.
TEST_F(TweenTest, RestartYoyoAndIncrementalLoopsEndWhereTheyShould) {
    struct Case {
        LoopType type;
        int loops;
        float midSecondLoop;  // x at 1.5 s
        float end;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 5, 10},
        {LoopType::Yoyo, 2, 5, 0},
        {LoopType::Yoyo, 3, 5, 10},
        {LoopType::Incremental, 2, 15, 20},
    };
    for (const Case& c : cases) {
        // Packs both values into one number for the failure message: the last digit is the loop
        // count, the rest the loop type.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        // Each case leaves x at its own end value, so the start has to be put back.
        T().SetLocalPosition({0, 0, 0});
        bool done = false;
        tweens.MoveAxis(T(), eng::Axis::X, 10, 1, Space::Local)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { done = true; });
        Frames(15);
        EXPECT_NEAR(X(), c.midSecondLoop, kTolerance);
        Frames(20);
        EXPECT_NEAR(X(), c.end, kTolerance);
        EXPECT_TRUE(done);
    }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
    // A relative 360 is one full turn per second, so 2.5 s ends half way through the third turn,
    // at 180.
    auto h = tweens.Rotate(T(), 360, 1).SetEase(Ease::Linear).SetRelative().SetLoops(-1);
    Frames(25);
    EXPECT_NEAR(T().LocalRotation(), 180.0f, 1e-2f);
    EXPECT_TRUE(h.IsActive());
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    Frames(3);
    EXPECT_NEAR(T().LocalRotation(), 180.0f, 1e-2f);
}

// A plain Kill leaves x at 3, where three frames brought it. The object serves as key here
// although the tween moves its transform.
TEST_F(TweenTest, KillWithoutCompletingStopsWhereItIsAndCallsOnlyOnKill) {
    std::vector<std::string> calls;
    auto h = tweens.MoveAxis(T(), eng::Axis::X, 10, 1, Space::Local)
                 .SetEase(Ease::Linear)
                 .OnComplete([&] { calls.push_back("complete"); })
                 .OnKill([&] { calls.push_back("kill"); });
    Frames(3);
    EXPECT_EQ(tweens.Kill(object), 1);
    EXPECT_NEAR(X(), 3.0f, kTolerance);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(h.IsActive());
}

// The tween is killed while its five-second delay still runs. Completing it must nevertheless call
// OnStart first, so that callbacks see the same order as in a normal run.
TEST_F(TweenTest, KillWithCompletingJumpsToTheEndAndCallsCompleteThenKill) {
    std::vector<std::string> calls;
    tweens.MoveAxis(T(), eng::Axis::X, 10, 1, Space::Local)
        .SetDelay(5)
        .SetId("slide")
        .OnStart([&] { calls.push_back("start"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    Frames(1);
    EXPECT_EQ(tweens.Kill("slide", Completion::Complete), 1);
    EXPECT_NEAR(X(), 10.0f, kTolerance);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CompleteEndsAnEndlessTweenAtTheEndOfItsLoop) {
    bool done = false;
    auto h = tweens.MoveAxis(T(), eng::Axis::X, 10, 1, Space::Local)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Yoyo)
                 .OnComplete([&] { done = true; });
    Frames(13);  // 1.3 s: second loop, running back
    // The loop in progress runs from 10 back to 0, so its end is 0 and not the 10 given to
    // MoveAxis.
    h.Complete();
    EXPECT_TRUE(done);
    EXPECT_NEAR(X(), 0.0f, kTolerance);
    EXPECT_FALSE(h.IsActive());
}

// Ids may be numbers, strings or pointers, and Kill, Pause and Play return how many tweens they
// reached. The tween b has the other object as target and this one as id, so the object key finds
// it beside a.
TEST_F(TweenTest, IdsAndTargetsSelectWhatKillPauseAndPlayReach) {
    auto* other = world.CreateObject("other");
    auto a = tweens.MoveAxis(T(), eng::Axis::X, 10, 1).SetId(7);
    auto b = tweens.MoveAxis(other->GetTransform(), eng::Axis::X, 10, 1).SetId(object);
    auto c = tweens.MoveAxis(other->GetTransform(), eng::Axis::Y, 10, 1).SetId("c");
    EXPECT_EQ(tweens.Pause(7), 1);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(tweens.Play(7), 1);
    EXPECT_TRUE(tweens.IsTweening(object));
    EXPECT_EQ(tweens.Kill(object), 2);  // a by its target, b by its id
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(tweens.Kill(8), 0);
    EXPECT_EQ(tweens.Kill("c"), 1);
}

// With two components of the same type on one object, the key has to tell them apart by instance.
// The last Kill counts 2 because the first fade is already gone.
TEST_F(TweenTest, AnObjectKeyFindsTheFadesOfItsComponentsAndAComponentKeyOnlyItsOwn) {
    auto* tint = object->AddComponent<Tint>();
    auto* otherTint = object->AddComponent<Tint>();
    auto move = tweens.MoveAxis(T(), eng::Axis::X, 10, 1);
    auto fade = tweens.Fade(*tint, 0, 1);
    auto otherFade = tweens.Fade(*otherTint, 0, 1);
    EXPECT_TRUE(tweens.IsTweening(tint));
    EXPECT_EQ(tweens.Kill(tint), 1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(otherFade.IsActive());
    EXPECT_EQ(tweens.Kill(object), 2) << "the move on its transform and the fade on its component";
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(otherFade.IsActive());
}

// The first tween goes to 10 and its completion makes a second one to 20. If the call also
// completed tweens made meanwhile, it would never return; made == 2 and x at 10 show that the
// second was left untouched.
TEST_F(TweenTest, KillCompleteAndKillAllLeaveTheTweensThatCompletionCallbacksMake) {
    // A tween that starts itself again when it completes: completing it once must end, and the
    // tween it made goes on.
    struct Restarting {
        eng::TweenManager& tweens;
        eng::Transform& t;
        int made = 0;
        void Start() {
            ++made;
            // The callback keeps a pointer to this object, so the object has to exist whenever the
            // tween completes.
            tweens.MoveAxis(t, eng::Axis::X, 10.0f * static_cast<float>(made), 1)
                .SetId(7)
                .OnComplete([this] { Start(); });
        }
    };
    const struct {
        const char* how;
        std::function<void(eng::TweenManager&)> act;
    } cases[] = {
        {"Kill with completion", [](eng::TweenManager& m) { m.Kill(7, Completion::Complete); }},
        {"Complete", [](eng::TweenManager& m) { m.Complete(7); }},
        {"KillAll with completion", [](eng::TweenManager& m) { m.KillAll(Completion::Complete); }},
    };
    for (const auto& c : cases) {
        // Drops the tween left by the previous case, whose callback points at a Restarting that
        // has gone out of scope. No completion is asked for, so that callback does not run.
        tweens.KillAll();
        Restarting restarting{tweens, T()};
        restarting.Start();
        c.act(tweens);
        EXPECT_EQ(restarting.made, 2) << c.how;
        EXPECT_EQ(tweens.ActiveCount(), 1) << c.how << ": the restarted tween runs on";
        EXPECT_NEAR(X(), 10.0f, kTolerance) << c.how;
    }
    tweens.KillAll();
}

// The five paused frames do not count: one frame after Play, x is 3 and not 8.
TEST_F(TweenTest, PausedTweenKeepsItsPlaceUntilPlayed) {
    auto h = tweens.MoveAxis(T(), eng::Axis::X, 10, 1, Space::Local).SetEase(Ease::Linear);
    Frames(2);
    h.Pause();
    Frames(5);
    EXPECT_NEAR(X(), 2.0f, kTolerance);
    h.Play();
    Frames(1);
    EXPECT_NEAR(X(), 3.0f, kTolerance);
}

// The lambdas share one counter, so it shows that neither an update nor a completion nor even
// OnKill runs after the target is gone.
TEST_F(TweenTest, TweenOnADestroyedTargetDiesQuietly) {
    int calls = 0;
    auto h = tweens.MoveAxis(T(), eng::Axis::X, 10, 1)
                 .OnUpdate([&] { ++calls; })
                 .OnComplete([&] { ++calls; })
                 .OnKill([&] { ++calls; });
    Frames(2);
    int before = calls;
    // Made while the object still exists, then used after its destruction, where it matches
    // nothing.
    eng::TweenKey key(object);  // a key outlives its object safely
    world.DestroyImmediate(object);
    Frames(20);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_EQ(tweens.Kill(key, Completion::Complete), 0);
}

// The tween ends after 0.2 s, but its handle stays usable and reports completion until Kill
// releases it.
TEST_F(TweenTest, AutoKillOffKeepsAFinishedTweenUntilKilled) {
    auto h = tweens.MoveAxis(T(), eng::Axis::X, 1, 0.2f).SetAutoKill(eng::AutoKill::No);
    Frames(5);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    h.Kill();
    EXPECT_FALSE(h.IsActive());
}

// 0.35 s falls between two frames: at 0.3 s it is too early, so the call comes with the fourth
// frame, at 0.4 s.
TEST_F(TweenTest, DelayedCallRunsOnceAfterItsSeconds) {
    int calls = 0;
    auto h = tweens.DelayedCall(0.35f, [&] { ++calls; });
    Frames(3);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, CallbackThatKillsItsOwnTweenStopsItCleanly) {
    int updates = 0;
    // Declared before the tween is made, so that the callback, which captures it by reference,
    // finds the assigned handle when it runs.
    eng::TweenHandle h;
    h = tweens.MoveAxis(T(), eng::Axis::X, 10, 1).OnUpdate([&] {
        // Kill with completion calls OnUpdate again from inside this call. Testing for exactly 2
        // keeps that inner call, which counts 3, from killing once more.
        if (++updates == 2) h.Kill(Completion::Complete);
    });
    Frames(5);
    EXPECT_EQ(updates, 3);  // the completing jump updates once more
    EXPECT_NEAR(X(), 10.0f, kTolerance);
    EXPECT_FALSE(h.IsActive());
}

// The second tween starts from 2 in the frame that ends the first. Two frames later it has covered
// 0.2 of its 0.5 s, so the scale is 2 - 0.4 = 1.6.
TEST_F(TweenTest, CompletionMayStartTheNextTweenWhichRunsOnAtOnce) {
    // A pulse out and back, the way back made by the first tween's completion.
    tweens.Scale(T(), 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        tweens.Scale(T(), 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    Frames(5);
    EXPECT_NEAR(T().LocalScale().x, 2.0f, kTolerance);
    Frames(2);
    EXPECT_NEAR(T().LocalScale().x, 1.6f, kTolerance);
    Frames(5);
    EXPECT_NEAR(T().LocalScale().x, 1.0f, kTolerance);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, AComponentKillsItsTweensWhenDestroyedEvenAtWorldTeardown) {
    struct Owner : eng::Component {
        // The target is the transform, which this component as a key would not match; the id is
        // what lets OnDestroy find the tween.
        void Start() override { eng::Tweens().Rotate(GetTransform(), 90, 1).SetId(this); }
        void OnDestroy() override { killed = eng::Tweens().Kill(this); }
        int killed = -1;
    };
    auto* owner = object->AddComponent<Owner>();
    Frames(2);
    EXPECT_TRUE(tweens.IsTweening(owner));
    world.DestroyImmediate(owner);
    EXPECT_EQ(tweens.ActiveCount(), 0);  // found by its id, though its target object lives on
    // This second owner is left alive so that its OnDestroy runs while the world is torn down.
    // Members are destroyed in reverse order of declaration, and the fixture declares the manager
    // after the world.
    object->AddComponent<Owner>();
    Frames(1);  // the fixture's manager goes before the world: the teardown kill finds nothing
}

// Uses a plain TEST because the fixture would create a manager. eng::Tweens() can still be called;
// the tween it returns is inactive, and stepping the world moves nothing.
TEST(TweenManagerTest, WithoutAManagerTweensAreRefusedWithALogLine) {
    eng::LogCapture log;
    eng::World world;
    auto* o = world.CreateObject("o");
    auto h = eng::Tweens().Move(o->GetTransform(), {1, 0, 0}, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no tween manager"));
    world.Step(0.5);
    EXPECT_EQ(o->GetTransform().Position().x, 0.0f);
}

}  // namespace
}  // namespace tween_test
