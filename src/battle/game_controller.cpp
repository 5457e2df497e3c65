#include "battle/game_controller.hpp"

#include "engine/core/log.hpp"

namespace br {

void GameController::ReloadScene() {
    eng::Log::Info("GameController :: ReloadScene (the battle scene is not built yet)");
}

}  // namespace br
