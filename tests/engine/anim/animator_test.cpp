/*
 * Drives an animator built from a JSON controller through its states, with time advanced in fixed
 * steps of 0.125 s. Parameters set between steps take effect on a following step, where
 * transitions are tested, and the outcome is read from the state info, the names written to the
 * sprite target and the messages the listener heard. The later tests leave the stepping out and
 * check the parser alone: what it refuses, what it tolerates, and how a controller is loaded from
 * disk through the resource roots.
 */
#include "engine/anim/animator.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "anim_fixture.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace anim_test {
namespace {

// idle: 4 frames at 4 fps, looping (1 s), speed times "IdleSpeed"; an event on its frame 2.
// sing: 2 frames at 4 fps, once (0.5 s), entered from any state on "Sing0", back to idle at its
// end. hold: entered from idle on "Hold" past 0.5 of an idle loop. miss: while "Missed" is true.
constexpr const char* kController = R"({
  "parameters": [
    {"name": "Sing0", "type": "trigger"},
    {"name": "Hold", "type": "trigger"},
    {"name": "Missed", "type": "bool"},
    {"name": "Combo", "type": "int", "default": 2},
    {"name": "IdleSpeed", "type": "float", "default": 1}
  ],
  "clips": [
    {"name": "idle", "atlas": "chars/hero", "frameRate": 4, "loop": true,
     "frames": ["idle0", "idle1", "idle2", "idle3"],
     "events": [{"frame": 2, "function": "Step", "argument": "left"}]},
    {"name": "sing", "atlas": "chars/hero", "frameRate": 4, "frames": ["sing0", "sing1"]},
    {"name": "hold", "atlas": "chars/hero", "frameRate": 4, "frames": ["hold0"]},
    {"name": "miss", "atlas": "chars/hero", "frameRate": 4, "frames": ["miss0"]}
  ],
  "layers": [{
    "name": "Base",
    "defaultState": "idle",
    "states": [
      {"name": "idle", "clip": "idle", "speedParameter": "IdleSpeed",
       "transitions": [
         {"to": "hold", "hasExitTime": true, "exitTime": 0.5,
          "conditions": [{"parameter": "Hold"}]},
         {"to": "miss", "conditions": [{"parameter": "Missed", "mode": "if"},
                                        {"parameter": "Combo", "mode": "less", "threshold": 1}]}
       ]},
      {"name": "sing", "clip": "sing",
       "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1}]},
      {"name": "hold", "clip": "hold", "speed": 2},
      {"name": "miss", "clip": "miss",
       "transitions": [{"to": "idle", "conditions": [{"parameter": "Missed", "mode": "ifNot"}]}]}
    ],
    "anyStateTransitions": [{"to": "sing", "conditions": [{"parameter": "Sing0"}]}]
  }]
})";

// Stands in for a component that handles an animation event. Returning false for other names marks
// the message as not handled here, and the argument is copied into a string because the view need
// not outlive the call.
struct StepListener : eng::Component {
    bool HandleMessage(std::string_view name, std::string_view argument) override {
        if (name != "Step") return false;
        heard.emplace_back(argument);
        return true;
    }
    std::vector<std::string> heard;
};

class AnimatorTest : public AnimTest {
protected:
    void SetUp() override {
        // The frame sprites are looked up during parsing through the provider passed here, so
        // names starting with "missing" would come back empty.
        controller = eng::AnimatorController::Parse(kController, "hero", &frames);
        ASSERT_TRUE(controller);
        animator = object->AddComponent<eng::Animator>(controller);
        listener = object->AddComponent<StepListener>();
    }
    std::string State() const { return animator->GetCurrentStateInfo().name; }

    std::shared_ptr<eng::AnimatorController> controller;
    eng::Animator* animator = nullptr;
    StepListener* listener = nullptr;
};

