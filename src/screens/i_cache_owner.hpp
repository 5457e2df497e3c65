#pragma once
// Whom a finished toast hands its object back to. Implemented by components (ToastManager), so
// that a toast can hold its owner through a handle that reads as empty once the owner is gone.
namespace eng {
class SceneObject;
}

namespace br {

class ICacheOwner {
public:
    virtual ~ICacheOwner() = default;
    virtual void backToCache(eng::SceneObject& object) = 0;
};

}  // namespace br
