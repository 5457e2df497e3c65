// The debug keys of development runs. They sit on F-keys, which no lane uses.
#include "battle/game_controller.hpp"
#include "engine/input/input.hpp"

namespace br {

// Polls the debug keys and turns each press into a direct call or state change. F1 writes the
// state itself, so any state but PLAYING becomes PLAYING. The preload before F2, F3 and F4 is
// kept, and LoadNextSceneCor's own request then does nothing.
void GameController::HandleDebugKeys() {
    const eng::Input* input = eng::Input::Current();
    if (!input) return;
    using eng::Key;
    if (input->GetKeyDown(Key::F1)) gameState = gameState == PLAYING ? PAUSE : PLAYING;
    if (input->GetKeyDown(Key::F2)) {
        StartLoadNextLevel();
        NextLevel();
    }
    if (input->GetKeyDown(Key::F3)) {
        StartLoadNextLevel();
        PreviousLevel();
    }
    if (input->GetKeyDown(Key::F4)) {
        StartLoadNextLevel();
        StartRoutine(LoadNextSceneCor());
    }
    if (input->GetKeyDown(Key::F5)) DebugSwapCharacter();
    if (input->GetKeyDown(Key::F6)) EndSong();
    if (input->GetKeyDown(Key::F7)) opNoteSameWithPlayer = !opNoteSameWithPlayer;
}

}  // namespace br
