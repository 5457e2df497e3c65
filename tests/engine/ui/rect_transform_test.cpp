/*
 * Checks how anchors, pivot, position and size turn into rectangle sizes, world corners and local
 * positions. Each test builds a UiScene, hangs objects under a canvas and reads the result back
 * through Rt. Sizes and anchored positions are in canvas units, while world corners are in screen
 * pixels, so expected corners are units times the canvas scale. The screen size is shared state
 * that a scene sets when it is made and resets when it goes.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "ui_test_scene.hpp"

namespace {

using eng::Vec2;
using eng::ui::RectTransform;
using uitest::UiScene;

constexpr float kTolerance = 0.01f;

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Dereferences the component without a check, so the object must carry a RectTransform.
RectTransform& Rt(eng::SceneObject* o) {
    return *o->GetComponent<RectTransform>();
}

TEST(RectTransform, RootCanvasCoversTheScreenInReferenceUnits) {
    UiScene scene(1080, 1920);
    auto* canvas = scene.Canvas("Canvas");
    // The width decides the scale: 1080 / 640 = 1.6875, so the height is 1920 / 1.6875 = 1137.7778
    // units.
    ExpectNear(Rt(canvas).Size(), {640, 1137.7778f});
    auto corners = Rt(canvas).WorldCorners();
    // Corners run bottom-left, bottom-right, top-right, top-left, with y growing upwards.
    ExpectNear(corners[0], {0, 0});
    ExpectNear(corners[2], {1080, 1920});
}

TEST(RectTransform, PointAndStretchedAnchorsInAScaledCanvas) {
    UiScene scene(1080, 1920);  // 1.6875 pixels per unit
    auto* canvas = scene.Canvas("Canvas");
    // A 200 x 100 box hanging from the canvas's top-left corner, 20 units in and 30 down.
    auto* box = scene.Object("Box", canvas, {{0, 1}, {0, 1}, {20, -30}, {200, 100}, {0, 1}});
    auto corners = Rt(box).WorldCorners();
    const float s = 1080.0f / 640.0f;
    ExpectNear(corners[3], {20 * s, 1920 - 30 * s}, 0.05f);    // top-left
    // In units the right edge is 20 + 200 = 220 and the bottom is 30 + 100 = 130 below the top.
    ExpectNear(corners[1], {220 * s, 1920 - 130 * s}, 0.05f);  // bottom-right

    // A strip stretched across the width with 10 units of margin, 80 high, at the bottom.
    auto* strip = scene.Object("Strip", canvas, {{0, 0}, {1, 0}, {0, 40}, {-20, 80}});
    // Between stretched anchors the size is added to the anchors' span: 640 - 20 = 620.
    ExpectNear(Rt(strip).Size(), {620, 80});
    corners = Rt(strip).WorldCorners();
    ExpectNear(corners[0], {10 * s, 0}, 0.05f);
    ExpectNear(corners[2], {630 * s, 80 * s}, 0.05f);

    // A child stretched over its parent with offsets follows the parent's rectangle.
    auto* inner = scene.Object("Inner", strip, UiScene::Fill());
    Rt(inner).SetOffsetMin({5, 5});
    Rt(inner).SetOffsetMax({-5, -5});
    ExpectNear(Rt(inner).Size(), {610, 70});
    ExpectNear(Rt(inner).WorldCorners()[0], {15 * s, 5 * s}, 0.05f);
}

TEST(RectTransform, ChildrenFollowWhenTheScreenChangesShape) {
    UiScene scene(1080, 1920);
    auto* canvas = scene.Canvas("Canvas");
    auto* header = scene.Object("Header", canvas, {{0, 1}, {1, 1}, {0, 0}, {0, 100}, {0.5f, 1}});
    eng::Screen::SetSize(1080, 2340);  // taller: the canvas keeps its width, grows in height
    eng::ui::Canvas::ForceUpdateCanvases();
    // The scale stays 1.6875, so the new height is 2340 / 1.6875, about 1386.67 units.
    ExpectNear(Rt(canvas).Size(), {640, 2340 * 640.0f / 1080.0f});
    auto corners = Rt(header).WorldCorners();
    ExpectNear(corners[3], {0, 2340}, 0.05f);
    ExpectNear(corners[2], {1080, 2340}, 0.05f);
}

TEST(RectTransform, ResizingAParentKeepsTheChildsAnchoredPosition) {
    UiScene scene;
    auto* canvas = scene.Canvas("Canvas");
    auto* panel = scene.Object("Panel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300}});
    auto* corner = scene.Object("Corner", panel, {{1, 1}, {1, 1}, {-10, -10}, {20, 20}, {1, 1}});
    Rt(panel).SetSizeDelta({400, 200});
    ExpectNear(Rt(corner).AnchoredPosition(), {-10, -10});
    // The corner's pivot sits 10 units in from the panel's top-right corner.
    ExpectNear(corner->GetTransform().LocalPosition().XY(), {190, 90});
}

TEST(RectTransform, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
    UiScene scene;
    auto* canvas = scene.Canvas("Canvas");
    auto* box = scene.Object("Box", canvas, {{0, 0}, {0, 0}, {50, 50}, {10, 10}});
    {
        eng::Vec3 p = box->GetTransform().LocalPosition();
        box->GetTransform().SetLocalPosition({p.x + 25, p.y - 5, p.z});
    }
    ExpectNear(Rt(box).AnchoredPosition(), {75, 45});
    // The next layout keeps the moved place instead of snapping back.
    eng::ui::Canvas::ForceUpdateCanvases();
    ExpectNear(Rt(box).AnchoredPosition(), {75, 45});
    // The anchors sit at the canvas's bottom-left but local positions count from its centre, hence
    // the half size taken off.
    ExpectNear(box->GetTransform().LocalPosition().XY(), Vec2{75, 45} - Rt(canvas).Size() / 2);
}

TEST(RectTransform, SizeWithCurrentAnchorsSetsTheWidthOfAStretchedRectangle) {
    UiScene scene;
    auto* canvas = scene.Canvas("Canvas");
    auto* bar = scene.Object("Bar", canvas, {{0, 0}, {0.5f, 0}, {}, {0, 20}, {0, 0}});
    Rt(bar).SetSizeWithCurrentAnchors(eng::ui::Axis::Horizontal, 76.86f);
    ExpectNear(Rt(bar).Size(), {76.86f, 20});
    // The anchors span half of 640 units, so the stored delta is 76.86 - 320 = -243.14.
    EXPECT_NEAR(Rt(bar).SizeDelta().x, 76.86f - 320, kTolerance);
}

}  // namespace