TEST_F(AnimatorTest, LoopsItsDefaultStateAndWritesFramesToTheSpriteTarget) {
    Frames(1);
    EXPECT_EQ(target->Current(), "idle0");
    Frames(5);  // 0.75 s
    EXPECT_EQ(target->Current(), "idle3");
    // The time runs on past the loop: 8 steps of 0.125 s make 1.0 s, which gives a normalised time
    // of 1.0 and not 0, while the picture is back on frame 0.
    Frames(2);  // 1.0 s: the second loop
    EXPECT_EQ(target->Current(), "idle0");
    auto info = animator->GetCurrentStateInfo();
    EXPECT_EQ(info.name, "idle");
    EXPECT_NEAR(info.normalizedTime, 1.0, 1e-6);
    EXPECT_NEAR(info.length, 1.0f, 1e-6f);
    EXPECT_TRUE(info.loop);
}

TEST_F(AnimatorTest, TriggerFiresItsTransitionOnceAndExitTimeReturnsToIdle) {
    Frames(1);
    animator->SetTrigger("Sing0");
    // A trigger can be read as a bool: it is true while it waits for a transition and false once
    // one has used it.
    EXPECT_TRUE(animator->GetBool("Sing0"));
    // The step that takes the transition enters sing at time 0, so the next two steps bring it to
    // 0.25 s, which at 4 fps is frame 1.
    Frames(1);
    EXPECT_EQ(State(), "sing");
    EXPECT_EQ(target->Current(), "sing0");
    EXPECT_FALSE(animator->GetBool("Sing0"));  // consumed
    Frames(2);                                 // 0.25 s into sing: the trigger does not restart it
    EXPECT_EQ(State(), "sing");
    EXPECT_EQ(target->Current(), "sing1");
    Frames(2);  // 0.5 s: the clip's end is its exit time
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(target->Current(), "idle0");
}

TEST_F(AnimatorTest, AnyStateTriggerRestartsTheStateItIsIn) {
    Frames(1);
    animator->SetTrigger("Sing0");
    // The first step enters sing at 0 and the other two add 0.25 s, half of its 0.5 s clip.
    // Without progress to lose, the restart below could not be told from a trigger that did
    // nothing.
    Frames(3);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.5, 1e-6);
    animator->SetTrigger("Sing0");
    Frames(1);
    EXPECT_EQ(State(), "sing");
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.0, 1e-6);
}

TEST_F(AnimatorTest, ExitTimeOfALoopingStateWaitsForThatPointOfALoop) {
    // The exit point of 0.5 is crossed at 0.5 s, 1.5 s and so on, as the idle loop lasts 1 s. At
    // 0.625 s the first crossing is gone, so the trigger must stay set until step 12 reaches 1.5
    // s.
    Frames(5);  // 0.625 s: just past the exit point of the first loop
    animator->SetTrigger("Hold");
    Frames(1);
    EXPECT_EQ(State(), "idle");  // waits for the next loop's half
    Frames(5);                   // 1.375 s
    EXPECT_EQ(State(), "idle");
    Frames(1);  // 1.5 s
    EXPECT_EQ(State(), "hold");
    // The speed comes from the hold state's own "speed" of 2, since that state names no speed
    // parameter.
    EXPECT_NEAR(animator->GetCurrentStateInfo().speed, 2.0f, 1e-6f);
}

TEST_F(AnimatorTest, ConditionsOnBoolsAndIntegersMustAllHold) {
    // The move to miss needs both Missed true and Combo below 1. Combo starts at its default of 2,
    // so the bool alone must not be enough.
    animator->SetBool("Missed", true);
    Frames(2);
    EXPECT_EQ(State(), "idle");  // Combo is 2, not below 1
    animator->SetInteger("Combo", 0);
    Frames(1);
    EXPECT_EQ(State(), "miss");
    // These steps also bring the 0.25 s miss clip to its end. It does not loop and its transition
    // has no exit time, so the state holds until Missed is false.
    Frames(2);
    EXPECT_EQ(State(), "miss");  // a bool is not consumed
    animator->SetBool("Missed", false);
    Frames(1);
    EXPECT_EQ(State(), "idle");
}

