#include "battle/health_bar.hpp"

#include <algorithm>

#include "battle/battle_host.hpp"
#include "battle/map_data.hpp"
#include "foundation/game_config.hpp"

namespace br {

void HealthBar::Reset(const MapData* stage) {
    int base = stage && stage->maxHealth > 0 ? stage->maxHealth : GameConfig::maxHealth;
    if (base <= 0) base = GameConfig::maxHealth;
    maxHealth = static_cast<int>(static_cast<float>(base) * Host().GetBoostHealthRate());
    currentHealth = maxHealth / 2;
    UpdateBar();
}

void HealthBar::Increase(int n) {
    currentHealth = std::clamp(currentHealth + n * GameConfig::healthIncreaseRate, 0, maxHealth);
    UpdateBar();
}

void HealthBar::Decrease(float d) {
    const int loss = static_cast<int>(static_cast<float>(GameConfig::healthDecreaseRate) * d);
    currentHealth = std::clamp(currentHealth - loss, 0, maxHealth);
    if (currentHealth <= 0) onDie.Invoke();
    UpdateBar();
}

void HealthBar::RefillFull() {
    currentHealth = maxHealth;
    UpdateBar();
}

void HealthBar::UpdateBar() {}

}  // namespace br
