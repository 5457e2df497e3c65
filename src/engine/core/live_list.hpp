#pragma once
// A list of the components of one kind that are enabled now (cameras, drawables, colliders), for
// the systems that walk them every frame instead of searching the scene. A component adds itself
// in OnEnable and removes itself in OnDisable and in its destructor. Main thread only.
#include <vector>

namespace eng {

template <class T>
class LiveList {
public:
    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item) { std::erase(items_, item); }
    // In the order they were enabled.
    const std::vector<T*>& Items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace eng
