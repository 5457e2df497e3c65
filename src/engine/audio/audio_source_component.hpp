#pragma once
// An audio source as a component of a scene object, for game code that places sounds in the
// scene tree. The source plays on the mixer of the audio system running when the component is
// made, in the given mixer group; without an audio system it is detached and every call does
// nothing. The source goes with the component. Main thread only, any frame phase.
#include <memory>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"

namespace eng {

class AudioSourceComponent : public Component {
public:
    explicit AudioSourceComponent(int group = Mixer::kDefaultGroup);

    AudioSource& Source() { return *source_; }
    const AudioSource& Source() const { return *source_; }

private:
    std::unique_ptr<AudioSource> source_;  // AudioSource can not move; the component can
};

}  // namespace eng
