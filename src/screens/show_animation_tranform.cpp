#include "screens/show_animation_tranform.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"

namespace br {

void ShowAnimationTranform::Awake() {
    eng::Transform& t = GetTransform();
    restScale = t.LocalScale();
    target = &Owner();
    restPosition = {t.LocalPosition().x, t.LocalPosition().y};
    ApplyHidden();
}

// Only the axis of the slide moves, so other code stays free to move the other one.
eng::TweenHandle ShowAnimationTranform::Slide(eng::Vec2 end, eng::Axis axis, float seconds) {
    return eng::Tweens().MoveAxis(target->GetTransform(), axis,
                                  axis == eng::Axis::X ? end.x : end.y, seconds, eng::Space::Local);
}

}  // namespace br
