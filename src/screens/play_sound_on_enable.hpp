#pragma once
// When enabled: plays every clip of its list as a sound effect, all at once, in list order.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class AudioClip;
}

namespace br {

class PlaySoundOnEnable : public eng::Cloneable<PlaySoundOnEnable> {
public:
    std::vector<std::shared_ptr<const eng::AudioClip>> listAudioClip;

    void OnEnable() override;
};

}  // namespace br
