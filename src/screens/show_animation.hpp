#pragma once
// An entrance for a UI element, played each time the element is enabled, after `delayTime`: a
// zoom, a rotation shake or a slide in from one side on its anchored position. While disabled it
// waits in the hidden state of its kind, so every enable plays the entrance anew. Main thread
// only; its tweens run in the world's Tween phase.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/template.hpp"
#include "screens/show_anim_type.hpp"

namespace eng::ui {
class RectTransform;
}

namespace br {

class ShowAnimation : public eng::Cloneable<ShowAnimation> {
public:
    ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
    float timeAnim = 0.5f;
    float delayTime = 0.0f;
    float maxZoom = 5.0f;
    float minZoom = 0.0f;
    float maxWidth = 3000.0f;
    float maxHeight = 3000.0f;
    eng::Vec3 restScale = eng::Vec3::One();
    eng::Vec2 restPosition;  // the anchored position
    eng::Ref<eng::ui::RectTransform> target;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapRefs(eng::RefRemap& remap) override { remap.Remap(target); }

private:
    // The hidden state, set with tweens of length 0 so it lands at the tweens' next update.
    void ApplyHidden();
    // Tweens the anchored position to `end` over `seconds`.
    void MoveTo(eng::Vec2 end, float seconds, float delay);
};

}  // namespace br
