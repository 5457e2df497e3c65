#include "screens/show_animation_tranform.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/tween/tween_manager.hpp"

namespace br {
namespace {

constexpr float kShakeStrength = 10.0f;
constexpr eng::ShakeStyle kShakeStyle{10, 45.0f, eng::ShakeFade::Out};

}  // namespace

void ShowAnimationTranform::Awake() {
    eng::Transform& t = GetTransform();
    restScale = t.LocalScale();
    target = &Owner();
    restPosition = {t.LocalPosition().x, t.LocalPosition().y};
    ApplyHidden();
}

void ShowAnimationTranform::ApplyHidden() {
    eng::SceneObject* object = target.Get();
    if (!object) return;
    eng::Transform& t = object->GetTransform();
    eng::TweenManager& tweens = eng::Tweens();
    // A running entrance would otherwise go on moving the hidden object.
    tweens.Kill(this);
    if (const auto scale = HiddenZoomScale(showAnimType, restScale, maxZoom, minZoom))
        tweens.Scale(t, *scale, 0.0f).SetId(this);
    if (const auto offset = HiddenSlideOffset(showAnimType, maxWidth, maxHeight)) {
        // Only the axis of the slide moves.
        if (offset->x != 0.0f)
            tweens.MoveAxis(t, eng::Axis::X, restPosition.x + offset->x, 0.0f, eng::Space::Local)
                .SetId(this);
        else
            tweens.MoveAxis(t, eng::Axis::Y, restPosition.y + offset->y, 0.0f, eng::Space::Local)
                .SetId(this);
    }
}

void ShowAnimationTranform::OnEnable() {
    eng::SceneObject* object = target.Get();
    if (!object) return;
    eng::Transform& t = object->GetTransform();
    eng::TweenManager& tweens = eng::Tweens();
    switch (showAnimType) {
        case ShowAnimType::ZOOM_IN:
        case ShowAnimType::ZOOM_OUT:
            tweens.Scale(t, restScale, timeAnim).SetId(this);
            break;
        case ShowAnimType::SHAKE:
            tweens.ShakeRotation(t, timeAnim, kShakeStrength, kShakeStyle).SetId(this);
            break;
        case ShowAnimType::MOVE_FROM_BOTTOM:
        case ShowAnimType::MOVE_FROM_TOP:
            tweens.MoveAxis(t, eng::Axis::Y, restPosition.y, timeAnim, eng::Space::Local)
                .SetId(this);
            break;
        case ShowAnimType::MOVE_FROM_LEFT:
        case ShowAnimType::MOVE_FROM_RIGHT:
            tweens.MoveAxis(t, eng::Axis::X, restPosition.x, timeAnim, eng::Space::Local)
                .SetId(this);
            break;
        default:
            break;
    }
}

void ShowAnimationTranform::OnDisable() {
    // An object on its way out is never enabled again: no hidden state to wait in, and the
    // world's tweens may already be gone when the whole game is taken down.
    if (!IsDestroying()) ApplyHidden();
}

}  // namespace br
