#pragma once
// Running routines for code that is not a component, and delayed calls.
// RoutineRunner::StartRoutine puts each routine on a short-lived object of its own ("Coroutiner"),
// kept across scene loads and removed when the routine ends. DelayUtil::DelayCall builds (does not
// start) a routine that waits seconds of game time and then calls an action. CoroutineFunction is
// the persistent component that starts such a delayed call in one line. Main thread only.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"
#include "foundation/singleton.hpp"

namespace br {

class CoroutinerInstance : public eng::Component {
public:
    void Awake() override;
    // Starts DestroyWhenComplete for the routine; the handle is that of the outer routine.
    eng::RoutineHandle ProcessWork(eng::Routine routine);
    eng::Routine DestroyWhenComplete(eng::Routine iterationResult);
};

class RoutineRunner {
public:
    static eng::RoutineHandle StartRoutine(eng::Routine routine);
};

class DelayUtil {
public:
    // Waits the seconds of game time (they scale with the time scale), then calls the action if
    // there is one. Not started: the caller starts it on one of its components.
    static eng::Routine DelayCall(float seconds, std::function<void()> action);
};

class CoroutineFunction : public SingletonComponent<CoroutineFunction> {
public:
    void PlayAfterTime(float seconds, std::function<void()> action);
};

}  // namespace br
