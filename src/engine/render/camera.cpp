/*
 * Maps between screen pixels and world units, and picks the camera a world is drawn through.
 * Enabled cameras of all worlds sit in one list, and one output size serves them all; View
 * combines that size with the camera's position and zoom, and both conversions go through it.
 */
#include "engine/render/camera.hpp"

#include <algorithm>

#include "engine/core/live_list.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"

namespace eng {
namespace {

Vec2 gScreenSize{540, 960};

LiveList<Camera> gCameras;

}  // namespace

Camera::~Camera() {
    gCameras.Remove(this);
}

void Camera::OnEnable() {
    gCameras.Add(this);
}

void Camera::OnDisable() {
    gCameras.Remove(this);
}

Vec2 Camera::ScreenSize() {
    return gScreenSize;
}

void Camera::SetScreenSize(Vec2 pixels) {
    // Ignoring empty sizes keeps Aspect from dividing by zero.
    if (pixels.x > 0 && pixels.y > 0) gScreenSize = pixels;
}

float Camera::Aspect() const {
    return gScreenSize.x / gScreenSize.y;
}

CameraView Camera::View() const {
    // A size of zero would divide by zero and a negative one would flip the picture. At size 5 and
    // height 960, a unit is 96 pixels.
    float size = orthographicSize > 0 ? orthographicSize : 1e-6f;
    return {GetTransform().Position().XY(), gScreenSize.y / (2 * size), gScreenSize};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    Vec2 p = View().ScreenToWorld(screen.XY());
    return {p.x, p.y, GetTransform().Position().z + screen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    Vec2 p = View().WorldToScreen(world.XY());
    return {p.x, p.y, world.z - GetTransform().Position().z};
}

Camera* Camera::Main(const World* world) {
    if (!world) world = World::Current();
    Camera* first = nullptr;
    for (Camera* c : gCameras.Items()) {
        if (&c->GetWorld() != world || !c->IsActiveAndEnabled()) continue;
        // A tagged camera wins even when untagged ones come earlier in the list; first is only the
        // fallback.
        if (c->Owner().CompareTag(kMainCameraTag)) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace eng
