#include "engine/routine/scheduler.hpp"

#include <algorithm>

#include "engine/core/async_operation.hpp"

namespace eng {
namespace {
RoutineScheduler* gCurrent = nullptr;
}

RoutineScheduler* RoutineScheduler::Current() {
    return gCurrent;
}
void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) {
    gCurrent = scheduler;
}

RoutineScheduler::~RoutineScheduler() {
    if (gCurrent == this) gCurrent = nullptr;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid() || routine.Done()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = owner;
    state->leaf = routine.RawHandle();
    routine.RawHandle().promise().state = state.get();
    state->top = std::move(routine);
    RoutineState& s = *state;
    routines_.push_back(std::move(state));
    Run(s);
    RoutineHandle handle(s.id);
    if (resumeDepth_ == 0) Collect();
    return handle;
}

void RoutineScheduler::Run(RoutineState& s) {
    s.wait = {};
    s.running = true;
    ++resumeDepth_;
    s.leaf.resume();
    --resumeDepth_;
    s.running = false;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& s : routines_)
        if (s->id == handle.Id()) s->stopRequested = true;
    if (resumeDepth_ == 0) Collect();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& s : routines_)
        if (s->owner == owner) {
            s->stopRequested = true;
            s->owner = nullptr;
        }
    if (resumeDepth_ == 0) Collect();
}

void RoutineScheduler::Reserve(std::size_t count) {
    routines_.reserve(routines_.size() + count);
    dead_.reserve(routines_.capacity());
    PoolReserve(sizeof(RoutineState), count);
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    for (const auto& s : routines_)
        if (s->id == id) return !s->finished && !s->stopRequested;
    return false;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(),
                      [](const auto& s) { return !s->finished && !s->stopRequested; }));
}

// Frame times do not add up exactly (six steps of 1/60 s fall short of 0.1 s by a rounding error,
// and a float 0.1 is a little more than 0.1): without this margin a wait of a whole number of
// frames would take one frame more.
constexpr double kWaitTolerance = 1e-6;

bool RoutineScheduler::Ready(const RoutineState& s, Phase phase) const {
    const RoutineWait& w = s.wait;
    using K = RoutineWait::Kind;
    switch (w.kind) {
        case K::None:
            return false;
        case K::FixedStep:
            return phase == Phase::Fixed && time_.frameCount > w.frame;
        case K::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case K::NextFrame:
            return phase == Phase::Frame && time_.frameCount > w.frame;
        case K::Seconds:
            return phase == Phase::Frame && time_.time >= w.until - kWaitTolerance;
        case K::RealSeconds:
            return phase == Phase::Frame && time_.unscaledTime >= w.until - kWaitTolerance;
        case K::Until:
            return phase == Phase::Frame && (!w.condition || w.condition());
        case K::Routine:
            return phase == Phase::Frame && !IsRunning(w.routine);
        case K::Async:
            return phase == Phase::Frame && (!w.operation || w.operation->IsDone());
    }
    return false;
}

void RoutineScheduler::Resume(Phase phase) {
    // Routines started during this pass have already run to their first wait; the snapshot of
    // the count keeps them for the next pass.
    std::size_t count = routines_.size();
    ++resumeDepth_;
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineState& s = *routines_[i];
        if (s.finished || s.stopRequested || s.running) continue;
        if (!Ready(s, phase)) continue;
        Run(s);
    }
    --resumeDepth_;
    Collect();
}

void RoutineScheduler::Collect() {
    // Frames are destroyed only here, outside any resume, so no routine is torn down while its
    // own code is on the stack. Destroying a frame can stop other routines (through destructors,
    // which may call back here: the loop below collects those too), so collect until nothing
    // more is marked. A step with nothing to collect allocates nothing.
    if (collecting_) return;
    collecting_ = true;
    const auto dying = [](const auto& s) {
        return (s->finished || s->stopRequested) && !s->running;
    };
    while (std::any_of(routines_.begin(), routines_.end(), dying)) {
        std::size_t kept = 0;
        for (auto& s : routines_) {
            if (dying(s))
                dead_.push_back(std::move(s));
            else if (&routines_[kept++] != &s)
                routines_[kept - 1] = std::move(s);
        }
        routines_.resize(kept);
        dead_.clear();
    }
    collecting_ = false;
}

}  // namespace eng
