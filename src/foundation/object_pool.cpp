/*
 * Moves handles between a free and a used list so that scene objects can be shown again instead of
 * being made anew. Get takes from the front of the free list and the releases append to its back,
 * so the object that has rested longest comes first. Handles whose objects are gone stay listed
 * until Get meets them or the lists are cleared.
 */
#include "foundation/object_pool.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace br {

eng::SceneObject* ObjectPool::Get() {
    while (!freeObjects.empty()) {
        eng::Ref<eng::SceneObject> entry = freeObjects.front();
        freeObjects.erase(freeObjects.begin());
        eng::SceneObject* object = entry.Get();
        // An object already on its way out counts as destroyed.
        if (!object || object->IsDestroying()) continue;
        usedObjects.push_back(entry);
        object->SetActive(true);
        return object;
    }
    return nullptr;
}

void ObjectPool::AddUsed(eng::SceneObject* object) {
    usedObjects.emplace_back(object);
}

void ObjectPool::Reserve(std::size_t count) {
    freeObjects.reserve(count);
    usedObjects.reserve(count);
}

void ObjectPool::Release(eng::SceneObject* object) {
    auto it =
        std::find_if(usedObjects.begin(), usedObjects.end(),
                     [object](const eng::Ref<eng::SceneObject>& r) { return r.Get() == object; });
    // An object missing from the used list still joins the free one. Releasing it twice would
    // therefore list it twice, and Get could hand it to two callers.
    if (it != usedObjects.end()) usedObjects.erase(it);
    freeObjects.emplace_back(object);
}

void ObjectPool::Release(eng::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
    Release(object);
}

void ObjectPool::ReleaseAll() {
    for (const auto& ref : usedObjects)
        if (eng::SceneObject* o = ref.Get()) o->SetActive(false);
    freeObjects.insert(freeObjects.end(), usedObjects.begin(), usedObjects.end());
    usedObjects.clear();
}

void ObjectPool::DestroyAll() {
    auto destroy = [](const eng::Ref<eng::SceneObject>& ref) {
        if (eng::SceneObject* o = ref.Get()) o->GetWorld().DestroyImmediate(o);
    };
    std::for_each(usedObjects.begin(), usedObjects.end(), destroy);
    std::for_each(freeObjects.begin(), freeObjects.end(), destroy);
    usedObjects.clear();
    freeObjects.clear();
}

}  // namespace br
