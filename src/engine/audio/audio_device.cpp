#include "engine/audio/audio_device.hpp"

#include "engine/audio/mixer.hpp"

namespace eng {

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open(Mixer& mixer) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    initialisedSdl_ = true;
    SDL_AudioSpec want{};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(mixer.BufferFrames());
    want.callback = &AudioDevice::Callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer always sees
    // its own rate and buffer length.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error_ = SDL_GetError();
        Close();
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    mixer_ = &mixer;
    mixer.BeginDeviceOutput();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::Close() {
    if (device_ != 0) {
        // Returns once the callback has finished for good.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (mixer_) {
        mixer_->EndDeviceOutput();
        mixer_ = nullptr;
    }
    if (initialisedSdl_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initialisedSdl_ = false;
    }
}

void AudioDevice::Callback(void* mixer, Uint8* stream, int length) {
    const int frames = length / static_cast<int>(sizeof(float) * 2);
    static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace eng
