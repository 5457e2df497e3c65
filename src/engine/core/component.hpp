#pragma once
// Components: the behaviour attached to scene objects. The world calls the lifecycle in a fixed
// order (docs/architecture.md): Awake when the component is added to an active object (or when its
// object first becomes active), OnEnable, Start before its first Update, then FixedUpdate, Update
// and LateUpdate every frame while it is enabled and its object is active in the hierarchy,
// OnDisable, and OnDestroy when it or its object is destroyed. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"

namespace eng {

class Collider2D;
class SceneObject;
class Transform;
class World;
class RefRemap;

enum class LifecycleState { Created, Awake, Started, Destroyed };

class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const std::string& Name() const;  // the owner's name

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    LifecycleState State() const { return state_; }
    bool IsDestroying() const { return destroying_; }

    // Routines die with the component: when it is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Calls the action after the given seconds of scaled game time, unless the component goes
    // first.
    RoutineHandle InvokeAfter(double seconds, std::function<void()> action);

    // A copy for templates that clone live trees; components that can be cloned derive from
    // Cloneable<T>. Others are left out of the copy with a warning.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Points the component's references into the copy after a clone (RefRemap::Remap each Ref).
    virtual void RemapRefs(RefRemap&) {}

    // Increases with every component made (copies included): ties in drawing and event order are
    // broken by it, so that what was made first comes first.
    std::uint64_t CreationIndex() const { return creationIndex_; }

    // The plain class name, for logs and lookups.
    std::string TypeName() const;

    // Called by a scene object's SendMessage: a handler by name with one text argument. True when
    // this component has such a handler.
    virtual bool HandleMessage(std::string_view name, std::string_view argument);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // Another collider began or stopped overlapping a collider of this object, where at least one
    // of the two is a trigger (engine/physics/physics_2d.hpp). Called in the world's Fixed phase.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    Component() : creationIndex_(NextCreationIndex()) {}
    // A copy keeps the enabled flag and nothing of the original's identity or place.
    Component(const Component& other)
        : Object(other), enabled_(other.enabled_), creationIndex_(NextCreationIndex()) {}
    Component& operator=(const Component&) = delete;

private:
    friend class SceneObject;
    friend class World;
    static std::uint64_t NextCreationIndex();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool destroying_ = false;
    bool startQueued_ = false;
    LifecycleState state_ = LifecycleState::Created;
    std::size_t updateIndex_ = 0;  // place in the world's update list
    std::uint64_t creationIndex_;
};

template <class T, class Base = Component>
class Cloneable : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }

protected:
    using Base::Base;
};

}  // namespace eng
