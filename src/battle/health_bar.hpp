#pragma once
// The battle's one shared health value, a whole number from 0 to the song's maximum, moved by the
// tuned rates; `onDie` is raised when it reaches 0.
//
// Outline: the value and its rules (Reset, Increase, Decrease, RefillFull, onDie) work; the bar's
// drawing (`UpdateBar`: fill and slider tweens, icons, the number) is still to come.
#include "battle/battle_event.hpp"
#include "engine/core/component.hpp"

namespace br {

class MapData;

class HealthBar : public eng::Component {
public:
    int currentHealth = 30;
    int maxHealth = 0;
    BattleEvent<> onDie;

    // Maximum from the stage (or the tuning table when the stage gives 0 or less), times the
    // health boost cut to a whole number; play starts at half of it.
    void Reset(const MapData* stage);
    void Increase(int n);
    void Decrease(float d);
    void RefillFull();
    void UpdateBar();
};

}  // namespace br
