/*
 * Plays background music, effects and voices through audio sources on one object, with the volumes
 * and the loop switch kept in the preference store. A request by name goes through LoadClip;
 * effects and voices then pass PlayOnce, which gets its source from TakeSource, while named music
 * goes to CrossFade on the single music source. The Change functions write the stored volume first
 * and then push it to the live sources, and a fade reads the stored music volume again at each
 * step. Awake sets bgmSource, and PlayBGMusic does nothing until that is set.
 */
#include "foundation/audio_manager2.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "platform/preferences.hpp"

namespace br {
namespace {

// The groups Mute walks through. Song is left out, so muting here does not reach the battle's
// tracks.
constexpr AudioGroup kManagedGroups[] = {AudioGroup::Music, AudioGroup::Effects,
                                         AudioGroup::Voices};

std::string_view FolderOf(AudioCategory category) {
    switch (category) {
        case AudioCategory::Background:
            return AudioPaths::BackgroundPath;
        case AudioCategory::Voice:
            return AudioPaths::VoicePath;
        case AudioCategory::SFX:
            return AudioPaths::SfxPath;
    }
    // Reached only by a value outside the enumerators; ClipPath then yields the bare name.
    return {};
}

}  // namespace

void AudioManager2::Awake() {
    SingletonComponent::Awake();
    // A duplicate has just been told to go; it still finishes its own set-up, as the first one did.
    auto* own = Owner().GetComponent<eng::AudioSourceComponent>();
    // An audio source already on the object is moved into the Music group, because Mute works by
    // group and would pass it over otherwise.
    if (own)
        own->Source().SetGroup(MixerGroup(AudioGroup::Music));
    else
        own = Owner().AddComponent<eng::AudioSourceComponent>(MixerGroup(AudioGroup::Music));
    bgmSource = own;
    // Each call reads a stored value, writes it back and applies it. On a first run this stores
    // the defaults: 0.3 for music, 0.5 for effects and voices.
    ChangeBGMusicVolume(GetMusicVolume());
    ChangeSFXVolume(GetSfxVolume());
    ChangeVoiceVolume(GetVoiceVolume());
}

// Stored values.

float AudioManager2::GetMusicVolume() const {
    return plat::Prefs().GetFloat(AudioPaths::MusicVolumeKey, DEFAULT_MUSIC_VALUE);
}

void AudioManager2::SetMusicVolume(float volume) {
    plat::Prefs().SetFloat(AudioPaths::MusicVolumeKey, volume);
}

float AudioManager2::GetSfxVolume() const {
    return plat::Prefs().GetFloat(AudioPaths::SfxVolumeKey, DEFAULT_VOLUME_VALUE);
}

void AudioManager2::SetSfxVolume(float volume) {
    plat::Prefs().SetFloat(AudioPaths::SfxVolumeKey, volume);
}

float AudioManager2::GetVoiceVolume() const {
    return plat::Prefs().GetFloat(AudioPaths::VoiceVolumeKey, DEFAULT_VOLUME_VALUE);
}

void AudioManager2::SetVoiceVolume(float volume) {
    plat::Prefs().SetFloat(AudioPaths::VoiceVolumeKey, volume);
}

bool AudioManager2::GetBgmISLOOP() const {
    return plat::Prefs().GetFloat(AudioPaths::BgmIsLoopKey, 1.0f) == 1.0f;
}

void AudioManager2::SetBgmISLOOP(bool isLoop) {
    plat::Prefs().SetFloat(AudioPaths::BgmIsLoopKey, isLoop ? 1.0f : 0.0f);
}

float AudioManager2::GetAllSoundValue() const {
    return plat::Prefs().GetFloat(AudioPaths::AllSoundKey, 1.0f);
}

void AudioManager2::SetAllSoundValue(float value) {
    plat::Prefs().SetFloat(AudioPaths::AllSoundKey, value);
}

// Volumes and muting.

void AudioManager2::ChangeMasterVolume(float volume) {
    // Overwrites all three stored volumes with the same value, so their earlier balance is lost.
    // The value under AllSoundKey plays no part.
    ChangeBGMusicVolume(volume);
    ChangeSFXVolume(volume);
    ChangeVoiceVolume(volume);
}

void AudioManager2::ChangeBGMusicVolume(float volume) {
    SetMusicVolume(volume);
    // The volume is stored even when there is no music source; Awake applies it later.
    if (bgmSource) bgmSource->Source().SetVolume(volume);
}

void AudioManager2::ChangeSFXVolume(float volume) {
    SetSfxVolume(volume);
    SetPoolVolume(audioSourcesSFX, volume);
}

void AudioManager2::ChangeVoiceVolume(float volume) {
    SetVoiceVolume(volume);
    SetPoolVolume(audioSourcesVoices, volume);
}

void AudioManager2::SetPoolVolume(Pool& pool, float volume) {
    // This also reaches sources still sounding at a volume given to PlaySFX, which take the pool's
    // volume from here on.
    for (auto& source : pool)
        if (source) source->Source().SetVolume(volume);
}

void AudioManager2::Mute(bool mute) {
    muted_ = mute;
    eng::Mixer* mixer = bgmSource ? bgmSource->Source().GetMixer() : nullptr;
    if (mixer)
        for (AudioGroup group : kManagedGroups)
            mute ? mixer->MuteGroup(MixerGroup(group)) : mixer->UnmuteGroup(MixerGroup(group));
    // Only unmuting goes on to apply the stored volumes to the music source and both pools.
    if (mute) return;
    ChangeBGMusicVolume(GetMusicVolume());
    ChangeSFXVolume(GetSfxVolume());
    ChangeVoiceVolume(GetVoiceVolume());
}

bool AudioManager2::IsMute() const {
    return muted_ ||
           (GetMusicVolume() == 0.0f && GetVoiceVolume() == 0.0f && GetSfxVolume() == 0.0f);
}

void AudioManager2::MusicOn(bool on) {
    ChangeBGMusicVolume(on ? DEFAULT_MUSIC_VALUE : 0.0f);
}

void AudioManager2::EffectOn(bool on) {
    ChangeSFXVolume(on ? DEFAULT_VOLUME_VALUE : 0.0f);
}

// Clips, effects and voices.

std::string AudioManager2::ClipPath(AudioCategory category, std::string_view name,
                                    std::string_view path) {
    // The parts are joined without a separator, so a given path must end in its own slash:
    // "Audio/" and "tap" give "Audio/tap", but "Audio" and "tap" give "Audiotap".
    std::string resource(path.empty() ? FolderOf(category) : path);
    resource += name;
    return resource;
}

std::shared_ptr<const eng::AudioClip> AudioManager2::LoadClip(AudioCategory category,
                                                              std::string_view name,
                                                              std::string_view path) {
    return eng::Resources::TryLoad<eng::AudioClip>(ClipPath(category, name, path));
}

void AudioManager2::SetAudioSourceSFXMax(int max) {
    maxSfxSources = max;
}

void AudioManager2::SetAudioSourceVoiceMax(int max) {
    maxVoiceSources = max;
}

eng::AudioSourceComponent* AudioManager2::GetAudioSourceSFX() {
    return TakeSource(audioSourcesSFX, maxSfxSources, AudioGroup::Effects);
}

eng::AudioSourceComponent* AudioManager2::GetAudioSourceVoice() {
    return TakeSource(audioSourcesVoices, maxVoiceSources, AudioGroup::Voices);
}

eng::AudioSourceComponent* AudioManager2::TakeSource(Pool& pool, int max, AudioGroup group) {
    // Handles whose component is gone are removed first; the steps below use each handle
    // unchecked, and dead ones would count towards the limit.
    std::erase_if(pool, [](const auto& source) { return !source; });
    for (auto& source : pool)
        if (!source->Source().IsPlaying()) return source.Get();
    // With a limit of 6 and six sources sounding, the first in the pool is cut off and handed out,
    // whatever it plays. An empty pool skips this step, so even a limit of 0 yields one source.
    if (!pool.empty() && static_cast<int>(pool.size()) >= max) {
        pool.front()->Source().Stop();
        return pool.front().Get();
    }
    return AddSource(pool, group);
}

eng::AudioSourceComponent* AudioManager2::AddSource(Pool& pool, AudioGroup group) {
    // No volume is set here; PlayOnce and FillEffectSources do that for the sources they obtain.
    auto* added = Owner().AddComponent<eng::AudioSourceComponent>(MixerGroup(group));
    pool.emplace_back(added);
    return added;
}

void AudioManager2::FillEffectSources() {
    std::erase_if(audioSourcesSFX, [](const auto& source) { return !source; });
    // The floor of 1 keeps a negative limit from turning into a huge unsigned size. With such a
    // limit the loop below adds nothing.
    audioSourcesSFX.reserve(static_cast<std::size_t>(std::max(maxSfxSources, 1)));
    const float volume = GetSfxVolume();
    while (static_cast<int>(audioSourcesSFX.size()) < maxSfxSources)
        AddSource(audioSourcesSFX, AudioGroup::Effects)->Source().SetVolume(volume);
}

void AudioManager2::PlaySFX(std::string_view name, std::string_view path, float volume) {
    // A volume of 0 or below means the stored one, so 0 does not play the effect silently.
    PlayOnce(PoolKind::Effects, LoadClip(AudioCategory::SFX, name, path),
             volume > 0.0f ? volume : GetSfxVolume(), name);
}

void AudioManager2::PlaySFX(std::shared_ptr<const eng::AudioClip> clip, float volume) {
    PlayOnce(PoolKind::Effects, std::move(clip), volume > 0.0f ? volume : GetSfxVolume(),
             "(no clip given)");
}

void AudioManager2::PlayVoiceClip(std::string_view name) {
    PlayOnce(PoolKind::Voices, LoadClip(AudioCategory::Voice, name), GetVoiceVolume(), name);
}

void AudioManager2::PlayOnce(PoolKind pool, std::shared_ptr<const eng::AudioClip> clip,
                             float volume, std::string_view what) {
    // Checked before a source is taken, so a missing clip can not cut off a sound when the pool is
    // full.
    if (!clip) {
        eng::Log::Warning("Not found: {}", what);
        return;
    }
    auto* taken = pool == PoolKind::Effects ? GetAudioSourceSFX() : GetAudioSourceVoice();
    taken->Source().SetVolume(volume);
    // The callback has to come before PlayOneShot, since the move there leaves clip empty.
    if (pool == PoolKind::Effects && onEffectPlayed) onEffectPlayed(*clip);
    taken->Source().PlayOneShot(std::move(clip));
}

// Background music.

std::shared_ptr<const eng::AudioClip> AudioManager2::GetBgmClip() const {
    return bgmSource ? bgmSource->Source().Clip() : nullptr;
}

void AudioManager2::StopBGM() {
    if (bgmSource) bgmSource->Source().Stop();
}

void AudioManager2::PauseBGM() {
    // LoopRange does not count a pause as the end of a single pass, so the clip stays set; after
    // StopBGM that routine clears it.
    if (bgmSource) bgmSource->Source().Pause();
}

void AudioManager2::SetBGMLoop(bool isLoop) {
    SetBgmISLOOP(isLoop);
    if (bgmSource)
        bgmSource->Source().SetLoopMode(GetBgmISLOOP() ? eng::LoopMode::Loop : eng::LoopMode::Once);
}

void AudioManager2::PlayBGMusic(std::string_view name) {
    auto clip = LoadClip(AudioCategory::Background, name);
    if (!clip) {
        eng::Log::Warning("Not found BGMusic: {}", name);
        return;
    }
    PlayBGMusic(std::move(clip), true);
}

void AudioManager2::PlayBGMusic(std::shared_ptr<const eng::AudioClip> clip, bool fade) {
    if (!bgmSource) return;
    eng::AudioSource& source = bgmSource->Source();
    // Returning here also keeps a loop range that is set on the running music. The same clip when
    // paused or stopped goes on and is started again.
    if (source.Clip() == clip && source.IsPlaying()) return;
    // A loop range is in seconds of the clip it was set for.
    DropLoopRange();
    if (fade) {
        StartRoutine(CrossFade(std::move(clip)));
        return;
    }
    source.SetClip(std::move(clip));
    source.SetVolume(GetMusicVolume());
    source.SetLoopMode(GetBgmISLOOP() ? eng::LoopMode::Loop : eng::LoopMode::Once);
    source.Play();
}

eng::Routine AudioManager2::CrossFade(std::shared_ptr<const eng::AudioClip> clip) {
    // The routine holds its own handle and tests it after each wait, because the component may be
    // destroyed while a fade runs.
    const eng::Ref<eng::AudioSourceComponent> music = bgmSource;
    if (music && music->Source().Clip()) co_await Fade(music, FadeDirection::Out);
    if (!music) co_return;
    eng::AudioSource& source = music->Source();
    // The clip is swapped once the old music has faded to 0, so the change is not heard as a cut.
    source.SetClip(clip);
    if (!clip) {
        source.Stop();
        co_return;
    }
    if (!source.IsPlaying()) source.Play();
    co_await Fade(music, FadeDirection::In);
    if (!music) co_return;
    // The last step of the fade stops short of the full volume, so it is set here. The loop mode
    // follows the stored switch as it is now, not as it was when the fade began.
    music->Source().SetVolume(GetMusicVolume());
    music->Source().SetLoopMode(GetBgmISLOOP() ? eng::LoopMode::Loop : eng::LoopMode::Once);
}

// Steps once a frame on unscaled time, so a fade runs at the same speed while the game's time
// scale is 0. Each step follows the stored music volume, which may change meanwhile.
eng::Routine AudioManager2::Fade(eng::Ref<eng::AudioSourceComponent> music,
                                 FadeDirection direction) {
    // The time is added after the wait for the next frame, so the first step runs at 0 and each
    // later one counts the frame just passed.
    for (double elapsed = 0.0; elapsed < kFadeSeconds;
         elapsed += GetWorld().GetTime().unscaledDeltaTime) {
        if (!music) co_return;
        const double share = direction == FadeDirection::Out
                                 ? (kFadeSeconds - elapsed) / kFadeSeconds
                                 : elapsed / kFadeSeconds;
        // With a stored volume of 0.3, a step at 0.1 of the 0.3 seconds gives about 0.2 when
        // fading out and 0.1 when fading in.
        music->Source().SetVolume(GetMusicVolume() * static_cast<float>(share));
        co_await eng::NextFrame{};
    }
    // The loop ends before the share reaches 0, so silence is set outright.
    if (music && direction == FadeDirection::Out) music->Source().SetVolume(0.0f);
}

// Loop ranges.

void AudioManager2::SetBGMLoop(bool isLoop, float start, float end) {
    if (start >= end) {
        eng::Log::Error("Loop end time must be bigger than loop start time");
        return;
    }
    if (start < 0.0f || end < 0.0f) {
        eng::Log::Error("Loop time must be bigger than 0");
        return;
    }
    if (bgmSource && bgmSource->Source().IsPlaying()) {
        const auto& clip = bgmSource->Source().Clip();
        const double length = clip ? clip->Length() : 0.0;
        if (start > length || end > length)
            eng::Log::Error("Loop time must be bigger than audio clip length");
    }
    // An earlier range has to go first: its scheduled stop would cut into the new one, and its
    // waiting routine could clear the clip.
    DropLoopRange();
    loopRoutine = StartRoutine(LoopRange(isLoop, start, end));
}

void AudioManager2::DropLoopRange() {
    // The handle is emptied as the routine is stopped, so a second call has no old routine to
    // stop.
    StopRoutine(std::exchange(loopRoutine, {}));
    if (!bgmSource) return;
    bgmSource->Source().ClearLoopRange();
    bgmSource->Source().CancelScheduledStop();
}

// The repeat is the mixer's loop range, which wraps on the exact sample; the single pass ends on
// a stop scheduled on the mixer clock for the moment the music reaches end.
eng::Routine AudioManager2::LoopRange(bool isLoop, double start, double end) {
    const eng::Ref<eng::AudioSourceComponent> music = bgmSource;
    if (!music || !music->Source().IsPlaying()) co_return;
    // Stored only once the music is known to be playing; a refused range leaves the switch alone.
    SetBgmISLOOP(isLoop);
    eng::AudioSource& source = music->Source();
    source.SetTime(start);
    if (isLoop) {
        source.SetLoopRange(start, end);
        source.SetLoopMode(eng::LoopMode::Loop);
        co_return;
    }
    source.ClearLoopRange();
    source.SetLoopMode(eng::LoopMode::Once);
    // The distance in the clip is divided by the pitch to get mixer time: from 10 to 25 seconds
    // takes 15 seconds at pitch 1 and 7.5 at pitch 2.
    if (eng::Mixer* mixer = source.GetMixer())
        source.StopScheduled(mixer->Time() + (end - start) / source.Pitch());
    const std::shared_ptr<const eng::AudioClip> clip = source.Clip();
    // Over once the music has stopped, or once another clip took its place.
    const auto over = eng::WaitUntil::Owning([music, clip] {
        return !music || music->Source().Clip() != clip ||
               (!music->Source().IsPlaying() && !music->Source().IsPaused());
    });
    co_await over;
    // Cleared only when it is still the clip of this pass; one that took its place is left alone.
    if (music && music->Source().Clip() == clip) music->Source().SetClip(nullptr);
}

}  // namespace br
