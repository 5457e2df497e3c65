#pragma once
// The operations of the sound manager (AudioManager2 implements them). Main thread only.
#include <string_view>

namespace eng {
class AudioSourceComponent;
}

namespace br {

class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual void StopBGM() = 0;
    virtual void PauseBGM() = 0;
    virtual void Mute(bool mute) = 0;
    virtual void MusicOn(bool on) = 0;
    virtual void EffectOn(bool on) = 0;
    // Callers pass -1 as the volume for the stored effect volume.
    virtual void PlaySFX(std::string_view name, std::string_view path, float volume) = 0;
    virtual void PlayBGMusic(std::string_view name) = 0;
    virtual void SetBGMLoop(bool isLoop) = 0;
    virtual void SetAudioSourceSFXMax(int max) = 0;
    virtual void SetAudioSourceVoiceMax(int max) = 0;
    virtual void PlayVoiceClip(std::string_view name) = 0;
    virtual void ChangeMasterVolume(float volume) = 0;
    virtual void ChangeBGMusicVolume(float volume) = 0;
    virtual void ChangeSFXVolume(float volume) = 0;
    virtual void ChangeVoiceVolume(float volume) = 0;
    virtual bool IsMute() const = 0;
    // A source to play on; never null.
    virtual eng::AudioSourceComponent* GetAudioSourceVoice() = 0;
    virtual eng::AudioSourceComponent* GetAudioSourceSFX() = 0;
};

}  // namespace br
