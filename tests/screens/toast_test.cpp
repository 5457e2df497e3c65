/*
 * Follows toasts from a request on the manager, through a pooled object placed under the holder
 * and its timed rise, to the completion callback and the return to the pool. The manager is
 * reached through a static while the holder belongs to a scene, so the fixture resets the one and
 * builds the other for each test. Several tests destroy the holder and put up a new one to stand
 * for a scene change, with the same manager carrying on. Positions are in canvas units with y up,
 * so a rise goes from -400 to -350.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "screens/toast.hpp"
#include "screens/toast_holder.hpp"
#include "screens/toast_manager.hpp"
#include "screens/ui_build.hpp"
#include "screens_world.hpp"

namespace br {
namespace {

constexpr float kTolerance = 0.01f;  // canvas units

class ToastTest : public ::testing::Test {
protected:
    ToastTest() {
        ToastManager::ForgetInstance();  // the last test's world destroyed its manager
        eng::SceneObject* canvas = w.world.CreateObject("Screen");
        ui_build::MakeCanvas(*canvas, widget_look::kScreenOrder);
        holder = &ui_build::AddRect(*canvas, "ToastHolder", ui_build::Place::Centered({10, 10}));
        holder->AddComponent<ToastHolder>();
        manager = ToastManager::Instance();
    }

    // The toast objects under the holder, in drawing order.
    Toast* ToastAt(std::size_t index) const {
        // A missing child and a child without a Toast both give null, so one check on the result
        // covers either case.
        eng::SceneObject* o = holder->Child(index);
        return o ? o->GetComponent<Toast>() : nullptr;
    }
    static float Y(const Toast& toast) { return toast.rectTransform->AnchoredPosition().y; }

    testing::ScreensWorld w;
    eng::SceneObject* holder = nullptr;
    ToastManager* manager = nullptr;
};

TEST_F(ToastTest, TheManagerIsASingletonWithItsPool) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Owner().Name(), "(singleton) ToastManager");
    EXPECT_EQ(ToastManager::Instance(), manager);
    EXPECT_TRUE(manager->toastPool.UsedObjects().empty());
}

TEST_F(ToastTest, AToastRisesFiftyUnitsInTwoAndAHalfSecondsAndGoesBackToThePool) {
    int completed = 0;
    manager->showToast("Load asset fail, please try again!", false, [&] { ++completed; });
    Toast* toast = ToastAt(0);
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->Owner().ActiveSelf());
    EXPECT_EQ(toast->infoText, "Load asset fail, please try again!");
    EXPECT_EQ(toast->text->GetText(), "Load asset fail, please try again!");
    EXPECT_NEAR(Y(*toast), -400, kTolerance);
    EXPECT_EQ(manager->toastPool.UsedObjects().size(), 1u);

    // Half of the 2.5 s: the toast should be near -400 + 37.5 = -362.5. The wide tolerance allows
    // for the rise starting a frame late.
    w.RunFor(1.25);
    // Out-quad half way: 1 - (1 - 0.5)^2 = 0.75 of the rise.
    EXPECT_NEAR(Y(*toast), -400 + 50 * 0.75f, 0.5f);
    EXPECT_EQ(completed, 0);
    w.RunFor(1.25 + testing::ScreensWorld::kFrame);  // it began at the first frame
    EXPECT_NEAR(Y(*toast), -350, kTolerance);
    EXPECT_FALSE(toast->Owner().ActiveSelf());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(manager->toastPool.UsedObjects().empty());
    // One free object and none in use shows that the toast was handed back for reuse, not
    // destroyed.
    EXPECT_EQ(manager->toastPool.FreeObjects().size(), 1u);
    w.RunFor(1);
    EXPECT_EQ(completed, 1) << "once";
}

TEST_F(ToastTest, ThePanelFitsTheLabelOnceItIsLaidOut) {
    manager->showToast("Saved", false, {});
    Toast* toast = ToastAt(0);
    // The panel takes its size from the laid-out label, so some frames must pass before the two
    // can be compared.
    w.Frames(3);
    const eng::Vec2 label = toast->text->PreferredSize();
    // Stops here on an unmeasured label, since a panel of bare padding would otherwise satisfy the
    // checks below.
    ASSERT_GT(label.x, 0);
    // kPadding is the total added on an axis, not the margin on each side.
    EXPECT_NEAR(toast->rectTransform->Size().x, label.x + Toast::kPadding, kTolerance);
    EXPECT_NEAR(toast->rectTransform->Size().y, label.y + Toast::kPadding, kTolerance);
}

TEST_F(ToastTest, TwoToastsOverlapNewestOnTopEachGoingAfterItsOwnRise) {
    manager->showToast("first", false, {});
    w.RunFor(0.5);
    manager->showToast("second", false, {});
    ASSERT_EQ(holder->ChildCount(), 2u);
    Toast* first = ToastAt(0);
    Toast* second = ToastAt(1);
    EXPECT_EQ(second->infoText, "second") << "drawn last, over the first";
    EXPECT_NEAR(Y(*second), -400, kTolerance) << "from the same start";

    // The second toast is 0.5 s younger: at 2.55 s the first has passed its 2.5 s while the second
    // is only 2.05 s old. Another 0.5 s brings the second to 2.55 s.
    w.RunFor(2.05);  // 2.55 s after the first
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_TRUE(second->Owner().ActiveSelf());
    w.RunFor(0.5);
    EXPECT_FALSE(second->Owner().ActiveSelf());
}

TEST_F(ToastTest, AReusedToastStartsAfreshAtItsStartPosition) {
    manager->showToast("one", false, {});
    eng::SceneObject* object = &ToastAt(0)->Owner();
    // Longer than the 2.5 s rise, so the object is back in the pool before the next request. A
    // request made earlier would need a second object, as in the overlap test.
    w.RunFor(2.6);
    manager->showToast("two", false, {});
    ASSERT_EQ(holder->ChildCount(), 1u) << "the pooled object came back";
    Toast* toast = ToastAt(0);
    EXPECT_EQ(&toast->Owner(), object);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_NEAR(Y(*toast), -400, kTolerance);
    w.RunFor(1.25);
    EXPECT_NEAR(Y(*toast), -400 + 50 * 0.75f, 0.5f) << "no remnant of the last rise";
}

TEST_F(ToastTest, ToastsRiseInRealTimeWhileTheGameIsPaused) {
    // Zero scale freezes game time, so completing below depends on the rise using unscaled time.
    w.world.GetTime().timeScale = 0;
    int completed = 0;
    manager->showToast("paused", false, [&] { ++completed; });
    w.RunFor(2.6);
    EXPECT_EQ(completed, 1);
}

TEST_F(ToastTest, WithoutAHolderEveryRequestLogsAndShowsNothing) {
    // The manager survives its holder. Each request then logs one error and drops its callback, so
    // code that waits for completion would wait for ever.
    w.world.DestroyImmediate(holder);
    eng::LogCapture log;
    int completed = 0;
    manager->showToast("a", false, [&] { ++completed; });
    manager->showToast("b", false, [&] { ++completed; });
    EXPECT_EQ(log.Count(ToastManager::kNoHolderError), 2);
    EXPECT_TRUE(manager->toastPool.UsedObjects().empty());
    w.RunFor(3);
    EXPECT_EQ(completed, 0);
}

TEST_F(ToastTest, AToastDestroyedWhileRisingNeverCompletesAndThePoolDropsIt) {
    int completed = 0;
    manager->showToast("gone", false, [&] { ++completed; });
    // The reference turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    eng::Ref<eng::SceneObject> object = &ToastAt(0)->Owner();
    w.RunFor(1);
    w.world.DestroyImmediate(holder);  // the scene went
    // 1 + 2 = 3 s is past the 2.5 s rise, so an animation that had outlived its toast would have
    // completed by now.
    w.RunFor(2);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(object);

    eng::SceneObject* canvas = w.world.CreateObject("Next");
    ui_build::MakeCanvas(*canvas, widget_look::kScreenOrder);
    // The member must point at the new holder, because ToastAt() reads through it and the old
    // object is gone.
    holder = &ui_build::AddRect(*canvas, "ToastHolder", ui_build::Place::Centered({10, 10}));
    holder->AddComponent<ToastHolder>();
    // The pool held a toast that died with the old holder; this request must get a live object
    // instead.
    manager->showToast("fresh", false, {});
    ASSERT_NE(ToastAt(0), nullptr);
    EXPECT_EQ(ToastAt(0)->infoText, "fresh");
}

TEST_F(ToastTest, AToastForTheNextSceneShowsUnderTheNextHolderOnly) {
    w.RunFor(testing::ScreensWorld::kFrame);  // the scene being left is up
    ToastManager::ShowInNextScene("This song cannot be played right now");
    w.RunFor(0.5);
    EXPECT_EQ(ToastAt(0), nullptr) << "not under the holder of the scene that is left";

    w.world.DestroyImmediate(holder);
    eng::SceneObject* canvas = w.world.CreateObject("Next");
    ui_build::MakeCanvas(*canvas, widget_look::kScreenOrder);
    holder = &ui_build::AddRect(*canvas, "ToastHolder", ui_build::Place::Centered({10, 10}));
    holder->AddComponent<ToastHolder>();
    // One frame with the new holder in place is enough for the waiting message to appear.
    w.RunFor(testing::ScreensWorld::kFrame);
    ASSERT_NE(ToastAt(0), nullptr);
    EXPECT_EQ(ToastAt(0)->infoText, "This song cannot be played right now");

    // The first holder stays alive while a further one is added, so a message that was kept after
    // being shown would turn up here.
    eng::SceneObject* later = w.world.CreateObject("Later");
    ui_build::MakeCanvas(*later, widget_look::kScreenOrder);
    eng::SceneObject* second =
        &ui_build::AddRect(*later, "ToastHolder", ui_build::Place::Centered({10, 10}));
    second->AddComponent<ToastHolder>();
    w.RunFor(testing::ScreensWorld::kFrame);
    EXPECT_EQ(second->ChildCount(), 0u) << "shown once";
}

}  // namespace
}  // namespace br
