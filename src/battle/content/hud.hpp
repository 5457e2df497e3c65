#pragma once
// The battle HUD built by code, on a canvas over the stage: the health bar with its icons, the
// score line, the song progress bar, the pause button and menu, the skip buttons, the start
// count, the judgement popup with the combo, and the three end screens (result, revive offer,
// game over) with their buttons and the boost buttons for the next song. Its art
// is the battle interface sheet ("ui/battle/sheet"); without the sheet the HUD draws in plain
// colours. Main thread only.
namespace eng {
class World;
}

namespace br {

class GameUI;
class HealthBar;
class TextScoreBonusEffect;

struct BattleHud {
    GameUI* ui = nullptr;
    HealthBar* healthBar = nullptr;
    // The judgement popup over the lanes, for stages without one of their own.
    TextScoreBonusEffect* judgement = nullptr;
};

inline constexpr const char* kBattleSheet = "ui/battle/sheet";

BattleHud BuildBattleHud(eng::World& world);

}  // namespace br
