#pragma once
// Deactivates its own object when the component is disabled. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"

namespace br {

class HideOnDisable : public eng::Cloneable<HideOnDisable> {
public:
    void OnDisable() override { Owner().SetActive(false); }
};

}  // namespace br
