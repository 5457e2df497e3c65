/*
 * Makes the component's source on the running system's mixer, or a detached one, so source_ is set
 * either way and Source needs no null test.
 */
#include "engine/audio/audio_source_component.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"

namespace eng {

AudioSourceComponent::AudioSourceComponent(int group) {
    if (AudioSystem* audio = AudioSystem::Current()) {
        source_ = std::make_unique<AudioSource>(audio->GetMixer(), group);
        return;
    }
    Log::Warning("Audio :: no audio system, the source stays silent");
    source_ = std::make_unique<AudioSource>();
}

}  // namespace eng
