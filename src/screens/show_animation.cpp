/*
 * Captures the element's resting scale and anchored position on waking, then hides it until its
 * entrance plays.
 */
#include "screens/show_animation.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/rect_transform.hpp"

namespace br {

void ShowAnimation::Awake() {
    restScale = GetTransform().LocalScale();
    target = Owner().GetComponent<eng::ui::RectTransform>();
    if (!target) return;
    restPosition = target->AnchoredPosition();
    // Comes last, because the rest values above must be read before the hidden state replaces
    // them.
    ApplyHidden();
}

bool ShowAnimation::HasTarget() const {
    return static_cast<bool>(target);
}

// The whole anchored position moves: a slide's offset is 0 on the other axis.
eng::TweenHandle ShowAnimation::Slide(eng::Vec2 end, eng::Axis, float seconds) {
    // The closures share this reference and test it at each step, so a tween outliving its element
    // writes nothing.
    const eng::Ref<eng::ui::RectTransform> ref = target;
    return eng::Tweens().To<eng::Vec2>(
        target.Get(), [ref] { return ref ? ref->AnchoredPosition() : eng::Vec2{}; },
        [ref](eng::Vec2 v) {
            if (ref) ref->SetAnchoredPosition(v);
        },
        end, seconds);
}

}  // namespace br
