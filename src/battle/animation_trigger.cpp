/*
 * Sets one named trigger across a list of animators, looking up each handle when the effect fires.
 */
#include "battle/animation_trigger.hpp"

#include "engine/anim/animator.hpp"

namespace br {

void AnimationTrigger::Trigger() {
    for (const eng::Ref<eng::Animator>& ref : animators)
        if (eng::Animator* animator = ref.Get(); animator && animator->HasParameter(triggerName))
            animator->SetTrigger(triggerName);
}

}  // namespace br
