/*
 * Implements the suspending and resuming of routines around a RoutineState shared by a routine and
 * those nested in it. Its leaf is the innermost frame, the one to resume, and its wait says what
 * for. Awaiting a nested routine moves the leaf down to the child, and the child's end moves it
 * back up to the parent.
 */
#include "engine/routine/routine.hpp"

#include <exception>

#include "engine/core/async_operation.hpp"
#include "engine/core/log.hpp"
#include "engine/routine/scheduler.hpp"

namespace eng {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // After an error the parent is not resumed, so the whole chain stays suspended where it is.
    if (p.state && p.state->stopRequested) return std::noop_coroutine();
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        // Returning the handle resumes the parent by symmetric transfer, without deepening the
        // call stack.
        return p.continuation;
    }
    // Only the outermost routine has no continuation, so its end is the end of the whole.
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // A failing routine stops as a whole: no frame above it goes on as if it had succeeded.
    try {
        // Rethrows the exception being handled so that the clauses below can sort it by type.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine :: stopped by an error: {}", e.what());
    } catch (...) {
        Log::Error("Routine :: stopped by an unknown error");
    }
    if (state) state->stopRequested = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) {
    promise_type& p = child.handle_.promise();
    // Sharing the parent's state makes the child's waits appear as those of the whole routine.
    p.state = parent.promise().state;
    p.continuation = parent;
    if (p.state) p.state->leaf = child.handle_;
    return child.handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->leaf = h;
    s->wait = std::move(wait);
}

namespace {

// Null when no scheduler is current; the waits below then keep their default frame or clock value
// of 0.
const Time* CurrentTime() {
    RoutineScheduler* s = RoutineScheduler::Current();
    return s ? s->TimeSource() : nullptr;
}

WaitAwaiter Make(RoutineWait::Kind kind) {
    WaitAwaiter a;
    a.wait.kind = kind;
    return a;
}

}  // namespace

WaitAwaiter operator co_await(NextFrame) {
    WaitAwaiter a = Make(RoutineWait::Kind::NextFrame);
    if (const Time* t = CurrentTime()) a.wait.frame = t->frameCount;
    return a;
}

WaitAwaiter operator co_await(EndOfFrame) {
    return Make(RoutineWait::Kind::EndOfFrame);
}

WaitAwaiter operator co_await(NextFixedStep) {
    WaitAwaiter a = Make(RoutineWait::Kind::FixedStep);
    if (const Time* t = CurrentTime()) a.wait.frame = t->frameCount;
    return a;
}

WaitAwaiter operator co_await(WaitForSeconds w) {
    WaitAwaiter a = Make(RoutineWait::Kind::Seconds);
    // Fixes the deadline when the wait begins: at time 10, a wait of 0.5 seconds ends once the
    // clock reaches 10.5.
    if (const Time* t = CurrentTime()) a.wait.until = t->time + w.seconds;
    return a;
}

WaitAwaiter operator co_await(WaitForRealSeconds w) {
    WaitAwaiter a = Make(RoutineWait::Kind::RealSeconds);
    if (const Time* t = CurrentTime()) a.wait.until = t->unscaledTime + w.seconds;
    return a;
}

WaitAwaiter operator co_await(WaitUntil w) {
    WaitAwaiter a = Make(RoutineWait::Kind::Until);
    a.wait.condition = std::move(w.condition);
    return a;
}

WaitAwaiter operator co_await(WaitWhile w) {
    WaitAwaiter a = Make(RoutineWait::Kind::Until);
    // Turned into an Until wait by negating the condition. An empty condition counts as already
    // over, so it does not hold the routine for ever.
    a.wait.condition = [c = std::move(w.condition)] { return !c || !c(); };
    return a;
}

WaitAwaiter operator co_await(RoutineHandle h) {
    WaitAwaiter a = Make(RoutineWait::Kind::Routine);
    a.wait.routine = h.Id();
    return a;
}

WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
    WaitAwaiter a = Make(RoutineWait::Kind::Async);
    a.wait.operation = std::move(op);
    return a;
}

bool RoutineHandle::IsRunning() const {
    RoutineScheduler* s = RoutineScheduler::Current();
    return s && s->IsRunning(id_);
}

}  // namespace eng
