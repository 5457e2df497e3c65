#pragma once
// Marks where a scene's toasts appear: toasts are placed under the most recently created holder.
// The handle reads as empty once that holder's scene is gone. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class ToastHolder : public eng::Component {
public:
    static inline eng::Ref<ToastHolder> Instance;

    void Awake() override { Instance = this; }
    // Shows a toast left for the next scene, once the scene is built around the holder.
    void Start() override;
};

}  // namespace br
