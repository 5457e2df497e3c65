#include "screens/entrance.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"

namespace br {
namespace {

constexpr float kShakeStrength = 10.0f;
constexpr eng::ShakeStyle kShakeStyle{10, 45.0f, eng::ShakeFade::Out};

// The axis a slide of this kind moves on.
eng::Axis SlideAxis(ShowAnimType kind) {
    return kind == ShowAnimType::MOVE_FROM_LEFT || kind == ShowAnimType::MOVE_FROM_RIGHT
               ? eng::Axis::X
               : eng::Axis::Y;
}

}  // namespace

void Entrance::ApplyHidden() {
    if (!HasTarget()) return;
    eng::TweenManager& tweens = eng::Tweens();
    // A running entrance would otherwise go on moving the hidden object.
    tweens.Kill(this);
    if (const auto scale = HiddenZoomScale(showAnimType, restScale, maxZoom, minZoom))
        tweens.Scale(GetTransform(), *scale, 0.0f).SetId(this);
    if (const auto offset = HiddenSlideOffset(showAnimType, maxWidth, maxHeight))
        Slide(restPosition + *offset, SlideAxis(showAnimType), 0.0f).SetId(this);
}

void Entrance::OnEnable() {
    if (!HasTarget()) return;
    eng::TweenManager& tweens = eng::Tweens();
    switch (showAnimType) {
        case ShowAnimType::ZOOM_IN:
        case ShowAnimType::ZOOM_OUT:
            tweens.Scale(GetTransform(), restScale, timeAnim).SetDelay(Delay()).SetId(this);
            break;
        case ShowAnimType::SHAKE:
            tweens.ShakeRotation(GetTransform(), timeAnim, kShakeStrength, kShakeStyle)
                .SetDelay(Delay())
                .SetId(this);
            break;
        case ShowAnimType::MOVE_FROM_BOTTOM:
        case ShowAnimType::MOVE_FROM_TOP:
        case ShowAnimType::MOVE_FROM_LEFT:
        case ShowAnimType::MOVE_FROM_RIGHT:
            Slide(restPosition, SlideAxis(showAnimType), timeAnim).SetDelay(Delay()).SetId(this);
            break;
        default:
            break;
    }
}

void Entrance::OnDisable() {
    // An object on its way out is never enabled again: no hidden state to wait in, and the
    // world's tweens may already be gone when the whole game is taken down.
    if (!IsDestroying()) ApplyHidden();
}

}  // namespace br
