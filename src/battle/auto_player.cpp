/*
 * Scans the notes in use on each update and turns those near enough to the tap line into lane
 * presses, which later updates release; the two flag arrays carry the open presses between frames.
 */
#include "battle/auto_player.hpp"

#include "battle/box_base.hpp"
#include "battle/game_controller.hpp"
#include "battle/touch_input.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"

namespace br {

void AutoPlayer::Update() {
    GameController* controller = GameController::THIS.Get();
    // Comes before the check for play, so that a short press is let go even when the battle has
    // stopped or is gone.
    for (std::size_t lane = 0; lane < 4; ++lane) {
        if (tapped_[lane]) {
            touches_.ReleaseLane(static_cast<int>(lane));
            tapped_[lane] = false;
        }
    }
    if (!controller || !controller->isPlaying()) return;
    std::array<bool, 4> stillHeld{};
    const float line = controller->TapLineY();
    // A press reaches the battle in the next frame, after the notes have fallen one step more.
    const float reach =
        1.5f * controller->boxSpeed * static_cast<float>(GetWorld().GetTime().deltaTime);
    auto scan = [&](const ObjectPool& pool) {
        for (const auto& ref : pool.UsedObjects()) {
            eng::SceneObject* object = ref.Get();
            BoxBase* box =
                object && object->ActiveInHierarchy() ? object->GetComponent<BoxBase>() : nullptr;
            if (!box || box->isOpponent) continue;
            const auto lane = static_cast<std::size_t>(box->lane);
            if (lane >= 4) continue;
            if (box->isTouched && box->IsLongNote() && !box->isTouchEnded) stillHeld[lane] = true;
            // With boxSpeed 10 and a frame of 0.02 s, reach is 0.3: a note 0.3 or less above the
            // line is pressed, and so is one already below it.
            if (box->isTouched || box->GetTransform().Position().y - line > reach) continue;
            if (touches_.IsLaneDown(box->lane)) continue;
            touches_.PressLane(box->lane);
            if (box->IsLongNote()) {
                holding_[lane] = true;
                // The note was still untouched when scanned, so without this mark the loop below
                // would release the lane in the same frame.
                stillHeld[lane] = true;
            } else {
                tapped_[lane] = true;
            }
        }
    };
    scan(controller->boxSquarePool);
    scan(controller->boxSquareLongPool);
    for (std::size_t lane = 0; lane < 4; ++lane) {
        if (holding_[lane] && !stillHeld[lane]) {
            touches_.ReleaseLane(static_cast<int>(lane));
            holding_[lane] = false;
        }
    }
}

}  // namespace br