TEST_F(AnimatorTest, StateSpeedFollowsItsParameterAndTheAnimatorSpeed) {
    animator->SetFloat("IdleSpeed", 2);
    Frames(2);  // 0.25 s at double speed
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.5, 1e-6);
    EXPECT_NEAR(animator->GetCurrentStateInfo().speed, 2.0f, 1e-6f);
    animator->speed = 0.5f;
    // State speed and animator speed multiply: 0.25 s at 2 times 0.5 adds 0.25 to the 0.5 reached
    // before, giving 0.75.
    Frames(2);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.75, 1e-6);
}

TEST_F(AnimatorTest, PlayFromANormalisedTimeAndHoldItWithSpeedZero) {
    Frames(1);
    // Half of the 0.5 s sing clip is 0.25 s, which is frame 1. No step runs before the next check,
    // so Play itself must write the sprite.
    animator->Play("sing", 0, 0.5f);
    EXPECT_EQ(target->Current(), "sing1");  // shown at once
    animator->speed = 0;
    Frames(10);
    auto info = animator->GetCurrentStateInfo();
    EXPECT_EQ(info.name, "sing");
    EXPECT_NEAR(info.normalizedTime, 0.5, 1e-6);
    EXPECT_EQ(target->Current(), "sing1");
    animator->Play("idle", 0, 0.5f);  // a held pose fires no events, even on the event's frame
    Frames(3);
    EXPECT_EQ(target->Current(), "idle2");
    EXPECT_TRUE(listener->heard.empty());
}

// The event sits on frame 2, reached at 0.5 s in the first loop and 1.5 s in the second, which are
// steps 4 and 12. The check at step 8 falls between them and would catch an event fired again at
// the loop's end.
TEST_F(AnimatorTest, EventsCallTheirHandlerByNameWithTheArgumentOncePerLoop) {
    Frames(4);  // 0.5 s: frame 2 comes up
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"left"}));
    Frames(4);
    EXPECT_EQ(listener->heard.size(), 1u);  // 1.0 s: not yet in the second loop
    Frames(4);
    EXPECT_EQ(listener->heard.size(), 2u);
}

TEST_F(AnimatorTest, EventWithoutAHandlerIsLogged) {
    eng::LogCapture log;
    // The handler goes before the first step, so nothing answers when frame 2 comes up at 0.5 s.
    // The listener pointer must not be used after this.
    world.DestroyImmediate(listener);
    Frames(4);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no handler 'Step'"));
}

TEST_F(AnimatorTest, ParametersAreCheckedByNameAndKind) {
    eng::LogCapture log;
    EXPECT_TRUE(animator->HasParameter("IdleSpeed"));
    EXPECT_FALSE(animator->HasParameter("idlespeed"));  // names match exactly
    animator->SetTrigger("IdleSpeed");                  // a float, not a trigger
    animator->SetFloat("Nope", 1);
    // One line comes from the wrong kind and one from the unknown name. The HasParameter queries
    // add none, and the refused SetTrigger leaves the float at its default.
    EXPECT_EQ(log.Count("has no"), 2);
    EXPECT_NEAR(animator->GetFloat("IdleSpeed"), 1.0f, 1e-6f);
    eng::Animator empty;
    // An animator with no controller answers false for a parameter.
    EXPECT_FALSE(empty.HasParameter("IdleSpeed"));
}

TEST_F(AnimatorTest, SwappingTheControllerStartsOverFromItsDefaults) {
    animator->SetFloat("IdleSpeed", 3);
    animator->SetTrigger("Sing0");
    Frames(2);
    // The new controller has an IdleSpeed too, so a value carried over by name would read 3 and
    // not 1. Its layer names no default state, and its only state is used.
    auto other = eng::AnimatorController::Parse(R"({
      "parameters": [{"name": "IdleSpeed", "type": "float", "default": 1}],
      "clips": [{"name": "wave", "atlas": "chars/other", "frameRate": 2, "loop": true,
                 "frames": ["wave0", "wave1"]}],
      "layers": [{"states": [{"name": "wave", "clip": "wave"}]}]
    })",
                                                "other", &frames);
    ASSERT_TRUE(other);
    animator->SetController(other);
    // No step runs after the swap, so SetController itself must enter the new state and show its
    // first frame.
    EXPECT_EQ(State(), "wave");
    EXPECT_EQ(target->Current(), "wave0");
    EXPECT_NEAR(animator->GetFloat("IdleSpeed"), 1.0f, 1e-6f);
    EXPECT_FALSE(animator->HasParameter("Sing0"));
    EXPECT_NEAR(animator->Controller()->Clips().front().Length(), 1.0f, 1e-6f);
}

