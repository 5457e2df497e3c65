#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui_test_scene.hpp"

namespace {

using eng::TouchPhase;
using eng::Vec2;
using uitest::Layout;
using uitest::UiScene;

// Screens of 640 x 1136 pixels with the canvas at one pixel per unit (near enough) keep the
// positions of these tests readable: canvas units are screen pixels, y flipped.
constexpr int kW = 640, kH = 1136;

Vec2 Screen(float x, float yFromBottom) {
    return {x, kH - yFromBottom};
}

struct Clicks {
    int count = 0;
    eng::ui::Subscription sub;
    void Watch(eng::ui::Button* b) {
        sub = b->onClick.Subscribe([this] { ++count; });
    }
};

eng::ui::Button* MakeButton(UiScene& scene, eng::SceneObject* parent, const std::string& name,
                            Layout layout) {
    auto* image = scene.Panel(name, parent, layout);
    return image->Owner().AddComponent<eng::ui::Button>();
}

TEST(EventSystem, ClickOnlyOnReleaseInsideTheButton) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    auto* button = MakeButton(scene, canvas, "Play", {{0, 0}, {0, 0}, {100, 100}, {100, 60}});
    Clicks clicks;
    clicks.Watch(button);

    scene.Tap(Screen(100, 100));
    EXPECT_EQ(clicks.count, 1);

    // Pressed inside, released outside: no click, and the press tint goes away.
    scene.events.ProcessPointer(0, TouchPhase::Began, Screen(100, 100));
    EXPECT_TRUE(button->IsPressed());
    scene.events.ProcessPointer(0, TouchPhase::Moved, Screen(300, 300));
    scene.events.ProcessPointer(0, TouchPhase::Ended, Screen(300, 300));
    EXPECT_EQ(clicks.count, 1);
    EXPECT_FALSE(button->IsPressed());

    // Pressed outside, released inside: no click either.
    scene.events.ProcessPointer(0, TouchPhase::Began, Screen(300, 300));
    scene.events.ProcessPointer(0, TouchPhase::Ended, Screen(100, 100));
    EXPECT_EQ(clicks.count, 1);

    // A cancelled touch never clicks; a non-interactable button takes the press but no click.
    scene.events.ProcessPointer(0, TouchPhase::Began, Screen(100, 100));
    scene.events.ProcessPointer(0, TouchPhase::Canceled, Screen(100, 100));
    button->SetInteractable(false);
    scene.Tap(Screen(100, 100));
    EXPECT_EQ(clicks.count, 1);
    EXPECT_TRUE(scene.events.IsPointerOverUI(0));
}

TEST(EventSystem, PressTintFollowsThePress) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    auto* button = MakeButton(scene, canvas, "Play", {{0, 0}, {0, 0}, {100, 100}, {100, 60}});
    auto* image = button->Owner().GetComponent<eng::ui::Image>();
    scene.events.ProcessPointer(0, TouchPhase::Began, Screen(100, 100));
    EXPECT_EQ(image->Tint(), button->Colors().pressed);
    scene.events.ProcessPointer(0, TouchPhase::Ended, Screen(100, 100));
    EXPECT_EQ(image->Tint(), button->Colors().normal);
    button->SetInteractable(false);
    EXPECT_EQ(image->Tint(), button->Colors().disabled);
}

