/*
 * Ties a mixer, a clip loader and an output device into one object and keeps a pointer to the
 * newest instance. With no device open, Update mixes on the frame's own time; otherwise the device
 * drives the mixing. Nested instances work as a stack, each remembering the one it replaced.
 */
#include "engine/audio/audio_system.hpp"

#include <utility>

#include "engine/audio/audio_clip_resources.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace {
AudioSystem* gCurrent = nullptr;

// Always silent, the mixer's streams are decoded by the frame that mixes them, so runs repeat.
MixerSettings MixerFor(const AudioSettings& settings) {
    MixerSettings mixer = settings.mixer;
    if (settings.output == AudioOutput::Silent) mixer.streamWorker = false;
    return mixer;
}

}  // namespace

AudioSystem* AudioSystem::Current() {
    return gCurrent;
}

AudioSystem::AudioSystem(AudioSettings settings)
    : mixer_(MixerFor(settings)), loader_(settings.loading), previous_(gCurrent) {
    gCurrent = this;
    RegisterAudioClipResources();
    if (settings.output == AudioOutput::Silent) {
        Log::Info("Audio :: running silent");
        return;
    }
    if (device_.Open(mixer_)) {
        Log::Info("Audio :: device :: {} :: {} Hz, {} frames", device_.Driver(),
                  mixer_.SampleRate(), mixer_.BufferFrames());
    } else {
        Log::Warning("Audio :: no device, running silent :: {}", device_.Error());
    }
}

AudioSystem::~AudioSystem() {
    device_.Close();
    if (gCurrent != this) return;
    gCurrent = previous_;
    // Registers again now that Current() is the outer system.
    if (previous_) RegisterAudioClipResources();
}

void AudioSystem::Update(double unscaledSeconds) {
    // Mixing comes first, so mixer_.Update can release in this same frame what the new frames
    // finished with.
    if (IsSilent()) mixer_.AdvanceSilent(unscaledSeconds);
    mixer_.Update();
    loader_.Update();
}

}  // namespace eng
