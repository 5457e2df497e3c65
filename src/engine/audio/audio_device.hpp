#pragma once
// The SDL audio device: 32-bit float stereo at the mixer's rate, buffers of the mixer's length.
// Open and Close belong to the main thread (start-up, shut-down); the callback runs on SDL's audio
// thread and does nothing but call Mixer::Render.
#include <string>

#include <SDL.h>

namespace eng {

class Mixer;

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // False when no device opens; Error() then says why.
    bool Open(Mixer& mixer);
    void Close();
    bool IsOpen() const { return device_ != 0; }
    const std::string& Error() const { return error_; }
    // The SDL driver in use ("pulseaudio", "alsa", "dummy"...).
    const std::string& Driver() const { return driver_; }

private:
    static void Callback(void* mixer, Uint8* stream, int length);

    Mixer* mixer_ = nullptr;
    SDL_AudioDeviceID device_ = 0;
    bool initialisedSdl_ = false;
    std::string error_;
    std::string driver_;
};

}  // namespace eng
