#pragma once
// A side-to-side swing of a UI element: its anchored x follows range × cos((t + offset) × speed),
// t being the game time since start-up, around x = 0 of its anchor (not around where it started).
// The offset is drawn each time the component is enabled. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/template.hpp"

namespace eng::ui {
class RectTransform;
}

namespace br {

class MovingLopUI : public eng::Cloneable<MovingLopUI> {
public:
    float range = 3.0f;
    float speed = 2.0f;
    float timeOffset = 0.0f;
    float currentOffset = 0.0f;
    eng::Vec3 newPosition;
    eng::Ref<eng::ui::RectTransform> rectTransform;

    void OnEnable() override;
    void Update() override;
    void RemapRefs(eng::RefRemap& remap) override { remap.Remap(rectTransform); }
};

}  // namespace br
