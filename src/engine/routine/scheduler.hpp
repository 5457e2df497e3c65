#pragma once
// The routine scheduler of one world. It owns every started routine and resumes each in the frame
// phase its wait belongs to:
//   fixed step    NextFixedStep
//   routines      NextFrame, WaitForSeconds, WaitForRealSeconds, WaitUntil/While, RoutineHandle,
//                 AsyncOperation (after Update, before LateUpdate)
//   end of frame  EndOfFrame (after rendering)
// A wait is never satisfied in the phase that set it, except a RoutineHandle or AsyncOperation
// that completes before the routines phase of the same frame. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/small_pool.hpp"
#include "engine/core/time.hpp"
#include "engine/routine/routine.hpp"

namespace eng {

class Component;

struct RoutineState : Pooled {
    std::uint64_t id = 0;
    Component* owner = nullptr;  // cleared when the owner stops it; never dangling while set
    Routine top;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine of the nested chain
    RoutineWait wait;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine synchronously to its first wait. An invalid routine gives an empty handle.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(std::uint64_t id) const;
    std::size_t RunningCount() const;
    // Room for `count` more routines at once (their states, not their frames), made ahead of play.
    void Reserve(std::size_t count);

    void RunFixedStep() { Resume(Phase::Fixed); }
    void RunFrame() { Resume(Phase::Frame); }
    void RunEndOfFrame() { Resume(Phase::EndOfFrame); }

    // The scheduler that RoutineHandle::IsRunning asks (that of the current world).
    const Time* TimeSource() const { return &time_; }

    static RoutineScheduler* Current();
    static void SetCurrent(RoutineScheduler* scheduler);

private:
    enum class Phase { Fixed, Frame, EndOfFrame };
    bool Ready(const RoutineState& s, Phase phase) const;
    void Resume(Phase phase);
    void Run(RoutineState& s);
    void Collect();

    const Time& time_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    // The frames being destroyed; kept so that its storage is reused from one collection to the
    // next (a note starts a routine, so one ends nearly every step).
    std::vector<std::unique_ptr<RoutineState>> dead_;
    bool collecting_ = false;
    std::uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace eng
