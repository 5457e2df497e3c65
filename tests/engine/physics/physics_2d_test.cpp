/*
 * Drives colliders through a real world and checks point tests, trigger events and presses. Add
 * builds an object with a Recorder beside its collider, and the tests of events then call Step,
 * which is when the physics reports. Recorders append to one shared list of strings that the tests
 * compare whole, so the order of events is checked along with their content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace eng {
namespace {

// Lives outside the fixture so that recorders can write to it without a pointer back, and
// therefore outlasts each test. A test with several stages clears it between them, or earlier
// events would still be in the comparison.
std::vector<std::string> gEvents;

// Records the trigger events and presses its object receives.
class Recorder : public Cloneable<Recorder> {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        gEvents.push_back(Name() + " enter " + other.Name());
    }
    void OnTriggerExit2D(Collider2D& other) override {
        gEvents.push_back(Name() + " exit " + other.Name());
    }
    // Any message but the press is answered with false and leaves the list as it was.
    bool HandleMessage(std::string_view message, std::string_view argument) override {
        if (message != Physics2D::kPressMessage) return false;
        gEvents.push_back(Name() + " pressed by " + std::string(argument));
        return true;
    }
};

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override { gEvents.clear(); }

    template <class C>
    C* Add(const char* name, Vec3 position, bool trigger = false) {
        SceneObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(position);
        o->AddComponent<Recorder>();
        C* c = o->AddComponent<C>();
        c->isTrigger = trigger;
        return c;
    }
    void Step() { world.Step(1.0 / 60); }

    World world;
    // Built from a reference to world, so it must be declared after it; members go in reverse
    // order, which ends the physics before its world.
    Physics2D physics{world};
};

TEST_F(Physics2DTest, PointTestsFollowOffsetRotationAndScale) {
    auto* box = Add<BoxCollider2D>("box", {1, 1, 0});
    box->size = {2, 0.5f};
    box->offset = {0.5f, 0};
    // The box spans x 0.5 to 2.5 and y 0.75 to 1.25. Without the offset it would end at x = 2 and
    // miss this point.
    EXPECT_TRUE(box->OverlapPoint({2.4f, 1.2f}));
    EXPECT_FALSE(box->OverlapPoint({-0.1f, 1}));
    box->Owner().GetTransform().SetLocalRotation(90);  // the offset turns too: now (0, 0.5)
    // Now centred on (1, 1.5) and standing upright: x 0.75 to 1.25, y 0.5 to 2.5.
    EXPECT_TRUE(box->OverlapPoint({1.1f, 2.4f}));
    EXPECT_FALSE(box->OverlapPoint({2.4f, 1.2f}));

    auto* circle = Add<CircleCollider2D>("circle", {-3, 0, 0});
    circle->Owner().GetTransform().SetLocalScale({2, 0.5f, 1});  // radius 0.5 x 2
    // With radius 1, a point 0.99 from the centre is in and one at 1.01 is out.
    EXPECT_TRUE(circle->OverlapPoint({-3.99f, 0}));
    EXPECT_FALSE(circle->OverlapPoint({-3, 1.01f}));

    auto* flat = Add<BoxCollider2D>("flat line", {0, -5, 0});
    // A box without height still holds the points exactly on its line, so its edges count as
    // inside.
    flat->size = {4, 0};
    EXPECT_TRUE(flat->OverlapPoint({1, -5}));
    EXPECT_FALSE(flat->OverlapPoint({1, -4.99f}));
}

TEST_F(Physics2DTest, OverlapPointPutsTheTopMostFirst) {
    auto* low = Add<BoxCollider2D>("low", {});
    auto* high = Add<BoxCollider2D>("high", {});
    auto* bare = Add<BoxCollider2D>("bare", {});  // no sprite: layer 0, order 0
    low->Owner().AddComponent<SpriteRenderer>()->SetSortingOrder(1);
    high->Owner().AddComponent<SpriteRenderer>()->SetSortingOrder(5);
    Add<BoxCollider2D>("away", {5, 5, 0});

    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), high);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.1f}),
              (std::vector<Collider2D*>{high, low, bare}));
    // No step runs in this test: a query sees a disabled collider or a new sorting order at once.
    high->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), low);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
}

TEST_F(Physics2DTest, TriggerEnterAndExitInOrderAsANoteFallsThroughTwoLines) {
    auto* top = Add<BoxCollider2D>("top", {0, 2, 0}, true);
    auto* line = Add<BoxCollider2D>("line", {0, 0, 0}, true);
    // Half the line's height, 0.1, plus the note's radius, 0.3, means they touch while their
    // centres are less than 0.4 apart.
    top->size = line->size = {10, 0.2f};
    auto* note = Add<CircleCollider2D>("note", {0, 4, 0});
    note->radius = 0.3f;
    SceneObject& n = note->Owner();

    Step();
    EXPECT_TRUE(gEvents.empty());
    // At 2.2 the note is 0.2 from top and enters; at 1.0 it is 1 from both lines and leaves; at
    // 0.1 it enters line. At 0.05 it is still inside, which must add no second enter, and at -1.0
    // it leaves.
    for (float y : {2.2f, 1.0f, 0.1f, 0.05f, -1.0f}) {
        n.GetTransform().SetPosition({0, y, 0});
        Step();
    }
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"top enter note", "note enter top", "top exit note",
                                        "note exit top", "line enter note", "note enter line",
                                        "line exit note", "note exit line"}));
}

TEST_F(Physics2DTest, DeactivatingEndsThePairForTheOtherSideOnly) {
    Add<BoxCollider2D>("line", {}, true);
    auto* note = Add<CircleCollider2D>("note", {});
    Step();
    ASSERT_EQ(gEvents, (std::vector<std::string>{"line enter note", "note enter line"}));
    gEvents.clear();
    note->Owner().SetActive(false);  // a pooled note
    Step();
    // The inactive note hears nothing of its own exit.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"line exit note"}));
    gEvents.clear();
    // The pair was dropped on deactivation, so coming back counts as a fresh enter for both sides.
    note->Owner().SetActive(true);
    Step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"line enter note", "note enter line"}));
    gEvents.clear();
    // Destroying differs from deactivating: here even the line gets no exit.
    world.DestroyImmediate(&note->Owner());
    Step();
    EXPECT_TRUE(gEvents.empty());
}

TEST_F(Physics2DTest, NoEventsWithoutATriggerOrWithinOneObject) {
    Add<BoxCollider2D>("solid a", {});
    Add<BoxCollider2D>("solid b", {});
    // A trigger overlapping a second collider on its own object, placed at x = 10 to keep clear of
    // the two solids.
    auto* self = Add<BoxCollider2D>("self", {10, 0, 0}, true);
    self->Owner().AddComponent<CircleCollider2D>();
    Step();
    EXPECT_TRUE(gEvents.empty());
}

TEST_F(Physics2DTest, APressSendsItsMessageToTheTopMostColliderOnly) {
    Camera::SetScreenSize({200, 400});
    SceneObject* cam = world.CreateObject("camera");
    cam->SetTag(Camera::kMainCameraTag);
    cam->AddComponent<Camera>()->orthographicSize = 2;  // 100 pixels a unit
    Input input;
    input.Attach(world, nullptr);

    auto* under = Add<BoxCollider2D>("under", {});
    auto* tile = Add<BoxCollider2D>("tile", {});
    under->Owner().AddComponent<SpriteRenderer>()->SetSortingOrder(0);
    tile->Owner().AddComponent<SpriteRenderer>()->SetSortingOrder(3);
    Step();

    // The screen centre (100, 200) is the world origin and screen y grows downwards, so 10 pixels
    // right and 10 up give (0.1, 0.1), over both boxes.
    input.InjectTouch(Input::kMouseTouchId, TouchPhase::Began, {110, 190});  // world (0.1, 0.1)
    Step();
    input.InjectTouch(Input::kMouseTouchId, TouchPhase::Ended, {110, 190});
    // Only the first position lies over the tile; the others are in the screen's corner.
    input.SetLaneTapPositions({Vec2{100, 200}, Vec2{0, 0}, Vec2{0, 0}, Vec2{0, 0}});
    input.InjectKey(Key::D, true);  // a lane touch over the tile is not a press
    input.InjectTouch(2, TouchPhase::Began, {190, 10});  // a finger on nothing
    Step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"tile pressed by 0"}));
}

}  // namespace
}  // namespace eng
