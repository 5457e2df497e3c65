#pragma once
// A stage animation on the beat: its animator trigger is set on every beat of the battle clock.
#include "battle/animation_trigger.hpp"
#include "battle/i_tick.hpp"

namespace br {

class AnimationTick : public AnimationTrigger, public ITick {
public:
    void Tick(int) override { Trigger(); }
};

}  // namespace br
