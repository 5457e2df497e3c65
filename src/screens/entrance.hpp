#pragma once
// What the UI and world entrance components share: the settings of an entrance, its hidden state
// and its entrance, played each time the object is enabled. A subclass says where a slide moves
// (the anchored or the local position), how long the entrance waits and whether there is a
// target at all; zooms and shakes work on the object's own transform. Main thread only; the
// tweens run in the world's Tween phase.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_types.hpp"
#include "screens/show_anim_type.hpp"

namespace br {

class Entrance : public eng::Component {
public:
    ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
    float timeAnim = 0.5f;
    float maxZoom = 5.0f;
    float minZoom = 0.0f;
    float maxWidth = 3000.0f;
    float maxHeight = 3000.0f;
    eng::Vec3 restScale = eng::Vec3::One();
    eng::Vec2 restPosition;  // the position a slide comes back to

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The hidden state, set with tweens of length 0 so it lands at the tweens' next update.
    void ApplyHidden();

private:
    virtual bool HasTarget() const = 0;
    virtual float Delay() const = 0;
    // Tweens the slid position on `axis` (the other one is left at its rest) to `end`.
    virtual eng::TweenHandle Slide(eng::Vec2 end, eng::Axis axis, float seconds) = 0;
};

}  // namespace br
