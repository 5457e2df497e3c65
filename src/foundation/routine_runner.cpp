/*
 * Hosts a coroutine on a throwaway object so that code without a component can run one:
 * StartRoutine creates the object, ProcessWork wraps the routine, and the wrapper destroys the
 * object when the routine has finished.
 */
#include "foundation/routine_runner.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"

namespace br {

void CoroutinerInstance::Awake() {
    GetWorld().KeepAcrossSceneLoads(&Owner());
}

eng::RoutineHandle CoroutinerInstance::ProcessWork(eng::Routine routine) {
    return StartRoutine(DestroyWhenComplete(std::move(routine)));
}

eng::Routine CoroutinerInstance::DestroyWhenComplete(eng::Routine iterationResult) {
    // The object must outlive this wait, since it hosts the running wrapper; a routine that never
    // ends keeps its object.
    co_await std::move(iterationResult);
    GetWorld().Destroy(&Owner());
}

eng::RoutineHandle RoutineRunner::StartRoutine(eng::Routine routine) {
    eng::World* world = eng::World::Current();
    // With no world to hold an object, the routine is not started and the handle is empty.
    if (!world) return {};
    auto* runner = world->CreateObject("Coroutiner")->AddComponent<CoroutinerInstance>();
    return runner->ProcessWork(std::move(routine));
}

eng::Routine DelayUtil::DelayCall(float seconds, std::function<void()> action) {
    co_await eng::WaitForSeconds{seconds};
    if (action) action();
}

void CoroutineFunction::PlayAfterTime(float seconds, std::function<void()> action) {
    StartRoutine(DelayUtil::DelayCall(seconds, std::move(action)));
}

}  // namespace br
