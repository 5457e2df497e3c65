#pragma once
// An effect that sets one trigger on a list of animators.
#include <string>
#include <vector>

#include "battle/do_trigger.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
}

namespace br {

class AnimationTrigger : public DoTrigger {
public:
    std::vector<eng::Ref<eng::Animator>> animators;
    std::string triggerName;

    // Sets `triggerName` on each animator, in order, that is there and has that parameter.
    void Trigger() override;
};

}  // namespace br
