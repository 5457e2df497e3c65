#pragma once
// The world: the running game's scenes, objects, time, routines and frame loop. One world is
// current at a time (the program's, or a test's); game code reaches it through World::Current().
//
// Frame order (Step):
//   1. time advances (scaled delta clamped to 1/3 s)
//   2. Input hooks
//   3. pending Start calls, in creation order
//   4. FixedUpdate, then routines waiting for the fixed step, then Fixed hooks (trigger events)
//   5. Update, in creation order
//   6. routines (next frame, seconds, conditions, other routines, async operations)
//   7. Load hooks (background loads make progress)
//   8. LateUpdate, in creation order
//   9. Tween hooks, then Render hooks
//  10. routines waiting for the end of the frame
//  11. deferred destroys, then a pending scene change
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/time.hpp"
#include "engine/routine/scheduler.hpp"

namespace eng {

enum class FramePhase { Input, Fixed, Load, Tween, Render, EndOfFrame };
enum class Activation { Active, Inactive };

// How a scene is made: the resources it loads first, in the background (their progress is the
// load's progress), and the function that builds its objects.
struct SceneRecipe {
    std::function<void(World&)> build;
    std::vector<AssetRef> preload;
};

// A background scene load. Its progress stops at 0.9 until activation is allowed.
class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string scene) : scene_(std::move(scene)) {}
    const std::string& SceneName() const { return scene_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    std::string scene_;
    bool allowActivation_ = true;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code runs in: the most recently made one that is still alive.
    static World* Current();

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    RoutineScheduler& Routines() { return routines_; }

    // Objects.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Destroys the object (with its children) or the component at the end of this frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);
    // Moves a root object (or the root of the given object's tree) into the scene kept across
    // loads.
    void KeepAcrossSceneLoads(SceneObject* object);

    SceneObject* Find(std::string_view name) const;  // active objects only
    template <class T>
    T* FindObjectOfType(IncludeInactive include = IncludeInactive::No) const {
        T* found = nullptr;
        ForEachRoot([&](SceneObject& root) {
            if (!found) found = root.GetComponentInChildren<T>(include);
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(IncludeInactive include = IncludeInactive::No) const {
        std::vector<T*> out;
        ForEachRoot([&](SceneObject& root) {
            auto part = root.GetComponentsInChildren<T>(include);
            out.insert(out.end(), part.begin(), part.end());
        });
        return out;
    }

    // Templates.
    SceneObject* Instantiate(const Template& t, SceneObject* parent = nullptr,
                             Activation activation = Activation::Active);
    // Clones a live tree; references inside it are remapped to the copies.
    SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                             Activation activation = Activation::Active);

    // Scenes.
    void RegisterScene(std::string name, SceneRecipe recipe);
    bool HasScene(std::string_view name) const;
    // Replaces the active scene at the end of this frame (at once when no frame is running).
    // False, with a log line, for a scene that is not registered.
    bool LoadScene(std::string_view name);
    // Loads in the background; a new load of either kind drops a pending one. Null (with a log
    // line) for a scene that is not registered.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }

    // The frame.
    void Step(double measuredDelta);
    bool InFrame() const { return inFrame_; }
    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);

    // While a batch is open, added components wait to be awoken until it closes, so a tree being
    // built sees all of its parts in Awake. Scene builds and instantiation open one.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

private:
    friend class SceneObject;
    friend class Component;

    template <class F>
    void ForEachRoot(F&& f) const {
        for (const Scene* s : {active_.get(), persistent_.get()})
            for (const auto& root : s->roots_)
                f(*root);
    }

    void RegisterComponent(Component& c);
    void UnregisterComponent(Component& c);
    void Awaken(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void DestroyComponentNow(Component& c);
    void DestroyObjectNow(SceneObject& o);
    // Tells the object and its children they go. Every object told is added to `told`.
    void NotifyDestroy(SceneObject& o, std::vector<Ref<SceneObject>>* told = nullptr);
    void RunHooks(FramePhase phase);
    void RunStarts();
    // Hands a taken queue's storage back to `list` once a pass over it is done.
    static void GiveBack(std::vector<Ref<Component>>& taken, std::vector<Ref<Component>>& list);
    void CallAll(void (Component::*method)());
    void CompactUpdateList();
    void ApplyDestroys();
    void ActivateScene(const std::string& name);
    void AdvancePendingLoad();
    void DropPendingLoad();

    Time time_;
    RoutineScheduler routines_{time_};
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;

    std::vector<Component*> updateList_;  // creation order; null where a component has gone
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    int batchDepth_ = 0;
    bool inFrame_ = false;

    // Hooks live on the heap so that a hook may add or remove hooks while it runs; removed ones
    // are only marked, and erased at the end of the frame.
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    std::vector<std::unique_ptr<Hook>> hooks_;
    int nextHookId_ = 1;

    std::vector<std::pair<std::string, SceneRecipe>> scenes_;
    std::string pendingScene_;
    struct PendingLoad {
        std::shared_ptr<SceneLoadOperation> op;
        std::shared_ptr<PreloadOperation> preload;  // holds what it loaded until the build
        bool activating = false;
    };
    std::unique_ptr<PendingLoad> pendingLoad_;

    World* previous_ = nullptr;
};

}  // namespace eng