TEST(EventSystem, TopMostTargetWinsAcrossSiblingsAndCanvases) {
    UiScene scene(kW, kH);
    auto* back = scene.Canvas("Back", 0);
    auto* front = scene.Canvas("Front", 5);
    auto* low = scene.Panel("Low", back, UiScene::Fill());
    auto* first = scene.Panel("First", front, {{0, 0}, {0, 0}, {100, 100}, {100, 100}});
    auto* second = scene.Panel("Second", front, {{0, 0}, {0, 0}, {120, 120}, {100, 100}});

    EXPECT_EQ(scene.events.Raycast(Screen(130, 130)), second);  // the later sibling
    EXPECT_EQ(scene.events.Raycast(Screen(60, 60)), first);
    EXPECT_EQ(scene.events.Raycast(Screen(500, 900)), low);  // only the back canvas there

    // A higher sorting order brings the back canvas to the front.
    back->GetComponent<eng::ui::Canvas>()->SetSortingOrder(10);
    EXPECT_EQ(scene.events.Raycast(Screen(130, 130)), low);

    // A graphic that is not a raycast target lets the press through.
    low->SetRaycastTarget(false);
    EXPECT_EQ(scene.events.Raycast(Screen(130, 130)), second);
}

TEST(EventSystem, NestedCanvasWithItsOwnSortingOrder) {
    UiScene scene(kW, kH);
    auto* root = scene.Canvas("Root", 0);
    auto* other = scene.Canvas("Other", 3);
    auto* nestedHolder = scene.Object("Popup", root, UiScene::Fill());
    auto* nested = nestedHolder->AddComponent<eng::ui::Canvas>();
    auto* inNested = scene.Panel("InPopup", nestedHolder, {{0, 0}, {0, 0}, {200, 200}, {100, 100}});
    auto* onOther = scene.Panel("OnOther", other, {{0, 0}, {0, 0}, {200, 200}, {100, 100}});

    // Without its own order the nested canvas is part of the root, under the other canvas.
    EXPECT_EQ(scene.events.Raycast(Screen(200, 200)), onOther);
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(7);
    EXPECT_EQ(scene.events.Raycast(Screen(200, 200)), inNested);

    // Still part of its root's tree: a mask above the nested canvas clips it.
    auto* clip = scene.Object("Clip", root, {{0, 0}, {0, 0}, {0, 0}, {220, 220}, {0, 0}});
    clip->AddComponent<eng::ui::RectMask>();
    nestedHolder->SetParent(clip, eng::KeepPosition::Local);
    EXPECT_EQ(scene.events.Raycast(Screen(200, 200)), inNested);
    EXPECT_EQ(scene.events.Raycast(Screen(230, 230)), onOther);  // outside the mask
}

TEST(EventSystem, CanvasGroupsPassOrBlockPresses) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    auto* under = MakeButton(scene, canvas, "Under", UiScene::Fill());
    auto* panel = scene.Object("Panel", canvas, UiScene::Fill());
    auto* group = panel->AddComponent<eng::ui::CanvasGroup>();
    auto* over = MakeButton(scene, panel, "Over", {{0, 0}, {0, 0}, {100, 100}, {100, 100}});
    Clicks underClicks, overClicks;
    underClicks.Watch(under);
    overClicks.Watch(over);

    scene.Tap(Screen(100, 100));
    EXPECT_EQ(overClicks.count, 1);

    // Not interactable: the group's button still takes the press but does nothing with it.
    group->SetInteractable(false);
    scene.Tap(Screen(100, 100));
    EXPECT_EQ(overClicks.count, 1);
    EXPECT_EQ(underClicks.count, 0);

    // Not blocking raycasts: the press goes through to what lies under the group.
    group->SetBlocksRaycasts(false);
    scene.Tap(Screen(100, 100));
    EXPECT_EQ(overClicks.count, 1);
    EXPECT_EQ(underClicks.count, 1);

    // An invisible group still blocks when it says so.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    group->SetAlpha(0);
    scene.Tap(Screen(100, 100));
    EXPECT_EQ(overClicks.count, 2);
}

TEST(EventSystem, AFullScreenOverlaySwallowsInputWhileItIsUp) {
    UiScene scene(kW, kH);
    auto* menu = scene.Canvas("Menu", 0);
    auto* button = MakeButton(scene, menu, "Play", {{0, 0}, {0, 0}, {100, 100}, {100, 60}});
    Clicks clicks;
    clicks.Watch(button);
    auto* overlay = scene.Canvas("Loading", 100);
    scene.Panel("Background", overlay, UiScene::Fill(), eng::Color::Clear());

    scene.Tap(Screen(100, 100));
    EXPECT_EQ(clicks.count, 0);
    EXPECT_TRUE(scene.events.IsPointerOverUI(0));

    overlay->SetActive(false);
    scene.Tap(Screen(100, 100));
    EXPECT_EQ(clicks.count, 1);
}

