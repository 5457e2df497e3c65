/*
 * Drives the two loading displays frame by frame and reads back what they show: the first scene's
 * loading screen and the overlay with a running percentage. The loading screen is tested mostly
 * against a load whose progress the test sets, so its bar and text answer only to SetProgress and
 * to the frame lengths passed in. One test leaves the screen its own load and follows the real
 * change of scene. The overlay is reached through its Instance and timed around its delayed hide.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "foundation/random_util.hpp"
#include "screens/loading_screen.hpp"
#include "screens/scene_loading.hpp"
#include "screens_world.hpp"

namespace br {
namespace {

constexpr float kWidthTolerance = 1e-3f;

// The first scene's loading screen, built from its template, with its own load swapped for one
// whose progress the test sets (the world has no "Main" to load).
class LoadingScreenTest : public ::testing::Test {
protected:
    LoadingScreenTest() {
        w.world.Instantiate(*eng::Resources::Load<eng::Template>(LoadingScreen::kTemplateName));
        screen = w.world.FindObjectOfType<LoadingScreen>();
        w.Frame(0);  // starts (and asks for "Main") with the timer still at 0
        // Comes after the first frame, because the screen starts its own load there. The fixture
        // and the screen share this operation, so a later SetProgress is what the screen reads on
        // its next frame.
        screen->loadOperation = load;
    }
    float FillWidth() const { return screen->fill->GetRectTransform()->Size().x; }
    std::string Text() const { return screen->percentText->GetText(); }
    // Frames of 0.25 s of game time up to the given total.
    void RunTo(float seconds) {
        // The target is a total on the screen's timer, not a time to add: from 10.25, RunTo(14.5f)
        // runs 17 frames. The slack keeps a sum that ends just under the target from costing one
        // more frame.
        while (screen->timer < seconds - 1e-4f)
            w.Frame(0.25);
    }

    testing::ScreensWorld w;
    LoadingScreen* screen = nullptr;
    std::shared_ptr<eng::SceneLoadOperation> load =
        std::make_shared<eng::SceneLoadOperation>(LoadingScreen::kNextScene);
};

TEST_F(LoadingScreenTest, TheBarAndThePercentageFollowTheLoad) {
    struct Case {
        float progress;
        float width;
        const char* text;
    };
    // The bar grows in a straight line from 76.86, its width at no progress, to 634.32. At 0.374
    // that is 76.86 + 0.374 * 557.46, about 285.35.
    const Case cases[] = {
        {0, 76.86f, "0%"},
        {0.374f, 76.86f + 0.374f * (634.32f - 76.86f), "37%"},
        {0.9f, 76.86f + 0.9f * (634.32f - 76.86f), "90%"},
        {1, 634.32f, "100%"},
    };
    for (const Case& c : cases) {
        load->SetProgress(c.progress);
        w.Frame();
        EXPECT_NEAR(FillWidth(), c.width, kWidthTolerance) << c.progress;
        EXPECT_EQ(Text(), c.text) << c.progress;
    }
}

TEST_F(LoadingScreenTest, ALoadThatStallsAsksForTheNetworkAndCountsDown) {
    const std::string network = LoadingScreen::kNetworkText;
    // The timer runs on while the load is below half way, so the countdown joins at its current
    // value and does not begin afresh.
    load->SetProgress(0.4f);
    RunTo(10);
    EXPECT_EQ(Text(), "40%") << "below half way: only the percentage";

    load->SetProgress(0.6f);
    w.Frame(0.25);  // 10.25 s
    // 15 - 10.25 leaves 4.75, rounded up to 5. At 14.5 s the remaining 0.5 shows as 1, and at 20 s
    // the negative rest is held at 0.
    EXPECT_EQ(Text(), network + "5s");
    RunTo(14.5f);
    EXPECT_EQ(Text(), network + "1s");
    RunTo(20);
    EXPECT_EQ(Text(), network + "0s") << "stops at 0, nothing else happens";
}

TEST_F(LoadingScreenTest, TheNetworkTextWaitsForFiveSecondsAndHalfTheLoad) {
    const std::string network = LoadingScreen::kNetworkText;
    load->SetProgress(0.6f);
    // Exactly five seconds still shows the percentage; the timer has to be past five.
    RunTo(5);
    EXPECT_EQ(Text(), "60%");
    w.Frame(0.25);
    EXPECT_EQ(Text(), network + "10s") << "5.25 s: 15 - 5.25 rounded up";
    // The network text is not latched: at 5.5 s, a progress back at one half brings the percentage
    // back.
    load->SetProgress(0.5f);
    w.Frame(0.25);
    EXPECT_EQ(Text(), "50%") << "exactly half is not past half";
}

TEST(LoadingScreenScenes, TheScreenLoadsMainAndGivesWayToIt) {
    testing::ScreensWorld w;
    bool mainBuilt = false;
    w.world.RegisterScene("First", {[](eng::World& world) {
                                        world.Instantiate(*eng::Resources::Load<eng::Template>(
                                            LoadingScreen::kTemplateName));
                                    },
                                    {}});
    w.world.RegisterScene("Main", {[&](eng::World&) { mainBuilt = true; }, {}});
    w.world.LoadScene("First");
    // A Ref and not a plain pointer, since the scene change destroys the screen and the last check
    // asks whether it is gone.
    eng::Ref<LoadingScreen> screen = w.world.FindObjectOfType<LoadingScreen>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(mainBuilt);
    w.Frame();  // asks for "Main", which has nothing to preload: it comes at the frame's end
    EXPECT_TRUE(mainBuilt);
    EXPECT_EQ(w.world.ActiveScene().Name(), "Main");
    EXPECT_FALSE(screen) << "the first scene went";
}

TEST(SceneLoadingTest, PanelsGoOnWithStartAndOff02SecondsAfterEnd) {
    // Fixes the shared random sequence, so whatever draws from it repeats from run to run.
    RandomUtil::SharedRandom().seed(3);
    testing::ScreensWorld w;
    SceneLoading* overlay = SceneLoading::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(SceneLoading::Instance(), overlay);
    w.RunFor(0.25);
    EXPECT_FALSE(overlay->bg->ActiveSelf()) << "built hidden";
    EXPECT_FALSE(overlay->content->ActiveSelf());

    overlay->StartLoading();
    EXPECT_EQ(overlay->percent, 0);
    EXPECT_EQ(overlay->loadingText->GetText(), "0%");
    EXPECT_TRUE(overlay->bg->ActiveSelf());
    EXPECT_TRUE(overlay->content->ActiveSelf());
    // However long the load takes, the count waits at 99; only EndLoading brings 100.
    w.Frames(600);
    EXPECT_EQ(overlay->percent, 99);
    EXPECT_EQ(overlay->loadingText->GetText(), "99%");

    overlay->EndLoading();
    w.Frame();
    EXPECT_EQ(overlay->loadingText->GetText(), "100%");
    w.RunFor(0.15);
    EXPECT_TRUE(overlay->bg->ActiveSelf());
    overlay->StartLoading();  // again, before the hide lands: the panels stay
    // 0.45 s after the first EndLoading, well past its 0.2 s delay, so panels still up show that
    // the restart called off the pending hide.
    w.RunFor(0.3);
    EXPECT_TRUE(overlay->bg->ActiveSelf());
    overlay->EndLoading();
    w.RunFor(0.25);
    EXPECT_FALSE(overlay->bg->ActiveSelf());
    EXPECT_FALSE(overlay->content->ActiveSelf());
}

TEST(SceneLoadingTest, ALaterOverlayIsNeitherAdoptedNorRemoved) {
    testing::ScreensWorld w;
    SceneLoading* first = SceneLoading::Instance();
    eng::Ref<eng::SceneObject> later =
        w.world.Instantiate(*eng::TemplateLibrary::Find(SceneLoading::kTemplateName));
    // Gives the second overlay time to start, and a removal put off to a frame's end time to land,
    // before both are checked.
    w.Frames(2);
    EXPECT_TRUE(later);
    EXPECT_EQ(SceneLoading::Instance(), first);
}

}  // namespace
}  // namespace br
