#pragma once
// An effect that plays its clips, in order, as sound effects. Main thread only.
#include <memory>
#include <vector>

#include "battle/do_trigger.hpp"
#include "engine/core/component.hpp"

namespace eng {
class AudioClip;
}

namespace br {

class PlaySoundTrigger : public eng::Cloneable<PlaySoundTrigger, DoTrigger> {
public:
    std::vector<std::shared_ptr<const eng::AudioClip>> listAudioClip;

    void Trigger() override;
};

}  // namespace br
