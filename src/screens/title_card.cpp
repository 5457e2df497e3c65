/*
 * Adds up unscaled frame time until the card has stood for kSeconds or a touch begins, then loads
 * the next scene.
 */
#include "screens/title_card.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "screens/scene_change.hpp"

namespace br {
namespace {

bool Tapped() {
    const eng::Input* input = eng::Input::Current();
    if (!input) return false;
    for (const eng::Touch& touch : input->Touches())
        if (touch.phase == eng::TouchPhase::Began) return true;
    return false;
}

}  // namespace

void TitleCard::Update() {
    if (left_) return;
    shown_ += GetWorld().GetTime().unscaledDeltaTime;
    if (shown_ < kSeconds && !Tapped()) return;
    // Set before the load, so a later Update returns at the top and cannot request the scene
    // twice.
    left_ = true;
    scene_change::LoadSceneNow(kNextScene);
}

}  // namespace br
