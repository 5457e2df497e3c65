/*
 * Tests the loading overlay by driving a game world frame by frame and reading the overlay's
 * percent, label and background alpha. Instance() returns the overlay in use or builds one from
 * its template. StartLoading() raises it and restarts the count; EndLoading() sets 100, fades it
 * out and leads to its destruction unless it is raised again first. Tests that run past that
 * destruction hold an eng::Ref, which turns empty, where a raw pointer would dangle.
 */
#include "screens/alpha_loading.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/random_util.hpp"
#include "screens/ui_build.hpp"
#include "screens_world.hpp"

namespace br {
namespace {

constexpr float kAlphaTolerance = 1e-4f;

class AlphaLoadingTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the seed is set after the world is built
    // and each test's random steps start from the same point, whatever the setup drew.
    AlphaLoadingTest() { RandomUtil::SharedRandom().seed(7); }

    static float BgAlpha(const AlphaLoading& overlay) { return overlay.bg->GetColor().a; }
    static std::string Label(const AlphaLoading& overlay) { return overlay.loadingText->GetText(); }

    testing::ScreensWorld w;
};

TEST_F(AlphaLoadingTest, AFreshOverlayCountsUpByRandomStepsAndStopsAt99) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Owner().GetScene(), &w.world.PersistentScene()) << "kept across loads";
    EXPECT_EQ(AlphaLoading::Instance(), overlay) << "one overlay at a time";
    overlay->StartLoading(0.5f);
    EXPECT_EQ(Label(*overlay), "0%");

    int last = 0;
    int steps = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        w.Frame();
        const int step = overlay->percent - last;
        ASSERT_GE(step, 0);
        ASSERT_LE(step, 5);
        if (step > 0) ++steps;
        last = overlay->percent;
        ASSERT_LE(last, 99) << "it never claims to be done by itself";
        ASSERT_EQ(Label(*overlay), std::to_string(last) + "%");
    }
    EXPECT_EQ(last, 99);
    // Going from 0 to 99 by at most 5 takes at least 20 steps, 19 of 5 and one of 4, so more than
    // 20 also shows that not every step was the largest.
    EXPECT_GT(steps, 20) << "by several steps, not one jump";
}

TEST_F(AlphaLoadingTest, RaisingFadesTheBackgroundInAndLoweringFadesItOutShowing100) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    overlay->StartLoading(0.5f);
    EXPECT_TRUE(overlay->IsRaised());
    w.RunFor(0.25);
    EXPECT_GT(BgAlpha(*overlay), 0.2f);
    EXPECT_LT(BgAlpha(*overlay), 1.0f) << "half way in";
    w.RunFor(0.3);
    EXPECT_NEAR(BgAlpha(*overlay), 1.0f, kAlphaTolerance);

    overlay->EndLoading(0.5f);
    EXPECT_FALSE(overlay->IsRaised());
    EXPECT_EQ(overlay->percent, 100);
    // percent is 100 at once, but the label follows in the frame update, so one frame has to pass
    // before it is read.
    w.Frame();
    EXPECT_EQ(Label(*overlay), "100%");
    w.RunFor(0.2);
    EXPECT_GT(BgAlpha(*overlay), 0.0f);
    EXPECT_LT(BgAlpha(*overlay), 1.0f) << "on its way out";
    EXPECT_EQ(AlphaLoading::Instance(), overlay) << "the dying overlay is still the one in use";
}

TEST_F(AlphaLoadingTest, ALoweredOverlayIsGoneAfterItsFadeAndTheNextUseBuildsAFreshOne) {
    eng::Ref<AlphaLoading> first = AlphaLoading::Instance();
    first->StartLoading(0.5f);
    w.RunFor(1);
    // Gives the first overlay a custom text, so that the checks on the second would notice state
    // carried over.
    first->ShowCustomLoadingText("37%");
    first->EndLoading(0.5f);
    w.RunFor(1);
    EXPECT_FALSE(first) << "destroyed after the fade";

    AlphaLoading* second = AlphaLoading::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->percent, 0);
    EXPECT_FALSE(second->customTextShown);
    EXPECT_EQ(Label(*second), "0%");
}

TEST_F(AlphaLoadingTest, ACallersTextIsNeverOverwrittenNotEvenBy100) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    overlay->StartLoading(0.5f);
    w.Frames(3);
    overlay->ShowCustomLoadingText("Đang tải 37%");
    w.Frames(30);
    EXPECT_EQ(Label(*overlay), "Đang tải 37%");
    overlay->EndLoading(0.5f);
    w.Frames(10);
    EXPECT_EQ(Label(*overlay), "Đang tải 37%");
}

