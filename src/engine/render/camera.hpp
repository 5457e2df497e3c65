#pragma once
// The world camera: orthographic, looking down the depth axis at its object's position, showing
// `orthographicSize` world units from the centre of the screen to its top edge. Its aspect is the
// output's (width / height), read every frame, so a resized window shows more or less of the
// world sideways and never letterboxes. Screen points are pixels, y down, with the origin at the
// top-left; world points are units, y up. Rotation and scale of the camera's object are not used.
// The world view (world_view.hpp) draws through the main camera. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {

class World;

// The mapping of one frame from world units to screen pixels.
struct CameraView {
    Vec2 center;  // world point at the middle of the screen
    float pixelsPerUnit = 1;
    Vec2 screenSize;  // pixels

    Vec2 WorldToScreen(Vec2 world) const {
        return {screenSize.x / 2 + (world.x - center.x) * pixelsPerUnit,
                screenSize.y / 2 - (world.y - center.y) * pixelsPerUnit};
    }
    Vec2 ScreenToWorld(Vec2 screen) const {
        return {center.x + (screen.x - screenSize.x / 2) / pixelsPerUnit,
                center.y - (screen.y - screenSize.y / 2) / pixelsPerUnit};
    }
};

class Camera final : public Cloneable<Camera> {
public:
    ~Camera() override;

    static constexpr const char* kMainCameraTag = "MainCamera";

    // Half the visible height in world units.
    float orthographicSize = 5;

    // Width / height of the output.
    float Aspect() const;
    CameraView View() const;

    // Screen pixels (z: depth from the camera) to a world point (z: the camera's depth plus z),
    // and back.
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 WorldToScreen(Vec3 world) const;

    // The camera the world is drawn through: the first enabled camera tagged "MainCamera" on an
    // active object of the world, else the first enabled one; null when there is none.
    static Camera* Main(const World* world = nullptr);  // null: the current world

    // The output's size in pixels, which every camera uses; the world view sets it each frame.
    // Until then it is the default window's, 540 x 960.
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 pixels);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
