#pragma once
// Stand-in for the battle controller, until the battle scene is built: the static no-lose flag
// that the debug console switches, the stage definition in play and the reload of the battle
// scene that the level jumps ask for, which only logs for now. Main thread only.
#include "battle/map_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class GameController : public eng::Component {
public:
    // The battle of the running scene; empty outside the battle.
    static inline eng::Ref<GameController> THIS;
    // While set, missed notes and wrong taps do not lower the health bar.
    static inline bool notDie = false;

    eng::Ref<MapData> mapData;

    // Stops the background music and loads the scene "Game" at once.
    void ReloadScene();
};

}  // namespace br
