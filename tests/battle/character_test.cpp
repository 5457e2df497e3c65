/*
 * Drives a Character through its calls and reads the result back from the animator's triggers and
 * floats, the renderer's colour and the object's positions. CharacterTest uses the small inline
 * controller, which has no transitions, so a set trigger stays visible until ClearTriggers or the
 * character itself resets it. CharacterArtTest loads a controller from the assets and steps the
 * world, so there the name of the current state is what counts. The last test puts a
 * keyboard-driven TestCharacterController in front of the CharacterTest fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art_scope.hpp"
#include "battle/character.hpp"
#include "battle/test_character_controller.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/anim/atlas_frame_provider.hpp"
#include "engine/anim/sprite_frame_provider.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/image_loaders.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/game_config.hpp"

namespace br {
namespace {

// Lane triggers 0 to 3, plus Sing7 alone of the second set; the idle clip lasts 1 s.
constexpr const char* kController = R"({
  "parameters": [
    {"name": "Idle", "type": "trigger"},
    {"name": "IdleSpeed", "type": "float", "default": 1},
    {"name": "SingLongSpeed0", "type": "float", "default": 1},
    {"name": "Sing0", "type": "trigger"}, {"name": "Sing1", "type": "trigger"},
    {"name": "Sing2", "type": "trigger"}, {"name": "Sing3", "type": "trigger"},
    {"name": "Sing7", "type": "trigger"},
    {"name": "SingLongStart0", "type": "trigger"}, {"name": "SingLongStart1", "type": "trigger"},
    {"name": "SingLongEnd0", "type": "trigger"}, {"name": "SingLongEnd1", "type": "trigger"},
    {"name": "MissNote0", "type": "trigger"}, {"name": "MissNote1", "type": "trigger"}
  ],
  "clips": [
    {"name": "idle", "atlas": "none", "frameRate": 4, "frames": ["a", "b", "c", "d"]},
    {"name": "hold", "atlas": "none", "frameRate": 8, "loop": true, "frames": ["a", "b"]}
  ],
  "layers": [{"name": "Base", "defaultState": "idle",
              "states": [{"name": "idle", "clip": "idle", "speedParameter": "IdleSpeed"}]}]
})";

// Holds every trigger that kController declares. One that is added there but not here would be set
// without any test noticing, and the expected lists have to follow this order because they are
// compared element by element.
const std::vector<std::string> kTriggers{
    "Idle",           "Sing0",          "Sing1",        "Sing2",        "Sing3",     "Sing7",
    "SingLongStart0", "SingLongStart1", "SingLongEnd0", "SingLongEnd1", "MissNote0", "MissNote1"};

class CharacterTest : public ::testing::Test {
protected:
    CharacterTest() {
        controller = eng::AnimatorController::Parse(kController, "test", nullptr);
        // The colour is set before Character is added, because Character takes its baseColor from
        // the renderer at creation.
        object->AddComponent<eng::SpriteRenderer>()->SetColor({0.9f, 0.8f, 0.7f, 1.0f});
        animator = object->AddComponent<eng::Animator>(controller);
        character = object->AddComponent<Character>();
        character->animator = animator;
        character->idleClip = Character::Clip(controller, controller->FindClip("idle"));
        // The position in singLongClip matches the number in the speed parameter, so this clip
        // belongs to SingLongSpeed0. Its two frames at 8 a second last 0.25 s.
        character->singLongClip = {Character::Clip(controller, controller->FindClip("hold"))};
    }
    // The triggers that are set, in the order of kTriggers.
    std::vector<std::string> SetTriggers() const {
        std::vector<std::string> set;
        for (const std::string& t : kTriggers)
            if (animator->GetBool(t)) set.push_back(t);
        return set;
    }
    // Needed between steps that share one character, as older triggers would mix with those of the
    // next step.
    void ClearTriggers() {
        for (const std::string& t : kTriggers)
            animator->ResetTrigger(t);
    }
    eng::Color Tint() const { return character->spriteRenderer->GetColor(); }

    std::shared_ptr<eng::AnimatorController> controller;
    eng::World world;
    // The initialiser calls world, so world has to stay declared above it.
    eng::SceneObject* object = world.CreateObject("character");
    eng::Animator* animator = nullptr;
    Character* character = nullptr;
};

// Swapping exchanges the outer lanes of a set, 0 with 3 and 4 with 7, and leaves the inner ones
// alone. For sings and holds an index without a trigger drops to its lane, so 5 becomes 1, and the
// swap is then applied to that lane. Misses have the swap but not the fallback.
TEST_F(CharacterTest, EachCallSetsTheTriggerOfItsIndexMirroredWhenSwappedWithTheLaneFallback) {
    enum class Call { Sing, Start, End, Miss };
    struct Case {
        Call call;
        int index;
        bool swapped;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {Call::Sing, 0, false, {"Sing0"}},
        {Call::Sing, 0, true, {"Sing3"}},
        {Call::Sing, 4, true, {"Sing7"}},   // swapped 4 is 7, which exists
        {Call::Sing, 7, true, {"Sing0"}},   // swapped 7 is 4: missing, so 3, mirrored to 0
        {Call::Sing, 5, false, {"Sing1"}},  // no Sing5: the lane animation 1
        {Call::Sing, 2, true, {"Sing2"}},
        {Call::Start, 4, false, {"SingLongStart0"}},
        {Call::End, 5, false, {"SingLongEnd1"}},
        {Call::Miss, 1, false, {"MissNote1"}},
        {Call::Miss, 5, false, {}},  // no fallback for misses
        {Call::Miss, 3, true, {"MissNote0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.call) << " " << c.index << " " << c.swapped);
        ClearTriggers();
        character->isSwapCharacter = c.swapped;
        switch (c.call) {
            case Call::Sing:
                character->Sing(c.index);
                break;
            case Call::Start:
                character->SingLongStart(c.index);
                break;
            case Call::End:
                character->SingLongEnd(c.index);
                break;
            case Call::Miss:
                character->MissNote(c.index);
                break;
        }
        EXPECT_EQ(SetTriggers(), c.expected);
    }
}

TEST_F(CharacterTest, AMissTintsUntilTheNextSingStartOrIdleAndAnEndKeepsTheTint) {
    const eng::Color base{0.9f, 0.8f, 0.7f, 1.0f};
    EXPECT_EQ(character->baseColor, base) << "the renderer's colour at creation";
    character->MissNote(5);
    EXPECT_EQ(Tint(), character->colorChangeWhenMiss) << "a miss without a trigger still tints";
    character->SingLongEnd(0);
    EXPECT_EQ(Tint(), character->colorChangeWhenMiss);
    character->Sing(0);
    EXPECT_EQ(Tint(), base);
    // The tint has to be put back before each way of clearing it, or the check would pass on the
    // colour that the previous call restored.
    character->MissNote(0);
    character->SingLongStart(0);
    EXPECT_EQ(Tint(), base);
    character->MissNote(0);
    character->Idle(120);
    EXPECT_EQ(Tint(), base);
}

TEST_F(CharacterTest, AHoldStartOrEndFirstClearsEveryPendingHoldTrigger) {
    // The pending end belongs to index 1 and the start to index 0, so clearing just the same index
    // would leave SingLongEnd1 in the list.
    character->SingLongEnd(1);
    character->SingLongStart(0);
    EXPECT_EQ(SetTriggers(), std::vector<std::string>{"SingLongStart0"});
    character->SingLongEnd(0);
    EXPECT_EQ(SetTriggers(), std::vector<std::string>{"SingLongEnd0"});
}

TEST_F(CharacterTest, IdleStretchesTheIdleAndHoldLoopsToTheTempoOncePerTempo) {
    character->Idle(120);
    EXPECT_EQ(SetTriggers(), std::vector<std::string>{"Idle"});
    // A 1 s idle clip at 120 beats a minute plays twice a second; the 0.25 s hold once a beat.
    EXPECT_NEAR(animator->GetFloat("IdleSpeed"), 2.0f, 1e-5f);
    EXPECT_NEAR(character->idleSpeed, 2.0f, 1e-5f);
    EXPECT_NEAR(animator->GetFloat("SingLongSpeed0"), 0.5f, 1e-5f);
    EXPECT_EQ(character->bpm, 120.0f);
    // 7 is a marker that the tempo would not give. If Tick worked the speed out again, it would be
    // overwritten with 2.
    animator->SetFloat("IdleSpeed", 7.0f);
    character->Tick(120);
    EXPECT_EQ(animator->GetFloat("IdleSpeed"), 7.0f) << "the same tempo changes nothing";
    character->idleSpeedScale = 2.0f;
    // A new tempo makes the speed be worked out again: a 1 s clip * 60 / 60 beats a second * the
    // scale of 2 gives 2.
    character->Tick(60);
    EXPECT_NEAR(animator->GetFloat("IdleSpeed"), 2.0f, 1e-5f);
}

TEST_F(CharacterTest, PositionsComeFromTheFootAndTheSpriteBounds) {
    character->footTranform = world.CreateObject("foot", object);
    character->footTranform->GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    // SetPosition places the foot, not the object. The foot hangs 1 below, so the object ends up
    // at y = 2 + 1 = 3.
    character->SetPosition({3.0f, 2.0f, 0.0f});
    EXPECT_NEAR(character->GetFootPosition().x, 3.0f, 1e-5f);
    EXPECT_NEAR(character->GetFootPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(object->GetTransform().Position().y, 3.0f, 1e-5f);
    // No focus object is set here, and the getters answer with null and a scale of 1.
    EXPECT_EQ(character->GetFocusTransform(), nullptr);
    EXPECT_EQ(character->GetFocusScale().x, 1.0f);
    character->offsetShowCam = 2.0f;
    EXPECT_NEAR(character->GetLeftPosition().x, character->GetCenterPosition().x - 2.0f, 1e-5f);
    EXPECT_NEAR(character->GetRightPosition().x, character->GetCenterPosition().x + 2.0f, 1e-5f);
    character->SetSortingOrder(12);
    EXPECT_EQ(character->GetSortingOrder(), 12);
    EXPECT_EQ(character->spriteRenderer->SortingOrder(), 12);
}

TEST(CharacterCreation, HiddenCharactersAreNotDrawnButStillSing) {
    const int previous = GameConfig::isShowCharacter;
    // The switch has to be off before the Character is added, as the renderer is already disabled
    // right after creation. It is a global shared with other tests; the checks below use EXPECT,
    // which carries on after a failure, so the restoring line at the end is still reached.
    GameConfig::isShowCharacter = 0;
    eng::World world;
    auto controller = eng::AnimatorController::Parse(kController, "test", nullptr);
    eng::SceneObject* object = world.CreateObject("character");
    eng::SceneObject* drawing = world.CreateObject("sprite", object);
    auto* renderer = drawing->AddComponent<eng::SpriteRenderer>();
    auto* animator = object->AddComponent<eng::Animator>(controller);
    auto* character = object->AddComponent<Character>();
    character->animator = animator;
    EXPECT_EQ(character->spriteRenderer.Get(), renderer) << "found among the children";
    EXPECT_FALSE(renderer->Enabled());
    // No world step is needed here: the trigger is set during the call, and with no transitions
    // nothing takes it away.
    character->Sing(1);
    EXPECT_TRUE(animator->GetBool("Sing1"));
    GameConfig::isShowCharacter = previous;
}

// The art set's controller: sing, hold and miss per lane, and back to idle on the beat.
class CharacterArtTest : public ::testing::Test {
protected:
    // This is done in SetUp and not in a constructor because ASSERT needs a function that returns
    // void. When it fails, the test body is skipped.
    void SetUp() override {
        controller = eng::AnimatorController::LoadFile(std::string(BR_SOURCE_ASSETS_DIR) +
                                                       "/chars/rico/rico.controller.json");
        ASSERT_TRUE(controller);
        object->AddComponent<eng::SpriteRenderer>();
        animator = object->AddComponent<eng::Animator>(controller);
        character = object->AddComponent<Character>();
        character->animator = animator;
        character->idleClip = Character::Clip(controller, controller->FindClip("idle"));
    }
    std::string State() const { return animator->GetCurrentStateInfo().name; }
    // Triggers turn into states when the world steps, and one 60 Hz frame is enough for the
    // transitions tested here.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(1.0 / 60.0);
    }

    // Declared first, so it is constructed before the controller and the world and destroyed after
    // them.
    test::ArtScope art;
    std::shared_ptr<eng::AnimatorController> controller;
    eng::World world;
    eng::SceneObject* object = world.CreateObject("rico");
    eng::Animator* animator = nullptr;
    Character* character = nullptr;
};

TEST_F(CharacterArtTest, SingsHoldsAndMissesPerLaneAndReturnsToIdleOnTheBeat) {
    const char* lanes[] = {"LEFT", "DOWN", "UP", "RIGHT"};
    for (int lane = 0; lane < 4; ++lane) {
        SCOPED_TRACE(lanes[lane]);
        character->Sing(lane + 4);  // the second set falls back to the lane animations
        Frames(1);
        EXPECT_EQ(State(), std::string("sing") + lanes[lane]);
        character->Idle(132);
        Frames(1);
        EXPECT_EQ(State(), "idle");

        character->SingLongStart(lane);
        Frames(1);
        EXPECT_EQ(State(), std::string("hold") + lanes[lane]);
        character->Idle(132);
        // 30 frames are 0.5 s, longer than the 0.45 s of a beat at 132, and the hold has to
        // outlast them. SingLongEnd then leads back to idle within one frame.
        Frames(30);
        EXPECT_EQ(State(), std::string("hold") + lanes[lane]) << "the beat does not cut a hold";
        character->SingLongEnd(lane);
        Frames(1);
        EXPECT_EQ(State(), "idle");

        character->MissNote(lane);
        Frames(1);
        EXPECT_EQ(State(), std::string("miss") + lanes[lane]);
        // The tint has to survive a frame of animation next to the miss state, and Idle below ends
        // both.
        EXPECT_EQ(character->spriteRenderer->GetColor(), character->colorChangeWhenMiss);
        character->Idle(132);
        Frames(1);
        EXPECT_EQ(State(), "idle");
        EXPECT_EQ(character->spriteRenderer->GetColor(), character->baseColor);
    }
    EXPECT_TRUE(character->spriteRenderer->GetSprite()) << "the clips found their frames";
}

TEST_F(CharacterArtTest, ASwappedCharacterSingsTheMirroredLane) {
    character->isSwapCharacter = true;
    // Lane 0 is mirrored to 3, so RIGHT plays. Lane 1 is an inner lane and stays DOWN; it is also
    // entered straight from the other sing pose, without an idle between.
    character->Sing(0);
    Frames(1);
    EXPECT_EQ(State(), "singRIGHT");
    character->Sing(1);
    Frames(1);
    EXPECT_EQ(State(), "singDOWN");
}

}  // namespace
}  // namespace br

namespace br {
namespace {

// The character-test tool drives the scene's character from the keys, in each of its modes.
TEST_F(CharacterTest, TheTestToolPlaysTheCharacterFromTheKeysInEachMode) {
    eng::Input input;
    input.Attach(world, nullptr);
    auto* tool = world.CreateObject("tool")->AddComponent<TestCharacterController>();
    // Each key change gets a world step of its own, so a press and its release reach the tool as
    // two separate events.
    const auto press = [&](eng::Key key, bool down) {
        input.InjectKey(key, down);
        world.Step(1.0 / 60.0);
    };
    // The tool is never handed a character. By the end of this first step it has found the one in
    // the scene, and every case below depends on that.
    world.Step(1.0 / 60.0);
    ASSERT_EQ(tool->character.Get(), character);

    struct Case {
        eng::Key mode;
        eng::Key lane;
        std::vector<std::string> onPress;
        std::vector<std::string> onRelease;
    };
    // Digit0 selects holds, Digit1 sings and Digit2 misses. Left plays lane 0 and Down lane 1.
    const std::vector<Case> cases = {
        {eng::Key::Digit0, eng::Key::Left, {"SingLongStart0"}, {"SingLongEnd0"}},
        {eng::Key::Digit1, eng::Key::Down, {"Sing1"}, {}},  // sing mode ends no long pose
        {eng::Key::Digit2, eng::Key::Down, {"MissNote1"}, {}},
    };
    for (const Case& c : cases) {
        // The mode is chosen first and the triggers are cleared after it, so the comparison sees
        // just what the lane key did.
        press(c.mode, true);
        press(c.mode, false);
        ClearTriggers();
        press(c.lane, true);
        EXPECT_EQ(SetTriggers(), c.onPress) << static_cast<int>(c.mode);
        ClearTriggers();
        press(c.lane, false);
        EXPECT_EQ(SetTriggers(), c.onRelease) << static_cast<int>(c.mode);
    }
    // The input is local while the world belongs to the fixture and outlives it, so the link is
    // cut before the input goes out of scope.
    input.Detach();
}

}  // namespace
}  // namespace br
