#pragma once
// An effect that plays frame animations from their first frame: all of them, or, with
// `numAnimationRandom` above 0, that many picked anew at random on every trigger. Main thread
// only.
#include <vector>

#include "battle/do_trigger.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class FrameSequence;
}

namespace br {

class AnimationClipTrigger : public eng::Cloneable<AnimationClipTrigger, DoTrigger> {
public:
    std::vector<eng::Ref<eng::FrameSequence>> animations;
    int numAnimationRandom = 0;

    void Trigger() override;
    void RemapRefs(eng::RefRemap& remap) override;
};

}  // namespace br
