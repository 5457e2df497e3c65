/*
 * Forwards a component's requests to its owner and, through it, to the world, which holds the
 * routines and carries out enabling and disabling. A delayed call is an ordinary routine, so it
 * starts and stops under the same rules as the others. The lifecycle state and the owner's
 * activity decide whether a request reaches the world.
 */
#include "engine/core/component.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_name.hpp"
#include "engine/core/world.hpp"

namespace eng {

std::uint64_t Component::NextCreationIndex() {
    static std::uint64_t next = 0;  // main thread only, like every component
    return ++next;
}

Component::~Component() {
    // Without an owner there is no world to leave. Otherwise the world drops what it keeps under
    // this pointer before the pointer dangles.
    if (owner_) {
        owner_->GetWorld().Routines().StopAll(this);
        owner_->GetWorld().UnregisterComponent(*this);
    }
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}
World& Component::GetWorld() const {
    return owner_->GetWorld();
}
const std::string& Component::Name() const {
    return owner_->Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object, or while still in Created, just the flag changes and the world is not
    // told.
    if (!owner_ || !owner_->ActiveInHierarchy() || state_ == LifecycleState::Created) return;
    if (enabled)
        GetWorld().Enable(*this);
    else
        GetWorld().Disable(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy() && state_ != LifecycleState::Created &&
           state_ != LifecycleState::Destroyed;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // As on every engine of this kind, a routine can only start on a component that is active.
    if (!owner_ || !owner_->ActiveInHierarchy() || state_ == LifecycleState::Destroyed) {
        Log::Warning("Routine :: can not start on {} because its object is inactive",
                     owner_ ? owner_->Name() : TypeName());
        return {};
    }
    // The enabled flag plays no part here: a disabled component on an active object can still
    // start routines.
    return GetWorld().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (owner_ && handle) GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (owner_) GetWorld().Routines().StopAll(this);
}

namespace {
Routine DelayedCall(double seconds, std::function<void()> action) {
    // The action is a by-value parameter, so it lives in the coroutine's frame throughout the
    // wait.
    co_await WaitForSeconds{seconds};
    if (action) action();
}
}  // namespace

RoutineHandle Component::InvokeAfter(double seconds, std::function<void()> action) {
    return StartRoutine(DelayedCall(seconds, std::move(action)));
}

std::string Component::TypeName() const {
    return PlainTypeName(typeid(*this));
}

bool Component::HandleMessage(std::string_view, std::string_view) {
    return false;
}

}  // namespace eng
