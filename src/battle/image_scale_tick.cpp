/*
 * Remembers the object's size in Start and pulses from it on each Tick. The growing tween's
 * completion starts the shrinking one.
 */
#include "battle/image_scale_tick.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween_manager.hpp"

namespace br {

void ImageScaleTick::Start() {
    const eng::Vec3 local = GetTransform().LocalScale();
    baseScale = {local.x, local.y};
}

void ImageScaleTick::Tick(int) {
    eng::Transform& transform = GetTransform();
    transform.SetLocalScale({baseScale.x, baseScale.y, 0.0f});
    eng::Tweens()
        .Scale(transform, eng::Vec3{scale.x, scale.y, 0.0f}, time)
        .OnComplete([self = eng::Ref<ImageScaleTick>(this)] {
            // The component may be destroyed while the tween runs, hence the check on the handle.
            if (self) self->ScaleBack();
        });
}

void ImageScaleTick::ScaleBack() {
    eng::Tweens().Scale(GetTransform(), eng::Vec3{baseScale.x, baseScale.y, 0.0f}, time);
}

}  // namespace br
