/*
 * Hides the default game-over art as the panel is enabled, provided the current stage has its own
 * animation; without a controller or stage the art stays.
 */
#include "battle/game_over_controller.hpp"

#include "battle/game_controller.hpp"
#include "battle/map_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/scene_object.hpp"

namespace br {

void GameOverController::OnEnable() {
    GameController* controller = GameController::THIS.Get();
    MapData* stage = controller ? controller->mapData.Get() : nullptr;
    if (!stage || !stage->animCustomGameOver) return;
    for (const auto& o : listGameOverObject)
        if (o) o->SetActive(false);
}

}  // namespace br
