#pragma once
// Two bases that give a component type one reachable instance kept across scene loads.
// Singleton<T>: found or created on first use, named "(singleton) " + the type name, never created
// again once an instance has been destroyed. SingletonComponent<T>: found or created on first use,
// and every later duplicate removes itself when it wakes. T is the derived component itself.
// Main thread only.
#include <mutex>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"
#include "engine/core/world.hpp"

namespace br {

template <class T>
class Singleton : public eng::Component {
public:
    static T* Instance() {
        const std::string type = eng::PlainTypeName<T>();
        if (isQuitting) {
            eng::Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create "
                "again - returning null.",
                type);
            return nullptr;
        }
        std::lock_guard lock(instanceLock);  // re-entrant: T's own wake-up may ask again
        if (instance) return instance.Get();
        eng::World* world = eng::World::Current();
        if (!world) return nullptr;

        auto found = world->FindObjectsOfType<T>(eng::IncludeInactive::Yes);
        instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1) {
            eng::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 "
                "singleton! "
                "Reopening the scene might fix it.");
            return instance.Get();
        }
        if (found.empty()) {
            eng::SceneObject* object = world->CreateObject("(singleton) " + type);
            instance = object->template AddComponent<T>();
            T* created = instance.Get();
            static_cast<Singleton*>(created)->OnInstanceCreated();
            world->KeepAcrossSceneLoads(object);
            eng::Log::Info(
                "[Singleton] An instance of {} is needed in the scene, so '{} (SceneObject)' was "
                "created with KeepAcrossSceneLoads.",
                type, object->Name());
        } else {
            eng::Log::Info("[Singleton] Using instance already created: {}",
                           instance->Owner().Name());
            world->KeepAcrossSceneLoads(&instance->Owner());
        }
        return instance.Get();
    }

    void Awake() override { instance = static_cast<T*>(this); }
    void OnDestroy() override { isQuitting = true; }

    // Forgets the instance and that one was destroyed, as at the start of a run (tests).
    static void ForgetInstance() {
        instance = nullptr;
        isQuitting = false;
    }

protected:
    virtual void OnInstanceCreated() {}

private:
    static inline eng::Ref<T> instance;
    static inline std::recursive_mutex instanceLock;
    static inline bool isQuitting = false;
};

template <class T>
class SingletonComponent : public eng::Component {
public:
    static T* Instance() {
        eng::World* world = eng::World::Current();
        if (instance || !world) return instance.Get();
        instance = world->FindObjectOfType<T>(eng::IncludeInactive::Yes);
        if (!instance) {
            // Adding the component wakes it, and its wake-up reads Instance again: that inner read
            // adopts the new component, so both reads agree.
            T* created = world->CreateObject(eng::PlainTypeName<T>())->template AddComponent<T>();
            if (!instance) instance = created;
        }
        world->KeepAcrossSceneLoads(&instance->Owner());
        return instance.Get();
    }

    // The instance when there is one, without making one (for calls that have nothing to do on
    // a fresh instance, such as stopping its sound).
    static T* Existing() {
        eng::World* world = eng::World::Current();
        if (instance || !world) return instance.Get();
        instance = world->FindObjectOfType<T>(eng::IncludeInactive::Yes);
        return instance.Get();
    }

    void Awake() override { KeepSingleInstance(); }

    bool KeepSingleInstance() {
        if (Instance() == this) return true;
        GetWorld().Destroy(this);
        return false;
    }

private:
    static inline eng::Ref<T> instance;
};

}  // namespace br
