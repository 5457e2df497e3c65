/*
 * Checks two popups through their effects on a headless world. The plain one slides a panel
 * between two marker rectangles, so its tests read the anchored position and compare it with the
 * markers' y of 40 and -900. The exit question is made from its registered template and driven by
 * real input, the back key and taps at the middle of its buttons, with a fake app service
 * recording whether a quit was asked for. Both fixtures run one frame before the test body, so
 * that the components have had their first update.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "platform/app/app_services.hpp"
#include "platform/service_slot.hpp"
#include "screens/exit_game_popup.hpp"
#include "screens/popup.hpp"
#include "screens/ui_build.hpp"
#include "screens_world.hpp"

namespace br {
namespace {

using ui_build::Place;

constexpr float kTolerance = 0.01f;  // canvas units

// The middle of a control, in screen pixels.
eng::Vec2 ScreenCentre(const eng::Component& control) {
    const auto corners = control.Owner().GetComponent<eng::ui::RectTransform>()->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle whatever the pivot
    // is.
    return eng::ui::Canvas::WorldToScreen((corners[0] + corners[2]) * 0.5f);
}

class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        eng::SceneObject* canvas = w.world.CreateObject("Screen");
        ui_build::MakeCanvas(*canvas, widget_look::kScreenOrder);
        hidden = &ui_build::AddRect(*canvas, "HidePos", Place::Centered({10, 10}, {0, -900}));
        shown = &ui_build::AddRect(*canvas, "ShowPos", Place::Centered({10, 10}, {0, 40}));
        // The panel starts at y 0, which is neither marker's height, so a move to either one can
        // be told from no move.
        eng::SceneObject& panel = ui_build::AddRect(*canvas, "Rating", Place::Centered({400, 300}));
        popup = panel.AddComponent<Popup>();
        popup->hidePos = hidden->GetComponent<eng::ui::RectTransform>();
        popup->showPos = shown->GetComponent<eng::ui::RectTransform>();
        w.Frame();  // its first update takes its rectangle and its own object
    }
    eng::Vec2 Position() const { return popup->rectTransform->AnchoredPosition(); }

    testing::ScreensWorld w;
    eng::SceneObject* hidden = nullptr;
    eng::SceneObject* shown = nullptr;
    Popup* popup = nullptr;
};

TEST_F(PopupTest, ShowActivatesAndMovesHideOnlyMoves) {
    EXPECT_EQ(popup->popup.Get(), &popup->Owner());
    EXPECT_FALSE(popup->isShow());
    EXPECT_NEAR(Position().y, 0, kTolerance) << "init does not move the panel";

    // Switched off by hand, so that the check below proves that showing switches it on again.
    popup->Owner().SetActive(false);
    popup->showPopup();
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    EXPECT_NEAR(Position().y, 40, kTolerance);
    EXPECT_TRUE(popup->isShow());

    popup->hidePopup();
    EXPECT_NEAR(Position().y, -900, kTolerance);
    EXPECT_FALSE(popup->isShow());
    EXPECT_TRUE(popup->Owner().ActiveSelf()) << "hiding keeps the panel active";

    popup->MoveGuiElement({12, 34});
    EXPECT_NEAR(Position().x, 12, kTolerance);
    EXPECT_NEAR(Position().y, 34, kTolerance);
}

TEST_F(PopupTest, ReShowHidesThenShowsAgainAfterAFifthOfASecond) {
    popup->showPopup();
    popup->ReShow();
    EXPECT_FALSE(popup->isShow());
    EXPECT_NEAR(Position().y, -900, kTolerance);
    // 0.1 s is short of the 0.2 s wait; the 0.15 s that follow bring the total to 0.25 s, past it.
    w.RunFor(0.1);
    EXPECT_FALSE(popup->isShow());
    w.RunFor(0.15);
    EXPECT_TRUE(popup->isShow());
    EXPECT_NEAR(Position().y, 40, kTolerance);
}

class ExitGamePopupTest : public ::testing::Test {
protected:
    ExitGamePopupTest() {
        w.world.Instantiate(*eng::Resources::Load<eng::Template>(ExitGamePopup::kTemplateName));
        exit = w.world.FindObjectOfType<ExitGamePopup>();
        w.Frame();
    }
    bool Shown() const { return exit->gShow->ActiveSelf(); }

    // Declared before the world, so it is destroyed after it and the fake service stays installed
    // for the world's whole life.
    plat::ScopedInstall<plat::FakeAppServices> app{plat::InstallApp};
    testing::ScreensWorld w;
    ExitGamePopup* exit = nullptr;
};

TEST_F(ExitGamePopupTest, TheBackKeyAsksAndNoPutsTheQuestionAway) {
    ASSERT_NE(exit, nullptr);
    EXPECT_FALSE(Shown());
    w.PressBack();
    EXPECT_TRUE(Shown());
    w.PressBack();
    EXPECT_TRUE(Shown()) << "a second press changes nothing";

    w.Tap(ScreenCentre(*exit->btnNo));
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(app->IsQuitRequested());
}

TEST_F(ExitGamePopupTest, YesQuitsTheGame) {
    w.PressBack();
    w.Tap(ScreenCentre(*exit->btnYes));
    EXPECT_TRUE(app->IsQuitRequested());
}

TEST_F(ExitGamePopupTest, WhileHiddenItsButtonsTakeNoPress) {
    // The tap lands where the Yes button would be if the question were up.
    w.Tap(ScreenCentre(*exit->btnYes));
    EXPECT_FALSE(app->IsQuitRequested());
}

}  // namespace
}  // namespace br
