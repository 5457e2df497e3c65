#pragma once
// A second, scripted health meter some stages use: triggers while its value lies in set ranges,
// and ends the song when it runs out.
//
// Outline: the instance and the revive's refill are here; the ranges and their triggers are still
// to come.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class PlayerHealth2 : public eng::Component {
public:
    static inline eng::Ref<PlayerHealth2> ins;
    int maxHealth = 20;
    int currentHealth = 20;

    void Awake() override { ins = this; }
    void RecoverFull() { currentHealth = maxHealth; }
};

}  // namespace br
