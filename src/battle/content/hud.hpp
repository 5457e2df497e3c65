#pragma once
// The battle HUD built by code, on a canvas over the stage: the health bar with its icons, the
// score line, the song progress bar, the pause button and menu, the skip buttons, the start
// count, and the three end screens (result, revive offer, game over) with their buttons. Its art
// is the battle interface sheet ("ui/battle/sheet"); without the sheet the HUD draws in plain
// colours. Main thread only.
namespace eng {
class World;
}

namespace br {

class GameUI;
class HealthBar;

struct BattleHud {
    GameUI* ui = nullptr;
    HealthBar* healthBar = nullptr;
};

BattleHud BuildBattleHud(eng::World& world);

}  // namespace br
