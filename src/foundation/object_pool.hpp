#pragma once
// A pool of scene objects shown and hidden many times (notes, hit effects, toasts). The pool
// neither creates nor owns its objects: callers Get one, and when none is free they instantiate
// their own template and register it with AddUsed; they Release each object once. Entries are
// handles, so objects destroyed elsewhere (with an unloaded scene) read as empty and are dropped.
// Main thread only. Once its lists have room for every object it holds, showing and hiding
// objects allocates nothing.
#include <cstddef>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"

namespace br {

class ObjectPool {
public:
    // The oldest free object, activated and now in use; null when none is free.
    eng::SceneObject* Get();
    void AddUsed(eng::SceneObject* object);
    // Makes room for `count` objects in each list, so that they never grow in play.
    void Reserve(std::size_t count);
    std::size_t Size() const { return freeObjects.size() + usedObjects.size(); }
    void Release(eng::SceneObject* object);
    void Release(eng::SceneObject* object, bool active);
    void ReleaseAll();
    // Destroys every object at once, used first, then free.
    void DestroyAll();

    const std::vector<eng::Ref<eng::SceneObject>>& FreeObjects() const { return freeObjects; }
    const std::vector<eng::Ref<eng::SceneObject>>& UsedObjects() const { return usedObjects; }

private:
    // Oldest first; a pool holds tens of objects, so taking from the front is cheap.
    std::vector<eng::Ref<eng::SceneObject>> freeObjects;
    std::vector<eng::Ref<eng::SceneObject>> usedObjects;
};

}  // namespace br
