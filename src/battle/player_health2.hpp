#pragma once
// A second, scripted health meter some stages use: it sets off triggers while its value lies in
// set ranges, and ends the song when it runs out. Main thread only.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class DoTrigger;

// A range of the meter (both ends included) and the trigger it sets off.
struct PlayerHealthChange {
    int minHealth = 0;
    int maxHealth = 0;
    eng::Ref<DoTrigger> animationTrigger;
};

class PlayerHealth2 : public eng::Component {
public:
    static inline eng::Ref<PlayerHealth2> ins;
    int maxHealth = 20;
    int currentHealth = 20;
    std::vector<PlayerHealthChange> listHealthChangeTrigger;

    void Awake() override { ins = this; }
    void Start() override;
    // Only while the battle plays.
    void Change(int delta);
    void RecoverFull();

private:
    // Sets off the trigger of every range the value lies in, in list order.
    void FireRangeTriggers();
};

}  // namespace br
