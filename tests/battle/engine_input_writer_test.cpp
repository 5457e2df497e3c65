// The bot's and a script's presses reach the engine's input as a player's keys and fingers do,
// beside the real keyboard.
#include "battle/engine_input_writer.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace br {
namespace {

// The points where the lanes are tapped, lane 0 first. They differ in x alone, so a touch's
// position tells its lane.
const std::array<eng::Vec2, 4> kLanes{eng::Vec2{100, 900}, eng::Vec2{200, 900}, eng::Vec2{300, 900},
                                      eng::Vec2{400, 900}};

// Returns a copy of the touch as it is now. It does not follow later frames, so the tests fetch it
// again after each step.
std::optional<eng::Touch> Touch(const eng::Input& input, int id) {
    return input.GetTouch(id);
}

// The writer is given no input of its own: it is made after the input is attached to the world,
// and what it writes shows up there at the next step.
TEST(EngineInputWriter, LanePressesAreLaneKeysAndFingersAreTouches) {
    eng::World world;
    eng::Input input;
    input.Attach(world, nullptr);
    input.SetLaneTapPositions(kLanes);
    EngineInputWriter writer;

    writer.PressLane(2);
    writer.TouchDown(1, {50, 60});
    EXPECT_TRUE(writer.IsLaneDown(2));
    // Lane touches have ids counted from kLaneTouchBase, which keeps lane 2 apart from the finger
    // with id 1.
    EXPECT_FALSE(input.GetTouch(eng::Input::kLaneTouchBase + 2)) << "not before the next frame";
    world.Step(1.0 / 60.0);
    const auto lane = Touch(input, eng::Input::kLaneTouchBase + 2);
    ASSERT_TRUE(lane);
    EXPECT_EQ(lane->phase, eng::TouchPhase::Began);
    EXPECT_EQ(lane->position, kLanes[2]);
    EXPECT_TRUE(input.GetKey(eng::Key::J)) << "lane 2 is the J key";
    const auto finger = Touch(input, 1);
    ASSERT_TRUE(finger);
    EXPECT_EQ(finger->position, (eng::Vec2{50, 60}));

    writer.TouchMove(1, {70, 60});
    writer.ReleaseLane(2);
    writer.ReleaseLane(2);  // already up: nothing more
    world.Step(1.0 / 60.0);
    EXPECT_EQ(Touch(input, eng::Input::kLaneTouchBase + 2)->phase, eng::TouchPhase::Ended);
    EXPECT_EQ(Touch(input, 1)->position, (eng::Vec2{70, 60}));
    // A touch that ends is still listed for one frame with the phase Ended and is gone in the
    // next, hence the two steps.
    writer.TouchUp(1);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(Touch(input, 1)->phase, eng::TouchPhase::Ended);
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_FALSE(input.GetKey(eng::Key::J));

    // Lanes out of range are ignored.
    writer.PressLane(4);
    writer.PressLane(-1);
    EXPECT_FALSE(writer.IsLaneDown(4));
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(input.Touches().empty());
}

TEST(EngineInputWriter, APlayersKeyAndTheWritersPressOfOneLaneMakeOneTouch) {
    eng::World world;
    eng::Input input;
    input.Attach(world, nullptr);
    input.SetLaneTapPositions(kLanes);
    EngineInputWriter writer;
    input.InjectKey(eng::Key::Left, true);  // the player holds lane 0 by its arrow key
    writer.PressLane(0);
    world.Step(1.0 / 60.0);
    // The key and the press arrive in the same frame from two sources, yet both stand for lane 0
    // and share its one touch id.
    EXPECT_EQ(input.Touches().size(), 1u);
    writer.ReleaseLane(0);
    world.Step(1.0 / 60.0);
    EXPECT_NE(Touch(input, eng::Input::kLaneTouchBase)->phase, eng::TouchPhase::Ended)
        << "the player's key still holds the lane";
}

}  // namespace
}  // namespace br