TEST(AnimatorControllerTest, FaultsAreReportedWithTheirReasonAndLoadNothing) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each controller is paired with part of the error it must log. The last three also have an
    // empty layer list, yet their parameter or clip fault must still be reported. In the final one
    // the event asks for frame 3 of a clip with a single frame.
    const Case cases[] = {
        {"not json", "not a valid controller"},
        {R"({"layers": []})", "at least one layer"},
        {R"({"layers": [{"states": [{"name": "a", "clip": "none"}]}]})", "missing clip 'none'"},
        {R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "b", "hasExitTime": true}]}]}]})",
         "no state 'b'"},
        {R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "a"}]}]}]})",
         "needs conditions or an exit time"},
        {R"({"parameters": [{"name": "f", "type": "float"}],
             "layers": [{"states": [{"name": "a", "transitions": [{"to": "a",
               "conditions": [{"parameter": "f", "mode": "if"}]}]}]}]})",
         "does not suit parameter 'f'"},
        {R"({"parameters": [{"name": "p", "type": "colour"}], "layers": []})", "unknown type"},
        {R"({"clips": [{"name": "c", "frameRate": 0}], "layers": []})", "frame rate above 0"},
        {R"({"clips": [{"name": "c", "frames": ["a"], "events": [{"function": "F", "frame": 3}]}],
             "layers": []})",
         "a frame the clip does not have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        eng::LogCapture log;
        // No sprite provider is passed, as these faults lie in the JSON itself.
        EXPECT_FALSE(eng::AnimatorController::Parse(c.json, "bad", nullptr));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.reason));
    }
}

TEST(AnimatorControllerTest, MissingFramesAreLoggedAndTheRestStillLoads) {
    FakeFrames frames;
    eng::LogCapture log;
    auto c = eng::AnimatorController::Parse(R"({
      "clips": [{"name": "c", "atlas": "a", "frames": ["ok", "missing1"]}],
      "layers": [{"states": [{"name": "s", "clip": "c"}]}]})",
                                            "partial", &frames);
    ASSERT_TRUE(c);
    // The missing sprite keeps an empty slot in the list, so the frames after it would not move up
    // and event frame numbers would still fit.
    EXPECT_TRUE(c->Clips()[0].frames[0]);
    EXPECT_FALSE(c->Clips()[0].frames[1]);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no sprite 'missing1' in atlas 'a'"));
}

TEST(AnimatorControllerTest, LoadsThroughResourcesFromAControllerFile) {
    namespace fs = std::filesystem;
    fs::path root =
        fs::temp_directory_path() / ("br_animator_controller_test_" + std::to_string(::getpid()));
    fs::create_directories(root / "chars");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "chars" / "hero.controller.json") << kController;
    // Roots and frame provider are shared by the whole process, so both are put in place before
    // the load and reset at the end for the tests that follow.
    auto previousRoots = eng::Resources::Roots();
    auto frames = std::make_shared<FakeFrames>();
    eng::SetSpriteFrameProvider(frames);
    eng::RegisterAnimatorControllerLoader();
    eng::Resources::SetRoots({root});

    // The resource name leaves out the ".controller.json" ending, which the registered loader
    // supplies.
    auto c = eng::Resources::Load<eng::AnimatorController>("chars/hero");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Layers().front().states.size(), 4u);
    EXPECT_EQ(c->Clips().front().frames.front()->name, "idle0");

    eng::Resources::SetRoots(previousRoots);
    eng::SetSpriteFrameProvider(nullptr);
    fs::remove_all(root);
}

}  // namespace
}  // namespace anim_test
