/*
 * Converts between pixels and world units with one scale for both axes, taken from the visible
 * height, and hands the size to the engine camera in LateUpdate.
 */
#include "battle/battle_camera.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/render/camera.hpp"

#include "engine/core/transform.hpp"

namespace br {

void BattleCamera::LateUpdate() {
    if (auto* camera = Owner().GetComponent<eng::Camera>())
        camera->orthographicSize = orthographicSize;
}

float BattleCamera::Aspect() const {
    return screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight)
                            : 1.0f;
}

// With size 5 and a 540 by 960 screen a pixel is 10 / 960 units, so (270, 0) lands 5 units above
// the camera. A height of 0 gives the camera's own x and y.
eng::Vec3 BattleCamera::ScreenToWorldPoint(eng::Vec2 screen) const {
    const float unitsPerPixel =
        screenHeight > 0 ? 2.0f * orthographicSize / static_cast<float>(screenHeight) : 0.0f;
    const eng::Vec3 centre = GetTransform().Position();
    return {centre.x + (screen.x - static_cast<float>(screenWidth) / 2.0f) * unitsPerPixel,
            centre.y - (screen.y - static_cast<float>(screenHeight) / 2.0f) * unitsPerPixel, 0.0f};
}

// Undoes ScreenToWorldPoint for the same camera state; z is ignored.
eng::Vec2 BattleCamera::WorldToScreenPoint(eng::Vec3 world) const {
    const float pixelsPerUnit =
        orthographicSize > 0 ? static_cast<float>(screenHeight) / (2.0f * orthographicSize) : 0.0f;
    const eng::Vec3 centre = GetTransform().Position();
    return {static_cast<float>(screenWidth) / 2.0f + (world.x - centre.x) * pixelsPerUnit,
            static_cast<float>(screenHeight) / 2.0f - (world.y - centre.y) * pixelsPerUnit};
}

}  // namespace br
