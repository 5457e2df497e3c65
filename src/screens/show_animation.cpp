#include "screens/show_animation.hpp"

#include <functional>

#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/rect_transform.hpp"

namespace br {
namespace {

constexpr float kShakeStrength = 10.0f;
constexpr eng::ShakeStyle kShakeStyle{10, 45.0f, eng::ShakeFade::Out};

}  // namespace

void ShowAnimation::Awake() {
    restScale = GetTransform().LocalScale();
    target = Owner().GetComponent<eng::ui::RectTransform>();
    if (!target) return;
    restPosition = target->AnchoredPosition();
    ApplyHidden();
}

void ShowAnimation::MoveTo(eng::Vec2 end, float seconds, float delay) {
    eng::ui::RectTransform* rect = target.Get();
    const eng::Ref<eng::ui::RectTransform> ref = rect;
    eng::Tweens()
        .To<eng::Vec2>(
            rect, [ref] { return ref ? ref->AnchoredPosition() : eng::Vec2{}; },
            [ref](eng::Vec2 v) {
                if (ref) ref->SetAnchoredPosition(v);
            },
            end, seconds)
        .SetDelay(delay)
        .SetId(this);
}

void ShowAnimation::ApplyHidden() {
    if (!target) return;
    eng::Transform& t = GetTransform();
    eng::TweenManager& tweens = eng::Tweens();
    // A running entrance would otherwise go on moving the hidden element.
    tweens.Kill(this);
    if (const auto scale = HiddenZoomScale(showAnimType, restScale, maxZoom, minZoom))
        tweens.Scale(t, *scale, 0.0f).SetId(this);
    if (const auto offset = HiddenSlideOffset(showAnimType, maxWidth, maxHeight))
        MoveTo(restPosition + *offset, 0.0f, 0.0f);
}

void ShowAnimation::OnEnable() {
    if (!target) return;
    eng::Transform& t = GetTransform();
    eng::TweenManager& tweens = eng::Tweens();
    switch (showAnimType) {
        case ShowAnimType::ZOOM_IN:
        case ShowAnimType::ZOOM_OUT:
            tweens.Scale(t, restScale, timeAnim).SetDelay(delayTime).SetId(this);
            break;
        case ShowAnimType::SHAKE:
            tweens.ShakeRotation(t, timeAnim, kShakeStrength, kShakeStyle)
                .SetDelay(delayTime)
                .SetId(this);
            break;
        case ShowAnimType::MOVE_FROM_BOTTOM:
        case ShowAnimType::MOVE_FROM_TOP:
        case ShowAnimType::MOVE_FROM_LEFT:
        case ShowAnimType::MOVE_FROM_RIGHT:
            MoveTo(restPosition, timeAnim, delayTime);
            break;
        default:
            break;
    }
}

void ShowAnimation::OnDisable() {
    // An object on its way out is never enabled again: no hidden state to wait in, and the
    // world's tweens may already be gone when the whole game is taken down.
    if (!IsDestroying()) ApplyHidden();
}

}  // namespace br