TEST_F(AlphaLoadingTest, RaisingAgainWhileALoweringIsPendingKeepsTheOverlay) {
    eng::Ref<AlphaLoading> overlay = AlphaLoading::Instance();
    overlay->StartLoading(0.5f);
    w.RunFor(1);
    overlay->EndLoading(0.5f);
    // 0.2 s into the 0.5 s fade the overlay still exists. Raising it again must cancel the
    // destruction due about 0.3 s later, and the 1.5 s run below goes well beyond that moment.
    w.RunFor(0.2);
    ASSERT_EQ(AlphaLoading::Instance(), overlay.Get());
    AlphaLoading::Instance()->StartLoading(0.5f);
    EXPECT_EQ(overlay->percent, 0) << "it counts afresh, as a new overlay would";
    w.RunFor(1.5);
    ASSERT_TRUE(overlay) << "the pending destruction was cancelled";
    EXPECT_TRUE(overlay->IsRaised());
    EXPECT_NEAR(BgAlpha(*overlay), 1.0f, kAlphaTolerance);
    EXPECT_LT(overlay->percent, 100);
    EXPECT_EQ(Label(*overlay), std::to_string(overlay->percent) + "%");
}

TEST_F(AlphaLoadingTest, TheOverlayLowersItselfOnlyAfterMaxTimeDestroy) {
    eng::Ref<AlphaLoading> lasting = AlphaLoading::Instance();
    EXPECT_EQ(lasting->maxTimeDestroy, 999999);
    lasting->StartLoading(0.5f);
    w.Frames(600, 1.0 / 3);  // 200 s of game time
    ASSERT_TRUE(lasting);
    EXPECT_TRUE(lasting->IsRaised());

    // With a limit of 2 s, the overlay is still raised at 1.9 s and lowered by 2.1 s. Another 0.6
    // s reaches 2.7 s, past the end of the fade at about 2.5 s.
    lasting->maxTimeDestroy = 2;
    lasting->StartLoading(0.5f);  // the timer counts from here
    w.RunFor(1.9);
    EXPECT_TRUE(lasting->IsRaised());
    w.RunFor(0.2);
    ASSERT_TRUE(lasting);
    EXPECT_FALSE(lasting->IsRaised()) << "lowered itself once past 2 s";
    EXPECT_EQ(lasting->percent, 100);
    w.RunFor(0.6);
    EXPECT_FALSE(lasting) << "and went after the 0.5 s fade";
}

TEST_F(AlphaLoadingTest, ASecondOverlayRemovesItselfAtOnce) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    const eng::Template* recipe = eng::TemplateLibrary::Find(AlphaLoading::kTemplateName);
    ASSERT_NE(recipe, nullptr);
    // Instantiating the template directly goes around Instance(), which would have returned the
    // existing overlay.
    eng::Ref<eng::SceneObject> duplicate = w.world.Instantiate(*recipe);
    w.Frame();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(AlphaLoading::Instance(), overlay);
}

TEST_F(AlphaLoadingTest, WhileRaisedTheOverlayTakesEveryPress) {
    eng::SceneObject* canvas = w.world.CreateObject("Screen");
    ui_build::MakeCanvas(*canvas, widget_look::kScreenOrder);
    int clicks = 0;
    ui_build::AddButton(*canvas, "Play", ui_build::Place::Fill(), widget_look::kMint, "Play")
        .onClick.AddListener([&] { ++clicks; });
    const eng::Vec2 centre{testing::ScreensWorld::kWidth / 2.0f,
                           testing::ScreensWorld::kHeight / 2.0f};
    // Proves that the button can be hit at the centre; without this the unchanged count under the
    // overlay would mean nothing.
    w.Tap(centre);
    ASSERT_EQ(clicks, 1);

    AlphaLoading* overlay = AlphaLoading::Instance();
    overlay->StartLoading(0.5f);
    // Pressed right after raising, before the fade has made the background opaque: blocking
    // follows the raised state, not the alpha. The tap right after EndLoading() checks the same
    // for lowering.
    w.Tap(centre);
    w.RunFor(1);
    w.Tap(centre);
    EXPECT_EQ(clicks, 1) << "the screen under the overlay heard nothing";

    overlay->EndLoading(0.5f);
    w.Tap(centre);
    EXPECT_EQ(clicks, 2) << "a lowered overlay lets presses through";
}

TEST_F(AlphaLoadingTest, WithoutItsTemplateThereIsNoOverlayAndTheLogSaysWhy) {
    eng::TemplateLibrary::Clear();
    eng::Resources::ClearCache();  // what earlier loads kept of it
    eng::LogCapture log;
    EXPECT_EQ(AlphaLoading::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("AlphaLoadingCanvas"));
    // The template library is static and outlives this test, so it is filled again for the ones
    // that follow. The checks above are EXPECT because a failed ASSERT would return early and skip
    // this.
    RegisterWidgetTemplates();
}

}  // namespace
}  // namespace br
