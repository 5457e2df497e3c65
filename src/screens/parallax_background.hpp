#pragma once
// A stage layer that follows the battle background's movement by a factor: after every frame's
// updates it moves by the background's step times `parallaxEffectMultiplier`. It moves at once
// rather than by a tween of one frame: a tween a frame allocates, and overlapping one-frame tweens
// on one transform each start from where the previous one had got to, losing half the steps.
// Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace br {

class ParallaxBackground : public eng::Cloneable<ParallaxBackground> {
public:
    float parallaxEffectMultiplier = 0.0f;
    eng::Ref<eng::SceneObject> backgroundTransform;
    eng::Vec3 lastBackgroundPosition;

    void Start() override;
    void LateUpdate() override;

private:
    void FindBackground();
};

}  // namespace br
