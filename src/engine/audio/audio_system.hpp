#pragma once
// The audio system as the main loop sees it: the mixer, the clip loader and the output, which is
// an SDL device when one opens and otherwise the mixer running silent on the frame clock. The log
// says once which it is. While it runs, audio clips load as resources at the mixer's rate
// (audio_clip_resources.hpp). Main thread: construct at start-up, Update once per frame early in
// the frame (before the scene's updates), destroy at shut-down.
#include <memory>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_loader.hpp"
#include "engine/audio/mixer.hpp"

namespace eng {

enum class AudioOutput {
    Device,  // an SDL device when one opens, else silent
    Silent,  // always silent: headless runs and tests
};

struct AudioSettings {
    AudioOutput output = AudioOutput::Device;
    ClipLoading loading = ClipLoading::Background;
    MixerSettings mixer;
};

class AudioSystem {
public:
    explicit AudioSystem(AudioSettings settings = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The audio system of the running program (the most recent one alive), or null.
    static AudioSystem* Current();

    bool IsSilent() const { return !device_.IsOpen(); }
    Mixer& GetMixer() { return mixer_; }
    AudioLoader& Loader() { return loader_; }

    // unscaledSeconds: the frame's real (unscaled) length, which drives the silent mixer.
    void Update(double unscaledSeconds);

private:
    Mixer mixer_;
    AudioLoader loader_;
    AudioDevice device_;  // declared after the mixer: closed before the mixer goes
    AudioSystem* previous_ = nullptr;
};

}  // namespace eng
