// What a song needs made before it starts, so that its frames allocate nothing once it plays.
#include "battle/game_controller.hpp"
#include "foundation/audio_manager2.hpp"

namespace br {

void GameController::PrepareSongPlay() {
    PrepareNotePools();
    missSounds_.Load();
    if (AudioManager2* sounds = AudioManager2::Instance()) sounds->FillEffectSources();
}

}  // namespace br
