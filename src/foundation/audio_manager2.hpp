#pragma once
// The sound manager: everything that is not the battle's song. One music source with cross-fades
// and an optional loop range, a pool of effect sources and a pool of voice sources, each pool
// growing up to its limit and reusing finished sources. The music, effect and voice volumes live
// in the preference store (written without a save: they reach disk with the store's next save)
// and are applied to every source. Mute silences the three kinds through their mixer groups and
// leaves the stored volumes alone. One persistent instance, reached through Instance().
// Main thread only; the fades and the loop range run as routines of the component.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source_component.hpp"
#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"
#include "foundation/audio_group.hpp"
#include "foundation/audio_paths.hpp"
#include "foundation/i_audio_manager.hpp"
#include "foundation/singleton.hpp"

namespace eng {
class AudioClip;
}

namespace br {

class AudioManager2 : public SingletonComponent<AudioManager2>, public IAudioManager {
public:
    static constexpr float DEFAULT_VOLUME_VALUE = 0.5f;
    static constexpr float DEFAULT_MUSIC_VALUE = 0.3f;
    // Each half of a cross-fade, in unscaled seconds.
    static constexpr double kFadeSeconds = 0.3;

    eng::Ref<eng::AudioSourceComponent> bgmSource;
    std::vector<eng::Ref<eng::AudioSourceComponent>> audioSourcesSFX;
    std::vector<eng::Ref<eng::AudioSourceComponent>> audioSourcesVoices;
    eng::RoutineHandle loopRoutine;
    int maxSfxSources = 6;
    int maxVoiceSources = 6;
    // Told of every effect as it starts to play (a test's record of what sounded); may be empty.
    std::function<void(const eng::AudioClip&)> onEffectPlayed;

    // Takes the object's own audio source as the music source (adding one when the object has
    // none) and applies the stored volumes.
    void Awake() override;

    // IAudioManager.
    void StopBGM() override;
    void PauseBGM() override;
    // True: the music, effect and voice sources fall silent; false: they sound again at the
    // stored volumes. The stored volumes are never changed.
    void Mute(bool mute) override;
    // On: the music volume becomes DEFAULT_MUSIC_VALUE (not an earlier chosen one); off: 0.
    void MusicOn(bool on) override;
    // On: the effect volume becomes DEFAULT_VOLUME_VALUE; off: 0.
    void EffectOn(bool on) override;
    // Plays the clip folder + name once on an effect source, folder being path when not empty.
    // A volume above 0 replaces the stored effect volume for this sound.
    void PlaySFX(std::string_view name, std::string_view path, float volume) override;
    // Loads the named music from the background folder and cross-fades to it.
    void PlayBGMusic(std::string_view name) override;
    void SetBGMLoop(bool isLoop) override;
    void SetAudioSourceSFXMax(int max) override;
    void SetAudioSourceVoiceMax(int max) override;
    void PlayVoiceClip(std::string_view name) override;
    void ChangeMasterVolume(float volume) override;
    void ChangeBGMusicVolume(float volume) override;
    void ChangeSFXVolume(float volume) override;
    void ChangeVoiceVolume(float volume) override;
    // Muted, or the stored music, voice and effect volumes are all exactly 0.
    bool IsMute() const override;
    eng::AudioSourceComponent* GetAudioSourceVoice() override;
    eng::AudioSourceComponent* GetAudioSourceSFX() override;
    // Makes every effect source the pool may hold now, at the stored effect volume, so that an
    // effect played later (a wrong tap in a song) takes one instead of adding a component.
    void FillEffectSources();

    // Nothing happens when the music source already plays this clip. With fade the old music
    // fades out and the new one in; without, the clip starts at once. An empty clip (with fade)
    // fades the music out and stops it. A new clip drops the loop range of the old one.
    void PlayBGMusic(std::shared_ptr<const eng::AudioClip> clip, bool fade);
    // Plays the clip once on an effect source; a volume above 0 replaces the stored effect volume
    // for this sound.
    void PlaySFX(std::shared_ptr<const eng::AudioClip> clip, float volume = -1.0f);
    // Plays the music from start (seconds) to end; then again from start, sample-exact, while
    // isLoop, else the music stops there and its clip is cleared. Stores isLoop as the loop
    // switch. Bad ranges are logged and refused; the music must be playing.
    void SetBGMLoop(bool isLoop, float start, float end);
    std::shared_ptr<const eng::AudioClip> GetBgmClip() const;

    // The stored values; a missing key gives the default.
    float GetMusicVolume() const;
    void SetMusicVolume(float volume);
    float GetSfxVolume() const;
    void SetSfxVolume(float volume);
    float GetVoiceVolume() const;
    void SetVoiceVolume(float volume);
    // True when the key is missing or holds exactly 1; stored as 1 or 0.
    bool GetBgmISLOOP() const;
    void SetBgmISLOOP(bool isLoop);
    float GetAllSoundValue() const;
    void SetAllSoundValue(float value);

    // The clip folder + name from the built-in resources, or null. The folder is path when it is
    // not empty, else the category's.
    static std::shared_ptr<const eng::AudioClip> LoadClip(AudioCategory category,
                                                          std::string_view name,
                                                          std::string_view path = {});
    // The resource path LoadClip loads.
    static std::string ClipPath(AudioCategory category, std::string_view name,
                                std::string_view path = {});

private:
    using Pool = std::vector<eng::Ref<eng::AudioSourceComponent>>;
    enum class FadeDirection { Out, In };
    enum class PoolKind { Effects, Voices };

    eng::AudioSourceComponent* TakeSource(Pool& pool, int max, AudioGroup group);
    eng::AudioSourceComponent* AddSource(Pool& pool, AudioGroup group);
    void SetPoolVolume(Pool& pool, float volume);
    // Plays the clip once on a source of the pool at the volume; a missing clip is only logged.
    // `what` names the clip in the warning when there is none.
    void PlayOnce(PoolKind pool, std::shared_ptr<const eng::AudioClip> clip, float volume,
                  std::string_view what);
    eng::Routine CrossFade(std::shared_ptr<const eng::AudioClip> clip);
    eng::Routine Fade(eng::Ref<eng::AudioSourceComponent> source, FadeDirection direction);
    eng::Routine LoopRange(bool isLoop, double start, double end);
    // Stops the loop-range routine and undoes what it set on the music source.
    void DropLoopRange();

    bool muted_ = false;
};

}  // namespace br
