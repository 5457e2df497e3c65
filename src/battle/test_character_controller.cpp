/*
 * Turns the number keys into a mode and the arrow keys into lane calls on the character found at
 * the start. The keys never set both mode flags together, and with both off the long-note mode
 * applies.
 */
#include "battle/test_character_controller.hpp"

#include <array>

#include "battle/character.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace br {
namespace {

// The position in the array is the lane number: left 0, down 1, up 2, right 3.
constexpr std::array<eng::Key, 4> kLaneKeys{eng::Key::Left, eng::Key::Down, eng::Key::Up,
                                            eng::Key::Right};

}  // namespace

void TestCharacterController::Start() {
    character = GetWorld().FindObjectOfType<Character>();
}

void TestCharacterController::Update() {
    const eng::Input* input = eng::Input::Current();
    if (!input) return;
    // The mode is settled before the lanes are read, so pressing 1 and left in the same frame
    // already sings lane 0.
    if (input->GetKeyDown(eng::Key::Digit0)) isSingMode = isMissMode = false;
    if (input->GetKeyDown(eng::Key::Digit1)) {
        isSingMode = true;
        isMissMode = false;
    }
    if (input->GetKeyDown(eng::Key::Digit2)) {
        isSingMode = false;
        isMissMode = true;
    }
    for (int lane = 0; lane < static_cast<int>(kLaneKeys.size()); ++lane) {
        if (input->GetKeyDown(kLaneKeys[lane])) OnLaneKeyDown(lane);
        if (input->GetKeyUp(kLaneKeys[lane])) OnLaneKeyUp(lane);
    }
}

void TestCharacterController::OnLaneKeyDown(int lane) {
    Character* actor = character.Get();
    if (!actor) return;
    if (isSingMode)
        actor->Sing(lane);
    else if (isMissMode)
        actor->MissNote(lane);
    else
        actor->SingLongStart(lane);
}

void TestCharacterController::OnLaneKeyUp(int lane) {
    Character* actor = character.Get();
    // Only long-note mode starts a pose that needs an end, so a release in the other modes has
    // nothing to do.
    if (!actor || isSingMode || isMissMode) return;
    actor->SingLongEnd(lane);
}

}  // namespace br
