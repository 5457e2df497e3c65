/*
 * Runs the screen motions frame by frame: entrances that hide an object and bring it back, endless
 * turning, swinging and shaking, and flip-book images. MotionTest supplies the world and the tween
 * manager, and its Seconds method turns a duration into fixed steps, so results don't depend on
 * real time. Settings are made before the object is activated or the world first stepped, because
 * the components act on them from then on. Checks read the transform, rectangle or sprite
 * afterwards, with tolerances where a frame more or less matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "foundation/random_util.hpp"
#include "screens/image_animate.hpp"
#include "screens/moving_loop.hpp"
#include "screens/moving_lop_ui.hpp"
#include "screens/rotation_loop.hpp"
#include "screens/shake_random.hpp"
#include "screens/show_animation.hpp"
#include "screens/show_animation_tranform.hpp"

namespace br {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class MotionTest : public ::testing::Test {
protected:
    void Seconds(double s) {
        // Rounds to the nearest frame: 0.25 s divided by the frame time should be 15, and plain
        // truncation would lose a frame if the quotient came out a hair below it.
        for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i)
            world.Step(kFrame);
    }
    eng::World world;
    // Made from the world and declared after it, so the manager is destroyed first and objects may
    // outlive it.
    eng::TweenManager tweens{world};
    eng::SceneObject* object = world.CreateObject("moving");
};

// The resting scale is 0.5 instead of 1, which shows that the hidden scale is relative: ZOOM_IN
// starts at five times the resting scale, 2.5. The moves start 3000 units away on one axis and
// leave the scale alone.
TEST_F(MotionTest, EntranceKindsWaitHiddenAndComeBackOverTheirTime) {
    struct Case {
        ShowAnimType kind;
        eng::Vec3 hiddenPosition;
        float hiddenScale;
    };
    const eng::Vec3 rest{1.0f, 2.0f, 0.0f};
    const std::vector<Case> cases{
        {ShowAnimType::ZOOM_IN, rest, 5.0f * 0.5f},
        {ShowAnimType::ZOOM_OUT, rest, 0.0f},
        {ShowAnimType::MOVE_FROM_BOTTOM, {1.0f, 2.0f - 3000.0f, 0.0f}, 0.5f},
        {ShowAnimType::MOVE_FROM_TOP, {1.0f, 2.0f + 3000.0f, 0.0f}, 0.5f},
        {ShowAnimType::MOVE_FROM_LEFT, {1.0f - 3000.0f, 2.0f, 0.0f}, 0.5f},
        {ShowAnimType::MOVE_FROM_RIGHT, {1.0f + 3000.0f, 2.0f, 0.0f}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        eng::SceneObject* o = world.CreateObject("shown");
        // Inactive while it is set up, so the component wakes only after the resting pose and the
        // kind are in place.
        o->SetActive(false);
        o->GetTransform().SetLocalPosition(rest);
        o->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
        auto* show = o->AddComponent<ShowAnimationTranform>();
        show->showAnimType = c.kind;
        o->SetActive(true);  // wakes: hidden state, then the entrance
        // The second pass shows that the entrance returns to the original pose, and not to the
        // hidden one the object had when it was enabled again.
        for (int pass = 0; pass < 2; ++pass) {
            world.Step(kFrame);
            Seconds(0.25);
            const eng::Transform& t = o->GetTransform();
            // Each kind changes only one of these three values, so their deviations are summed and
            // one check serves them all.
            EXPECT_GT(std::abs(t.LocalPosition().x - rest.x) +
                          std::abs(t.LocalPosition().y - rest.y) +
                          std::abs(t.LocalScale().x - 0.5f),
                      1e-3f)
                << "still on its way half-way through";
            Seconds(0.25);
            EXPECT_NEAR(t.LocalPosition().x, rest.x, 1e-3f);
            EXPECT_NEAR(t.LocalPosition().y, rest.y, 1e-3f);
            EXPECT_NEAR(t.LocalScale().x, 0.5f, 1e-4f);
            o->SetActive(false);
            // Disabling puts the object back into its hidden state, so the next entrance doesn't
            // flash it at rest first.
            world.Step(kFrame);
            EXPECT_NEAR(t.LocalPosition().x, c.hiddenPosition.x, 1e-3f);
            EXPECT_NEAR(t.LocalPosition().y, c.hiddenPosition.y, 1e-3f);
            EXPECT_NEAR(t.LocalScale().x, c.hiddenScale, 1e-4f);
            o->SetActive(true);  // the entrance plays anew
        }
        world.DestroyImmediate(o);
    }
}

// The UI entrance moves the anchored position and waits its delay before it starts.
TEST_F(MotionTest, UiEntrancesWaitHiddenAndComeBackAfterTheirDelay) {
    struct Case {
        ShowAnimType kind;
        eng::Vec2 hiddenPosition;
        float hiddenScale;
    };
    // The rectangle rests off the origin, so a hidden position that was not relative to it would
    // fail the checks.
    const eng::Vec2 rest{40.0f, -60.0f};
    const std::vector<Case> cases{
        {ShowAnimType::ZOOM_IN, rest, 5.0f},
        {ShowAnimType::ZOOM_OUT, rest, 0.0f},
        {ShowAnimType::MOVE_FROM_BOTTOM, {40.0f, -60.0f - 3000.0f}, 1.0f},
        {ShowAnimType::MOVE_FROM_LEFT, {40.0f - 3000.0f, -60.0f}, 1.0f},
        {ShowAnimType::MOVE_FROM_RIGHT, {40.0f + 3000.0f, -60.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        eng::SceneObject* o = world.CreateObject("panel");
        o->SetActive(false);
        auto& rect = eng::ui::RectTransform::Ensure(*o);
        rect.SetAnchoredPosition(rest);
        auto* show = o->AddComponent<ShowAnimation>();
        show->showAnimType = c.kind;
        // The checks fall on either side of this delay: about 0.27 s after activation the panel is
        // still hidden, and 0.6 s later the entrance has to be over.
        show->delayTime = 0.3f;
        o->SetActive(true);
        world.Step(kFrame);
        Seconds(0.25);  // still waiting: hidden
        EXPECT_NEAR(rect.AnchoredPosition().x, c.hiddenPosition.x, 1e-3f);
        EXPECT_NEAR(rect.AnchoredPosition().y, c.hiddenPosition.y, 1e-3f);
        EXPECT_NEAR(o->GetTransform().LocalScale().x, c.hiddenScale, 1e-4f);
        Seconds(0.6);
        EXPECT_NEAR(rect.AnchoredPosition().x, rest.x, 1e-3f);
        EXPECT_NEAR(rect.AnchoredPosition().y, rest.y, 1e-3f);
        EXPECT_NEAR(o->GetTransform().LocalScale().x, 1.0f, 1e-4f);
        o->SetActive(false);
        world.Step(kFrame);
        EXPECT_NEAR(rect.AnchoredPosition().x, c.hiddenPosition.x, 1e-3f);
        EXPECT_NEAR(o->GetTransform().LocalScale().x, c.hiddenScale, 1e-4f);
        world.DestroyImmediate(o);
    }
    // Without a rectangle it does nothing at all.
    object->AddComponent<ShowAnimation>();
    world.Step(kFrame);
    EXPECT_EQ(object->GetTransform().LocalScale().x, 1.0f);
}

// A shake passes through zero again and again, so a single frame proves nothing: one of the first
// 29 frames has to show more than half a degree. Six frames later it must be back at rest.
TEST_F(MotionTest, AShakeEntranceTurnsAndSettlesBack) {
    object->SetActive(false);
    object->AddComponent<ShowAnimationTranform>()->showAnimType = ShowAnimType::SHAKE;
    object->SetActive(true);
    bool turned = false;
    for (int i = 0; i < 29; ++i) {
        world.Step(kFrame);
        turned = turned || std::abs(object->GetTransform().LocalRotation()) > 0.5f;
    }
    EXPECT_TRUE(turned);
    Seconds(0.1);
    EXPECT_NEAR(object->GetTransform().LocalRotation(), 0.0f, 1e-3f);
}

// An entrance on an object on its way out sets no hidden state: the object is not enabled again,
// and when the whole game is taken down the tweens may be gone before the objects.
TEST(EntranceTeardown, AnObjectBeingDestroyedStartsNoTween) {
    eng::World world;
    eng::SceneObject* ui = world.CreateObject("panel");
    eng::ui::RectTransform::Ensure(*ui);
    eng::SceneObject* stage = world.CreateObject("lantern");
    {
        // The inner scope ends the tween manager while both objects still live, which is the order
        // a shutdown can take.
        eng::TweenManager tweens(world);
        ui->AddComponent<ShowAnimation>();
        stage->AddComponent<ShowAnimationTranform>()->showAnimType = ShowAnimType::MOVE_FROM_TOP;
        world.Step(kFrame);
    }
    // Capturing begins only now, so just the messages from the destruction count.
    eng::LogCapture log;
    world.DestroyImmediate(ui);
    world.DestroyImmediate(stage);
    // The message after the check is evaluated only on failure, when there is at least one line
    // for front() to return.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(MotionTest, RotationLoopTurnsOnceEveryLoopLinearlyAndKeepsTurning) {
    object->AddComponent<RotationLoop>()->timePerLoop = 2.0f;
    world.Step(kFrame);  // starts
    Seconds(0.5);
    // At 2 s a turn the object moves 180 degrees a second, or 3 degrees a frame; the tolerance
    // allows for one frame of difference.
    EXPECT_NEAR(object->GetTransform().LocalRotation(), 90.0f, 3.5f);
    Seconds(2.0);
    // The remainder makes the check hold whether the angle keeps growing to 450 or starts again at
    // 0 with each loop.
    const float angle = std::fmod(object->GetTransform().LocalRotation(), 360.0f);
    EXPECT_NEAR(angle, 90.0f, 3.5f) << "the second loop is where the first was";
}

TEST_F(MotionTest, MovingLoopSwingsTheWorldXAroundZeroWithinItsRange) {
    // The starting x of 5 is deliberately outside the swing: the component replaces x with a value
    // around zero and leaves y as it was.
    object->GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
    auto* loop = object->AddComponent<MovingLoop>();
    float low = 10.0f, high = -10.0f;
    // 600 frames are 10 s, and the cosine of twice the time repeats about every 3.14 s, so the
    // object reaches both ends several times.
    for (int i = 0; i < 600; ++i) {
        world.Step(kFrame);
        const eng::Vec3 p = object->GetTransform().Position();
        low = std::min(low, p.x);
        high = std::max(high, p.x);
        EXPECT_NEAR(p.x, 3.0f * std::cos((world.GetTime().time + loop->timeOffset) * 2.0), 1e-4);
        EXPECT_EQ(p.y, 1.0f);
    }
    EXPECT_GE(low, -3.0f);
    EXPECT_LE(high, 3.0f);
    EXPECT_LT(low, -2.9f);
    EXPECT_GT(high, 2.9f);
}

TEST_F(MotionTest, MovingLopUISwingsTheAnchoredXAroundItsAnchorWithinItsRange) {
    auto& rect = eng::ui::RectTransform::Ensure(*object);
    // The 200 set here is not the centre of the swing: the component overwrites the anchored x
    // with a value between -12 and 12, measured from the anchor.
    rect.SetAnchoredPosition({200.0f, 30.0f});
    auto* loop = object->AddComponent<MovingLopUI>();
    loop->range = 12.0f;
    float low = 100.0f, high = -100.0f;
    for (int i = 0; i < 600; ++i) {
        world.Step(kFrame);
        const eng::Vec2 p = rect.AnchoredPosition();
        low = std::min(low, p.x);
        high = std::max(high, p.x);
        EXPECT_NEAR(p.x, 12.0f * std::cos((world.GetTime().time + loop->timeOffset) * 2.0), 1e-3);
        EXPECT_EQ(p.y, 30.0f);
    }
    EXPECT_LT(low, -11.5f);
    EXPECT_GT(high, 11.5f);
    EXPECT_GE(low, -12.0f);
    EXPECT_LE(high, 12.0f);
}

TEST_F(MotionTest, ShakeRandomWaitsTheSameDrawnPauseBeforeEveryShake) {
    RandomUtil::SharedRandom().seed(7);
    auto* shake = object->AddComponent<ShakeRandom>();
    world.Step(kFrame);
    // The pause is drawn when the component starts, so it can be read only after the first step.
    const float pause = shake->startDelay;
    EXPECT_GE(pause, 3.0f);
    EXPECT_LE(pause, 6.0f);
    // Each repetition of pause + 1 s shake: still during the pause, shaken after it.
    const double start = world.GetTime().time;
    const double period = pause + 1.0;
    bool movedInPause[2] = {false, false}, shook[2] = {false, false};
    // Stops just short of two periods, so that repeat is 0 or 1 and stays within the two-element
    // arrays.
    while (world.GetTime().time - start < 2 * period - 0.05) {
        world.Step(kFrame);
        const double t = world.GetTime().time - start;
        const int repeat = static_cast<int>(t / period);
        // The time within the current repetition. With a pause of 4 s a period is 5 s, so t = 9.5
        // gives repeat 1 and 4.5 s, inside the shake.
        const double in = t - repeat * period;
        const bool turned = std::abs(object->GetTransform().LocalRotation()) > 1e-3f;
        // The 0.05 s left out at each edge, three frames, keeps a start that is a frame early or
        // late from counting. One turned frame is enough to set a flag.
        if (in > 0.05 && in < pause - 0.05) movedInPause[repeat] |= turned;
        if (in > pause + 0.05 && in < pause + 0.9) shook[repeat] |= turned;
    }
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_FALSE(movedInPause[repeat]) << repeat;
        EXPECT_TRUE(shook[repeat]) << repeat;
    }
    world.DestroyImmediate(object);
    EXPECT_EQ(tweens.ActiveCount(), 0) << "its tweens die with it";
}

// Four sprites named "0" to "3" let a test read the order of the frames as a string. At 0.1 s
// each, a sprite stays for about six steps.
class ImageAnimateTest : public MotionTest {
protected:
    ImageAnimateTest() {
        renderer = object->AddComponent<eng::SpriteRenderer>();
        animate = object->AddComponent<ImageAnimate>();
        for (int i = 0; i < 4; ++i) {
            auto s = std::make_shared<eng::Sprite>();
            s->name = std::to_string(i);
            animate->spriteList.push_back(s);
        }
        animate->timeChange = 0.1f;
    }
    std::string Shown() const { return renderer->GetSprite() ? renderer->GetSprite()->name : "-"; }
    eng::SpriteRenderer* renderer = nullptr;
    ImageAnimate* animate = nullptr;
};

TEST_F(ImageAnimateTest, OnceShowsEveryFrameThenStopsOnTheLast) {
    animate->isLoop = false;
    std::string seen;
    for (int i = 0; i < 60; ++i) {
        world.Step(kFrame);
        // Adds a name only when it differs from the last one, so a sprite held for several steps
        // counts once. Comparing the last character works because each name is a single character.
        if (seen.empty() || seen.back() != Shown().back()) seen += Shown();
    }
    // The leading dash is the first step, when no sprite has been set yet.
    EXPECT_EQ(seen, "-0123");
    EXPECT_FALSE(animate->isPlaying);
}

TEST_F(ImageAnimateTest, LoopingCyclesAndStopShowsTheLastFrameAtOnce) {
    std::string seen;
    for (int i = 0; i < 60; ++i) {
        world.Step(kFrame);
        if (seen.empty() || seen.back() != Shown().back()) seen += Shown();
    }
    // Only the first eight entries are compared, enough to see the wrap from 3 to 0; how far the
    // second round gets depends on the timing.
    EXPECT_EQ(seen.substr(0, 8), "-0123012");
    animate->Play();
    world.Step(kFrame);
    animate->Stop();
    // Read without another step: Stop itself sets the last sprite, wherever the loop was.
    EXPECT_EQ(Shown(), "3");
    EXPECT_FALSE(animate->isPlaying);
    // An index past the end wraps round: 6 with four sprites is frame 2.
    animate->SetFrame(6);
    EXPECT_EQ(Shown(), "2");
}

// The flip-book plays on a UI image as it does on a sprite renderer.
TEST_F(MotionTest, ImageAnimateFlipsTheFramesOfAUiImage) {
    auto* image = object->AddComponent<eng::ui::Image>();
    auto* animate = object->AddComponent<ImageAnimate>();
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_shared<eng::Sprite>();
        s->name = std::to_string(i);
        animate->spriteList.push_back(s);
    }
    animate->timeChange = 0.1f;
    animate->isLoop = false;
    std::string seen;
    // 40 steps are about 0.67 s, enough for three sprites at 0.1 s each and for the end of the
    // play.
    for (int i = 0; i < 40; ++i) {
        world.Step(kFrame);
        const std::string shown = image->GetSprite() ? image->GetSprite()->name : "-";
        if (seen.empty() || seen.back() != shown.back()) seen += shown;
    }
    EXPECT_EQ(seen, "-012");
    EXPECT_FALSE(animate->isPlaying);
}

}  // namespace
}  // namespace br
