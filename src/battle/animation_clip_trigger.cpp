/*
 * Plays frame sequences through handles, looking each one up at the moment of the trigger and
 * passing over those that no longer give an object.
 */
#include "battle/animation_clip_trigger.hpp"

#include "battle/trigger_random.hpp"
#include "engine/anim/frame_sequence.hpp"
#include "engine/core/template.hpp"

namespace br {

void AnimationClipTrigger::Trigger() {
    using Animation = eng::Ref<eng::FrameSequence>;
    if (numAnimationRandom <= 0) {
        for (const Animation& ref : animations)
            if (eng::FrameSequence* animation = ref.Get()) animation->Play();
        return;
    }
    TriggerRandom<Animation>(animations, numAnimationRandom, [](const Animation& ref) {
        if (eng::FrameSequence* animation = ref.Get()) animation->Play();
    });
}

// Each handle is remapped in place; one left out would go on naming what it named before.
void AnimationClipTrigger::RemapRefs(eng::RefRemap& remap) {
    for (auto& ref : animations)
        remap.Remap(ref);
}

}  // namespace br
