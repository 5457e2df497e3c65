#pragma once
// A stage layer that follows the battle background's movement by a factor: after every frame's
// updates it moves by the background's step times `parallaxEffectMultiplier`, tweened over that
// frame. Main thread only.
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
