#pragma once
// The battle's state. The numbers are fixed: stage data and the tutorial compare them.

namespace br {

enum GameState : int {
    PREPARING = 0,
    PLAYING = 1,
    PAUSE = 2,
    GAME_OVER = 3,
    PRE_GAME_OVER = 4,
    PAUSE_TUTORIAL = 5,
};

}  // namespace br
