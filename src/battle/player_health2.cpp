/*
 * Keeps the meter between zero and its maximum and fires the triggers of the ranges that hold its
 * value at the start, after a change and after a refill; a change that leaves it at zero also ends
 * the battle.
 */
#include "battle/player_health2.hpp"

#include <algorithm>

#include "battle/do_trigger.hpp"
#include "battle/game_controller.hpp"
#include "engine/core/log.hpp"

namespace br {

void PlayerHealth2::Start() {
    ins = this;
    FireRangeTriggers();
}

void PlayerHealth2::Change(int delta) {
    GameController* controller = GameController::THIS.Get();
    if (!controller || !controller->isPlaying()) return;
    eng::Log::Info("ChangePlayerHealth2 {}", delta);
    currentHealth = std::clamp(currentHealth + delta, 0, maxHealth);
    // Fires before the loss is reported, so a range that includes 0 still sets off its trigger.
    FireRangeTriggers();
    if (currentHealth <= 0) controller->PreGameOver();
}

void PlayerHealth2::RecoverFull() {
    currentHealth = maxHealth;
    FireRangeTriggers();
}

void PlayerHealth2::FireRangeTriggers() {
    for (const PlayerHealthChange& range : listHealthChangeTrigger)
        if (range.minHealth <= currentHealth && currentHealth <= range.maxHealth)
            if (DoTrigger* trigger = range.animationTrigger.Get()) trigger->Trigger();
}

}  // namespace br
