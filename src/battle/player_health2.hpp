#pragma once
// A second, scripted health meter some stages use: stage animation events change it, it fires the
// triggers of every range its value lies in, and it ends the song when it runs out. Independent of
// the shared health bar. Main thread only.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class DoTrigger;

// A range of the meter, both ends included, and the effect fired while the value lies in it.
struct PlayerHealthChange {
    int minHealth = 0;
    int maxHealth = 0;
    eng::Ref<DoTrigger> animationTrigger;
};

class PlayerHealth2 : public eng::Cloneable<PlayerHealth2> {
public:
    // The live instance; empty when the stage has no second meter.
    static inline eng::Ref<PlayerHealth2> ins;

    int maxHealth = 20;
    int currentHealth = 20;
    std::vector<PlayerHealthChange> listHealthChangeTrigger;

    void Start() override;
    void OnDestroy() override;
    void RemapRefs(eng::RefRemap& remap) override;

    // Moves the value by delta, clamped to 0..maxHealth, while the battle is playing; at 0 the
    // battle goes to its pre-game-over.
    void Change(int delta);
    void RecoverFull();

private:
    void FireRangeTriggers();
};

}  // namespace br
