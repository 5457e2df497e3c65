#include "battle/player_health2.hpp"

#include <algorithm>

#include "battle/do_trigger.hpp"
#include "battle/game_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/template.hpp"

namespace br {

// The instance is stored and the ranges first fire when the component is first updated.
void PlayerHealth2::Start() {
    ins = this;
    FireRangeTriggers();
}

void PlayerHealth2::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void PlayerHealth2::RemapRefs(eng::RefRemap& remap) {
    for (PlayerHealthChange& range : listHealthChangeTrigger)
        remap.Remap(range.animationTrigger);
}

void PlayerHealth2::FireRangeTriggers() {
    for (const PlayerHealthChange& range : listHealthChangeTrigger) {
        if (currentHealth < range.minHealth || currentHealth > range.maxHealth) continue;
        if (DoTrigger* trigger = range.animationTrigger.Get()) trigger->Trigger();
    }
}

void PlayerHealth2::Change(int delta) {
    GameController* battle = GameController::THIS.Get();
    if (!battle || !battle->isPlaying()) return;
    eng::Log::Info("ChangePlayerHealth2 {}", delta);
    currentHealth = std::clamp(currentHealth + delta, 0, std::max(maxHealth, 0));
    FireRangeTriggers();
    // A trigger may have ended the battle; look again.
    if (currentHealth <= 0)
        if (GameController* still = GameController::THIS.Get()) still->PreGameOver();
}

void PlayerHealth2::RecoverFull() {
    currentHealth = maxHealth;
    FireRangeTriggers();
}

}  // namespace br
