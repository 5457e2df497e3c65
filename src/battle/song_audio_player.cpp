/*
 * Loads a song's clips, puts them on two mixer sources and drives both as one. LoadSongAudio only
 * prepares: it takes the stage's clips or starts decoding files, and sets the loading flag. Update
 * polls until the requests are done, and Finish then gives the clips to the sources and raises the
 * completed or the error event. Awake makes the sources, so it has to run first; without an audio
 * system they stay null and the playback calls do nothing.
 */
#include "battle/song_audio_player.hpp"

#include <filesystem>

#include "battle/map_data.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "foundation/song.hpp"
#include "platform/files/data_folder.hpp"

namespace br {

std::string FindSongAudioFile(const std::string& name) {
    const plat::DataPath downloaded("MusicData", name + ".mp3");
    if (downloaded.IsValid()) {
        if (auto path = plat::Data().Resolve(downloaded); path && std::filesystem::exists(*path))
            return path->string();
    }
    // The roots are tried in order and the first one holding the file wins.
    for (const auto& root : eng::Resources::Roots()) {
        std::filesystem::path path = root / "MusicData" / (name + ".mp3");
        if (std::filesystem::exists(path)) return path.string();
    }
    return {};
}

// Constructor and destructor are defined here because the header only declares the source type,
// and unique_ptr needs the complete type to delete it.
SongAudioPlayer::SongAudioPlayer() = default;
SongAudioPlayer::~SongAudioPlayer() = default;

void SongAudioPlayer::Awake() {
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    if (!audio) {
        eng::Log::Warning("Song player :: no audio system, the song cannot play");
        return;
    }
    instSource_ = std::make_unique<eng::AudioSource>(audio->GetMixer());
    voiceSource_ = std::make_unique<eng::AudioSource>(audio->GetMixer());
    eng::Log::Info("Init audio source");
}

void SongAudioPlayer::LoadSongAudio(const Song& song, const MapData* stage) {
    hasVocal_ = song.hasVocal;
    loadCompletedRaised_ = false;
    // Drops what the last song left behind; otherwise its voice clip could end up under a song
    // whose own voice track is missing.
    instClip_.reset();
    voiceClip_.reset();
    instRequest_.reset();
    voiceRequest_.reset();
    if (stage && stage->musicInst) {
        instClip_ = stage->musicInst;
        if (hasVocal_) voiceClip_ = stage->musicVoice;
        loading_ = true;  // completes in the next update, like a file load
        return;
    }
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    const std::string instFile = FindSongAudioFile(song.GetInstFileName());
    if (!audio || instFile.empty()) {
        eng::Log::Error("Song audio :: instrumental not found :: {}", song.GetInstFileName());
        loading_ = false;
        // Raised inside this call and not in a later update, so listeners must be bound before
        // loading starts.
        onLoadMusicError.Invoke();
        return;
    }
    instRequest_ = audio->Loader().LoadAsync(instFile);
    if (hasVocal_) {
        const std::string voiceFile = FindSongAudioFile(song.GetVoicesFileName());
        if (voiceFile.empty())
            eng::Log::Warning(
                "Song audio :: voice track not found, the instrumental plays alone "
                ":: {}",
                song.GetVoicesFileName());
        else
            voiceRequest_ = audio->Loader().LoadAsync(voiceFile);
    }
    loading_ = true;
}

void SongAudioPlayer::Update() {
    if (!loading_) return;
    if (instRequest_) {
        // Waits for both tracks, so the completed event is not raised while the voice is still
        // decoding.
        if (!instRequest_->IsDone() || (voiceRequest_ && !voiceRequest_->IsDone())) return;
        instClip_ = instRequest_->Clip();
        if (voiceRequest_) voiceClip_ = voiceRequest_->Clip();
        instRequest_.reset();
        voiceRequest_.reset();
    }
    Finish();
}

void SongAudioPlayer::Finish() {
    // Cleared before the events are raised, so a listener may start another load from them without
    // its loading flag being wiped here.
    loading_ = false;
    // The two sources are made together in Awake, so testing this one covers the voice source as
    // well.
    if (!instClip_ || !instSource_) {
        eng::Log::Error("Song audio :: the instrumental could not be loaded");
        onLoadMusicError.Invoke();
        return;
    }
    instSource_->SetClip(instClip_);
    // The voice clip may be null here; setting it anyway removes the last song's clip, and Play
    // passes over a source without one.
    voiceSource_->SetClip(voiceClip_);
    if (!loadCompletedRaised_) {
        loadCompletedRaised_ = true;
        onLoadMusicCompleted.Invoke();
    }
}

void SongAudioPlayer::Play() {
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    if (!instSource_ || !audio) return;
    // The batch lasts until the function returns, so both sources are started within it.
    eng::Mixer::Batch together(audio->GetMixer());
    for (eng::AudioSource* s : {instSource_.get(), hasVocal_ ? voiceSource_.get() : nullptr}) {
        if (!s || !s->Clip()) continue;
        // A paused source goes on from where it stopped, an idle one starts and a playing one is
        // left alone, so a second Play changes nothing.
        if (s->IsPaused())
            s->UnPause();
        else if (!s->IsPlaying())
            s->Play();
    }
}

void SongAudioPlayer::Pause() {
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    if (!instSource_ || !audio) return;
    eng::Mixer::Batch together(audio->GetMixer());
    instSource_->Pause();
    if (hasVocal_) voiceSource_->Pause();
}

float SongAudioPlayer::GetTime() const {
    return instSource_ ? static_cast<float>(instSource_->SmoothedTime()) : 0.0f;
}

float SongAudioPlayer::GetLength() const {
    return instSource_ && instSource_->Clip() ? static_cast<float>(instSource_->Clip()->Length())
                                              : 0.0f;
}

void SongAudioPlayer::ChangeTime(float seconds) {
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    if (!instSource_ || !audio) return;
    eng::Mixer::Batch together(audio->GetMixer());
    instSource_->SetTime(seconds);
    if (hasVocal_ && voiceSource_->Clip()) voiceSource_->SetTime(seconds);
}

void SongAudioPlayer::ChangePlaybackSpeed(float speed) {
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    if (!instSource_ || !audio) return;
    eng::Mixer::Batch together(audio->GetMixer());
    instSource_->SetPitch(speed);
    // Set even for a song without vocals, so both sources already share one speed when a later
    // song uses the voice.
    voiceSource_->SetPitch(speed);
}

void SongAudioPlayer::SetVolume(bool voice, float volume) {
    eng::AudioSource* s = voice ? voiceSource_.get() : instSource_.get();
    // The source is null before Awake or without an audio system; the volume is then dropped, and
    // GetVolume answers 0.
    if (s) s->SetVolume(volume);
}

float SongAudioPlayer::GetVolume(bool voice) const {
    const eng::AudioSource* s = voice ? voiceSource_.get() : instSource_.get();
    return s ? s->Volume() : 0.0f;
}

void SongAudioPlayer::Dispose() {
    // Keeps Update from finishing a load that was still under way. The sources themselves stay, so
    // another song can be loaded afterwards.
    loading_ = false;
    instRequest_.reset();
    voiceRequest_.reset();
    if (instSource_) instSource_->Stop();
    if (voiceSource_) voiceSource_->Stop();
}

}  // namespace br
