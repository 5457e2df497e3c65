/*
 * Coroutines are started on components and driven by stepping a World with fixed time steps. Most
 * of them append words to a log or count ticks, and the tests compare that record after a known
 * number of frames. StartRoutine runs the body up to its first wait, and each later step resumes
 * it when its wait is over. A routine belongs to the object it was started on and ends when that
 * object is deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace {

using eng::Routine;
using eng::World;

// Adds nothing of its own: it only gives the routines an owner to be started on.
struct Host : eng::Component {};

class RoutineTest : public ::testing::Test {
protected:
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            world.Step(dt);
    }
    World world;
    // Initialised from world, so it must stay declared after it.
    Host* host = world.CreateObject("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

// The coroutine keeps only a reference to the log, so the vector passed in must outlive the
// routine.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("first");
    co_await eng::NextFrame{};
    log.push_back("second");
    co_await eng::NextFrame{};
    log.push_back("third");
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWaitThenOnceAFrame) {
    auto h = host->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(h.IsRunning());
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
    Frames(1);
    EXPECT_EQ(log.size(), 3u);
    // The handle reports the end in the same frame in which the body returns.
    EXPECT_FALSE(h.IsRunning());
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await eng::WaitForSeconds{0.25};
    log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    co_await Child(log);
    log.push_back("parent end");
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParent) {
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frames(2);  // 0.2 s: not yet
    EXPECT_EQ(log.size(), 2u);
    // At 0.3 s the 0.25 s wait is over. The parent goes on in the same frame as its child ends,
    // without waiting for another.
    Frames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await eng::NextFrame{};
    }
}

TEST_F(RoutineTest, DiesWithADeactivatedOrDestroyedOwnerAndStopsByHandle) {
    int a = 0, b = 0, c = 0;
    auto ha = host->StartRoutine(Forever(a));
    auto* other = world.CreateObject("other")->AddComponent<Host>();
    other->StartRoutine(Forever(b));
    auto hc = host->StartRoutine(Forever(c));
    Frames(1);
    // One tick came from StartRoutine itself and one from the frame.
    EXPECT_EQ(a, 2);

    host->StopRoutine(hc);
    host->Owner().SetActive(false);
    // Deactivation ends the routine at once, before any further step.
    EXPECT_FALSE(ha.IsRunning());
    host->Owner().SetActive(true);
    Frames(2);
    EXPECT_EQ(a, 2) << "reactivation does not revive it";
    EXPECT_EQ(c, 2);

    world.Destroy(&other->Owner());
    Frames(1);
    // The destroyed object gets one frame to go away before the count is taken as the baseline.
    int frozen = b;
    Frames(2);
    EXPECT_EQ(b, frozen);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    eng::LogCapture capture;
    host->Owner().SetActive(false);
    int n = 0;
    EXPECT_FALSE(host->StartRoutine(Forever(n)));
    // Not even the part before the first wait has run.
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Warning, "inactive"));
}

Routine Timed(std::vector<std::string>& log) {
    co_await eng::WaitForSeconds{1.0};
    log.push_back("scaled");
}

Routine RealTimed(std::vector<std::string>& log) {
    co_await eng::WaitForRealSeconds{1.0};
    log.push_back("real");
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsGoOn) {
    host->StartRoutine(Timed(log));
    host->StartRoutine(RealTimed(log));
    world.GetTime().timeScale = 0;
    // 15 steps of 0.1 make 1.5 real seconds, enough for the real wait, while the scaled clock has
    // not moved.
    Frames(15);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    world.GetTime().timeScale = 2;
    Frames(4);  // 0.8 scaled seconds
    EXPECT_EQ(log.size(), 1u);
    // At scale 2 each step adds 0.2 s, so the fifth one completes the full second.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

Routine Phases(std::vector<std::string>& log) {
    co_await eng::NextFixedStep{};
    log.push_back("fixed");
    co_await eng::EndOfFrame{};
    log.push_back("end of frame");
    bool flag = false;
    // The condition turns true on its first check, so the moment of that check is what the log
    // shows: in the next frame, between Update and LateUpdate, and not straight away at the
    // co_await. The flag lives in the coroutine, so the captured reference stays valid during the
    // wait.
    co_await eng::WaitUntil{[&] { return (flag = !flag); }};
    log.push_back("until");
}

TEST_F(RoutineTest, EachWaitResumesInItsPhase) {
    struct Watcher : eng::Component {
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("update"); }
        void LateUpdate() override { log->push_back("late"); }
    };
    world.CreateObject("w")->AddComponent<Watcher>()->log = &log;
    // Afterwards the log is cleared, so that this first frame does not mix with the ones compared
    // below.
    world.Step(0.1);  // the watcher starts
    log.clear();
    host->StartRoutine(Phases(log));
    world.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"fixed", "update", "late", "end of frame"}));
    log.clear();
    world.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "until", "late"}));
}

Routine WaitFor(eng::RoutineHandle other, std::vector<std::string>& log) {
    co_await other;
    log.push_back("other ended");
}

TEST_F(RoutineTest, WaitsForAnotherRoutineAndForDelayedCalls) {
    auto child = host->StartRoutine(Timed(log));
    host->StartRoutine(WaitFor(child, log));
    bool called = false, cancelled = false;
    host->InvokeAfter(0.5, [&] { called = true; });
    auto* doomed = world.CreateObject("doomed")->AddComponent<Host>();
    doomed->InvokeAfter(0.5, [&] { cancelled = true; });
    // Destroyed before its 0.5 s are up, so its delayed call must never fire.
    world.Destroy(&doomed->Owner());
    Frames(5);
    EXPECT_TRUE(called);
    EXPECT_FALSE(cancelled);
    Frames(6);  // past 1 s, whatever the rounding of ten 0.1 s steps
    EXPECT_EQ(log, (std::vector<std::string>{"scaled", "other ended"}));
}

Routine Throws() {
    co_await eng::NextFrame{};
    throw std::runtime_error("boom");
}

Routine AfterThrow(std::vector<std::string>& log) {
    // The exception leaves Throws through this co_await and ends this routine as well, so the line
    // after it is not reached.
    co_await Throws();
    log.push_back("must not run");
}

TEST_F(RoutineTest, AnErrorStopsTheWholeRoutineWithALogLine) {
    eng::LogCapture capture;
    auto h = host->StartRoutine(AfterThrow(log));
    // The first frame resumes Throws and raises the error; the second shows that nothing carries
    // on afterwards.
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "boom"));
}

}  // namespace

namespace {

// The pointer is taken by value, so the coroutine holds its own reference, and the lambda below
// holds another for as long as the condition exists.
eng::Routine WaitsOnOwnedState(std::shared_ptr<eng::AsyncOperation> op, bool& done) {
    auto finished = eng::WaitUntil::Owning([op] { return op->IsDone(); });
    co_await finished;
    // The operation is already complete when this line is reached; awaiting it must still let the
    // routine go on.
    co_await op;
    done = true;
}

TEST(RoutineWaits, ConditionsThatOwnStateAndAsyncOperationsKeepTheirCountsRight) {
    eng::World world;
    auto* host = world.CreateObject("host")->AddComponent<Host>();
    auto op = std::make_shared<eng::AsyncOperation>();
    bool done = false;
    host->StartRoutine(WaitsOnOwnedState(op, done));
    world.Step(0.1);
    EXPECT_FALSE(done);
    op->Complete();
    for (int i = 0; i < 3; ++i)
        world.Step(0.1);
    EXPECT_TRUE(done);
    // Once the routine has ended, its parameter and the condition's copy are both gone, which
    // leaves only the local op.
    EXPECT_EQ(op.use_count(), 1) << "no reference is lost or kept by the waits";
}

}  // namespace