TEST(EventSystem, PointerOverUiLastsFromPressToTheFrameAfterRelease) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    scene.Panel("Bar", canvas, {{0, 1}, {1, 1}, {0, 0}, {0, 100}, {0.5f, 1}});

    scene.events.ProcessPointer(1, TouchPhase::Began, Screen(300, 1100));  // on the bar
    scene.events.ProcessPointer(2, TouchPhase::Began, Screen(300, 300));   // on the world
    EXPECT_TRUE(scene.events.IsPointerOverUI(1));
    EXPECT_FALSE(scene.events.IsPointerOverUI(2));
    // Moving off the bar keeps the touch the UI's.
    scene.events.ProcessPointer(1, TouchPhase::Moved, Screen(300, 300));
    EXPECT_TRUE(scene.events.IsPointerOverUI(1));
    scene.events.ProcessPointer(1, TouchPhase::Ended, Screen(300, 300));
    EXPECT_TRUE(scene.events.IsPointerOverUI(1));  // world code of this frame still sees it
    scene.world.Step(1.0 / 60);
    EXPECT_FALSE(scene.events.IsPointerOverUI(1));
    EXPECT_FALSE(scene.events.IsPointerOverUI(7));  // never seen
}

TEST(EventSystem, TouchSourceIsReadEachFrame) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    auto* button = MakeButton(scene, canvas, "Play", {{0, 0}, {0, 0}, {100, 100}, {100, 60}});
    Clicks clicks;
    clicks.Watch(button);
    std::vector<eng::Touch> touches;
    scene.events.SetTouchSource([&] { return std::span<const eng::Touch>(touches); });
    touches = {{0, TouchPhase::Began, Screen(100, 100), {}}};
    scene.world.Step(1.0 / 60);
    touches = {{0, TouchPhase::Ended, Screen(100, 100), {}}};
    scene.world.Step(1.0 / 60);
    touches.clear();
    scene.world.Step(1.0 / 60);
    EXPECT_EQ(clicks.count, 1);
}

TEST(EventSystem, DraggingAScrollViewTakesThePressFromItsButton) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    auto* view = scene.Panel("View", canvas, {{0, 0}, {0, 0}, {200, 300}, {400, 400}});
    view->Owner().AddComponent<eng::ui::RectMask>();
    auto* scroll = view->Owner().AddComponent<eng::ui::ScrollRect>();
    auto* content =
        scene.Object("Content", &view->Owner(), {{0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1}});
    scroll->SetContent(content->GetComponent<eng::ui::RectTransform>());
    scroll->SetHorizontal(false);
    auto* row = MakeButton(scene, content, "Row", {{0, 1}, {1, 1}, {0, 0}, {0, 100}, {0.5f, 1}});
    Clicks clicks;
    clicks.Watch(row);

    // A small wobble stays a click.
    scene.events.ProcessPointer(0, TouchPhase::Began, Screen(200, 450));
    scene.events.ProcessPointer(0, TouchPhase::Moved, Screen(203, 453));
    scene.events.ProcessPointer(0, TouchPhase::Ended, Screen(203, 453));
    EXPECT_EQ(clicks.count, 1);

    // A real drag scrolls and does not click, even though it ends over the row.
    scene.Drag(Screen(200, 450), Screen(200, 490));
    EXPECT_EQ(clicks.count, 1);
    EXPECT_NEAR(content->GetComponent<eng::ui::RectTransform>()->AnchoredPosition().y, 40, 0.01f);
    EXPECT_FALSE(row->IsPressed());
}

}  // namespace
