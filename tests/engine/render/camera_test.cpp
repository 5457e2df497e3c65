/*
 * Checks an orthographic camera's conversion between screen and world points, and which camera
 * counts as the main one. The output's shape reaches a camera through the world view during a
 * world step, so the step has to come before the aspect is read or a size is derived from it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/world_view.hpp"

namespace eng {
namespace {

constexpr float kTolerance = 1e-3f;  // world units and pixels

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

TEST(CameraTest, ScreenAndWorldPointsRoundTripAtPortraitAndWideShapes) {
    struct Case {
        const char* what;
        int width, height;
    };
    for (const Case& c : {Case{"9:16", 540, 960}, Case{"16:9", 1920, 1080}}) {
        SCOPED_TRACE(c.what);
        World world;
        auto renderer = Renderer::CreateSoftware(c.width, c.height);
        WorldView view(world, *renderer);
        Camera* camera = world.CreateObject("camera")->AddComponent<Camera>();
        camera->GetTransform().SetPosition({1.5f, -2, -10});
        world.Step(1.0 / 60);  // the world view hands the output's shape to the cameras

        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_NEAR(camera->Aspect(), aspect, 1e-6);
        // Portrait has aspect 0.5625, giving size 5.69 and a half width of exactly 3.2. Wide is
        // capped at 0.6, giving size 5.33 and a half width of about 9.48.
        camera->orthographicSize = 3.2f / std::min(camera->Aspect(), 0.6f);
        const float size = camera->orthographicSize;

        ExpectNear(camera->ScreenToWorld({c.width / 2.0f, c.height / 2.0f, 0}), {1.5f, -2, -10});
        // Screen z is the distance ahead of the camera, so 10 from z = -10 lands on 0. The top
        // left pixel corner is at plus size because screen y runs down; in portrait that is about
        // (-1.7, 3.69).
        ExpectNear(camera->ScreenToWorld({0, 0, 10}), {1.5f - size * aspect, -2 + size, 0});
        ExpectNear(
            camera->ScreenToWorld({static_cast<float>(c.width), static_cast<float>(c.height), 0}),
            {1.5f + size * aspect, -2 - size, -10});
        // In portrait the view spans x -1.7 to 4.7, so the point at -7 also shows that nothing is
        // clamped to the screen.
        for (Vec3 point : {Vec3{0, 0, 0}, Vec3{3.25f, 4.5f, 0}, Vec3{-7, -1.2f, 2}})
            ExpectNear(camera->ScreenToWorld(camera->WorldToScreen(point)), point);
        for (Vec3 screen : {Vec3{0, 0, 0}, Vec3{17, 901, 0}, Vec3{c.width - 1.0f, 3, 5}})
            ExpectNear(camera->WorldToScreen(camera->ScreenToWorld(screen)), screen);
    }
}

TEST(CameraTest, MainCameraPrefersTheTaggedOneAndSkipsDisabledOnes) {
    World world;
    Camera* plain = world.CreateObject("plain")->AddComponent<Camera>();
    // An untagged camera serves as long as no tagged one is active.
    EXPECT_EQ(Camera::Main(), plain);
    SceneObject* tagged = world.CreateObject("main");
    tagged->SetTag(Camera::kMainCameraTag);
    Camera* main = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    // Switching off the whole object and, below, only the component both take a camera out of the
    // choice.
    tagged->SetActive(false);
    EXPECT_EQ(Camera::Main(), plain);
    plain->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace eng
