/*
 * Checks how a canvas adapts to the screen: CanvasHelper anchors a "SafeArea" child to the usable
 * part and announces size or orientation changes, and CanvasScaleMatchModifier picks whether the
 * canvas scale follows the width or the height. The simulated Screen and the helper's list, events
 * and remembered values are static, so they outlive a test and are reset around it. Tests change
 * Screen first and then step the world, since a running component notices the change in its
 * update.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/rect_transform.hpp"
#include "screens/canvas_helper.hpp"
#include "screens/canvas_scale_match_modifier.hpp"

namespace {

using br::CanvasHelper;
using eng::Screen;
using eng::Vec2;
using eng::ui::RectTransform;

// In canvas units. The reference height 1137.7778 is itself a rounded 640 * 16 / 9, so exact
// equality can't be expected.
constexpr float kTolerance = 0.01f;

class CanvasHelperTest : public ::testing::Test {
protected:
    // Starts each test from a portrait 1080x1920 screen with nothing remembered from the test
    // before. The subscriptions come last, so the counters miss anything the reset itself might
    // raise.
    CanvasHelperTest() {
        Screen::Reset();
        Screen::SetSize(1080, 1920);
        CanvasHelper::ForgetScreenInfo();
        orientation = CanvasHelper::onOrientationChange.Subscribe([this] { ++orientationEvents; });
        resolution = CanvasHelper::onResolutionChange.Subscribe([this] { ++resolutionEvents; });
    }
    ~CanvasHelperTest() override {
        Screen::Reset();
        CanvasHelper::ForgetScreenInfo();
    }

    // A scaled canvas with a helper, and a stretched "SafeArea" child when asked.
    CanvasHelper* MakeCanvas(const std::string& name, bool withSafeArea) {
        eng::SceneObject* o = world.CreateObject(name);
        auto* scaler = o->AddComponent<eng::ui::CanvasScaler>();
        scaler->SetReferenceResolution({640, 1137.7778f});
        o->AddComponent<eng::ui::Canvas>();
        if (withSafeArea) {
            eng::SceneObject* safe = world.CreateObject("SafeArea", o);
            RectTransform::Ensure(*safe).Stretch();
        }
        // The helper goes on last, when the scaler, the canvas and the SafeArea child it looks for
        // are in place.
        return o->AddComponent<CanvasHelper>();
    }
    // Only for a helper made with withSafeArea true: the child and its rectangle are dereferenced
    // without a check.
    static RectTransform& SafeArea(CanvasHelper* h) {
        return *h->Owner().FindChild("SafeArea")->GetComponent<RectTransform>();
    }
    void Frame() { world.Step(1.0 / 60); }

    eng::World world;
    int orientationEvents = 0, resolutionEvents = 0;
    // Declared after the counters their callbacks increment, so they are destroyed before them.
    eng::ui::Subscription orientation, resolution;
};

TEST_F(CanvasHelperTest, FitsTheSafeAreaChildAndReportsSizes) {
    // The rectangle is x, y, width, height with y counted from the bottom: it spans 90 to 1830,
    // which leaves 90 pixels free at either end.
    Screen::SetSafeArea({0, 90, 1080, 1740});  // a notch at the top, a bar at the bottom
    CanvasHelper* helper = MakeCanvas("Canvas", true);
    Frame();  // the helper's first update applies the safe area
    RectTransform& safe = SafeArea(helper);
    EXPECT_NEAR(safe.AnchorMin().y, 90.0f / 1920, 1e-5f);
    EXPECT_NEAR(safe.AnchorMax().y, 1830.0f / 1920, 1e-5f);
    EXPECT_NEAR(safe.AnchorMax().x, 1, 1e-5f);
    EXPECT_EQ(safe.SizeDelta(), Vec2{});  // offsets are left as they were

    Vec2 canvas = CanvasHelper::GetCanvasSize();
    // The screen has the reference shape: 1080 / 640 gives a scale of 1.6875, and 1920 / 1.6875 is
    // 1137.78 again.
    EXPECT_NEAR(canvas.x, 640, kTolerance);
    EXPECT_NEAR(canvas.y, 1137.7778f, kTolerance);
    Vec2 safeSize = CanvasHelper::GetSafeAreaSize();
    // The safe area keeps 1740 of 1920 pixels, about 1031.11 canvas units.
    EXPECT_NEAR(safeSize.y, 1137.7778f * 1740 / 1920, kTolerance);
}

TEST_F(CanvasHelperTest, ACanvasWithoutSafeAreaIsLeftAlone) {
    CanvasHelper* plain = MakeCanvas("Plain", false);
    Frame();
    EXPECT_FALSE(plain->safeAreaTransform);
    Vec2 size = CanvasHelper::GetSafeAreaSize();  // falls back to the canvas
    EXPECT_NEAR(size.y, 1137.7778f, kTolerance);
}

TEST_F(CanvasHelperTest, NoHelperMeansNoCanvasSize) {
    eng::LogCapture log;
    // No canvas was made in this test, so the list of helpers is empty; the answer is a zero size
    // and an error in the log.
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), Vec2{});
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "CanvasHelper"));
}

TEST_F(CanvasHelperTest, ADeviceSafeAreaChangeReanchorsEveryCanvasInTheSameFrame) {
    Screen::SetMobilePlatform(true);
    CanvasHelper* a = MakeCanvas("A", true);
    CanvasHelper* b = MakeCanvas("B", true);
    Frame();
    Screen::SetSafeArea({0, 0, 1080, 1800});
    // A single frame has to reach both canvases, although only the first helper watches the
    // screen. The screen size stays the same, so neither event may fire.
    Frame();
    EXPECT_NEAR(SafeArea(a).AnchorMax().y, 1800.0f / 1920, 1e-5f);
    EXPECT_NEAR(SafeArea(b).AnchorMax().y, 1800.0f / 1920, 1e-5f);
    EXPECT_EQ(orientationEvents + resolutionEvents, 0);
}

TEST_F(CanvasHelperTest, OnlyTheFirstHelperWatchesUntilItGoes) {
    CanvasHelper* first = MakeCanvas("First", false);
    CanvasHelper* second = MakeCanvas("Second", false);
    ASSERT_EQ(CanvasHelper::helpers().size(), 2u);
    EXPECT_EQ(CanvasHelper::helpers().front().Get(), first);

    Screen::SetSize(1920, 1080);
    Frame();
    EXPECT_EQ(resolutionEvents, 1);  // once, not once per helper
    EXPECT_TRUE(CanvasHelper::isLandscape());

    // The helper leaves the list during the destruction itself, with no frame in between, and the
    // second one moves to the front and takes over the watching.
    world.DestroyImmediate(&first->Owner());
    ASSERT_EQ(CanvasHelper::helpers().size(), 1u);
    EXPECT_EQ(CanvasHelper::helpers().front().Get(), second);
    Screen::SetSize(1080, 1920);
    Frame();
    EXPECT_EQ(resolutionEvents, 2);
    EXPECT_FALSE(CanvasHelper::isLandscape());
}

TEST_F(CanvasHelperTest, ADeviceWatchesOrientationNotResolution) {
    Screen::SetMobilePlatform(true);
    MakeCanvas("Canvas", false);
    Frame();
    Screen::SetSize(1080, 2000);  // resized without turning: no event on a device
    Frame();
    EXPECT_EQ(orientationEvents + resolutionEvents, 0);
    EXPECT_FALSE(CanvasHelper::isLandscape());

    // No new size is passed here, so the turn alone has to raise the event and make isLandscape
    // true.
    Screen::SetOrientation(eng::ScreenOrientation::LandscapeRight);
    Frame();
    EXPECT_EQ(orientationEvents, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape());
    // A further frame with nothing changed must stay silent: the event marks a change, not a
    // state.
    Frame();
    EXPECT_EQ(orientationEvents, 1);
}

// One screen size with the expected match, 0 for following the width and 1 for the height, and the
// resulting canvas size in canvas units.
struct MatchCase {
    int width, height;
    float match;
    Vec2 canvas;
};

// The side that is followed keeps its reference length and the other one stretches. For 1080x2340
// the scale is 1080 / 640 = 1.6875, so the height becomes 2340 / 1.6875 = 1386.67. For 1536x2048
// it is 2048 / 1137.7778 = 1.8, so the width becomes 1536 / 1.8 = 853.33.
TEST(CanvasScaleMatchModifier, FollowsTheWidthUpToNineBySixteenAndTheHeightBeyond) {
    const MatchCase cases[] = {
        {1080, 1920, 0, {640, 1137.7778f}},         // exactly 9:16
        {540, 960, 0, {640, 1137.7778f}},           // the desktop window
        {1080, 2340, 0, {640, 1386.6667f}},         // narrower: taller canvas
        {1536, 2048, 1, {853.3334f, 1137.7778f}},   // wider: wider canvas
        {1920, 1080, 1, {2022.7161f, 1137.7778f}},  // landscape
        {1081, 1920, 1, {640.5926f, 1137.7778f}},   // a pixel wider than 9:16
    };
    for (const MatchCase& c : cases) {
        Screen::Reset();
        Screen::SetSize(c.width, c.height);
        eng::World world;
        eng::SceneObject* o = world.CreateObject("Canvas");
        auto* scaler = o->AddComponent<eng::ui::CanvasScaler>();
        scaler->SetReferenceResolution({640, 1137.7778f});
        o->AddComponent<eng::ui::Canvas>();
        // The world is never stepped here, so the modifier has to choose while it is being added;
        // the screen size must be set before that.
        o->AddComponent<br::CanvasScaleMatchModifier>();
        EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.width << "x" << c.height;
        Vec2 size = o->GetComponent<RectTransform>()->Size();
        EXPECT_NEAR(size.x, c.canvas.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(size.y, c.canvas.y, 0.01f) << c.width << "x" << c.height;
    }
    Screen::Reset();
}

TEST(CanvasScaleMatchModifier, ADesktopWindowResizedToAnotherShapeChoosesAgain) {
    Screen::Reset();
    Screen::SetSize(540, 960);
    eng::World world;
    eng::SceneObject* o = world.CreateObject("Canvas");
    auto* scaler = o->AddComponent<eng::ui::CanvasScaler>();
    scaler->SetReferenceResolution({640, 1137.7778f});
    o->AddComponent<eng::ui::Canvas>();
    auto* modifier = o->AddComponent<br::CanvasScaleMatchModifier>();
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0);
    // 1200 / 960 is 1.25, far above 9 / 16 = 0.5625, so the next step has to switch to the height.
    Screen::SetSize(1200, 960);
    world.Step(1.0 / 60);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1);
    EXPECT_EQ(modifier->lastScreenWidth, 1200);

    // Back to portrait, then only shorter: the height alone makes the window wider than 9:16.
    Screen::SetSize(540, 960);
    world.Step(1.0 / 60);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0);
    // 540 / 600 is 0.9, again above 0.5625, though the width is the same as before.
    Screen::SetSize(540, 600);
    world.Step(1.0 / 60);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1);
    Vec2 size = o->GetComponent<RectTransform>()->Size();
    EXPECT_NEAR(size.y, 1137.7778f, 0.01f);

    // A phone decides once, when the modifier is created.
    Screen::SetMobilePlatform(true);
    // On a desktop this size would bring the match back to 0; here it keeps the 1 chosen earlier.
    Screen::SetSize(540, 960);
    world.Step(1.0 / 60);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1);
    Screen::Reset();
}

}  // namespace
