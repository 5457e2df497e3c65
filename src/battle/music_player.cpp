/*
 * Plays a song on two audio sources, instrumental and voices, and loads their clips. Both
 * LoadSongAudio overloads begin with BeginLoad, which drops the previous load's routines and
 * state, and then either take clips that are already there or start one routine per file. The
 * routines meet in OnClipLoaded, where pendingFiles_ holds the outcome back until the last file is
 * in, and RaiseCompleted or RaiseError then reports it. Awake has to make the sources first, or a
 * load ends in an error.
 */
#include "battle/music_player.hpp"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "battle/map_data.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "foundation/audio_group.hpp"
#include "foundation/song.hpp"
#include "platform/files/data_folder.hpp"

namespace br {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kMusicFolder = "MusicData";

// Commands to both tracks issued while one lives reach the mixer in one buffer, so the two
// tracks start, stop, seek and change pitch on the same sample.
class TrackBatch {
public:
    // A null source or one without a mixer leaves the batch empty, so callers may build one before
    // they have checked the source.
    explicit TrackBatch(const eng::Ref<eng::AudioSourceComponent>& source) {
        if (eng::Mixer* mixer = source ? source->Source().GetMixer() : nullptr)
            batch_.emplace(*mixer);
    }

private:
    std::optional<eng::Mixer::Batch> batch_;
};

bool IsFile(const fs::path& path) {
    // With an error code the query returns false for a path that cannot be read instead of
    // throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// A song file's copies in the order they are tried: the one downloaded into the persistent data
// folder, then the one among the application's assets. The name comes from song data, so it must
// be a plain file name.
std::vector<fs::path> FindSongFiles(const std::string& fileName) {
    const std::string file = fileName + ".mp3";
    // The name is checked before any path is built from it. A refusal returns an empty list, which
    // LoadClipFromFile treats like a song found nowhere.
    if (!plat::IsSafeName(file)) {
        eng::Log::Error("Song audio :: refused the file name :: {}", fileName);
        return {};
    }
    std::vector<fs::path> found;
    if (auto downloaded = plat::Data().Resolve(plat::DataPath(kMusicFolder, file));
        downloaded && IsFile(*downloaded))
        found.push_back(*downloaded);
    for (const fs::path& root : eng::Resources::Roots())
        if (fs::path packaged = root / kMusicFolder / file; IsFile(packaged)) {
            found.push_back(std::move(packaged));
            // The first root that has the file wins, so the list holds at most two paths.
            break;
        }
    return found;
}

eng::AudioSourceComponent* MakeTrackSource(eng::Component& player, std::string name) {
    eng::SceneObject* object = player.GetWorld().CreateObject(std::move(name), &player.Owner());
    return object->AddComponent<eng::AudioSourceComponent>(MixerGroup(AudioGroup::Song));
}

}  // namespace

void MusicPlayer::Awake() {
    instSource = MakeTrackSource(*this, "instSource");
    voiceSource = MakeTrackSource(*this, "voiceSource");
    eng::Log::Info("Init audio source");
}

bool MusicPlayer::HasVoiceTrack() const {
    return song && song->hasVocal;
}

// Playback.

void MusicPlayer::Play() {
    if (!instSource) return;
    TrackBatch batch(instSource);
    instSource->Source().Play();
    // The voice source may still hold an earlier song's clip, as loading a song without voices
    // does not clear it. The song's hasVocal therefore decides here, not the presence of a clip.
    if (HasVoiceTrack() && voiceSource) voiceSource->Source().Play();
}

void MusicPlayer::Pause() {
    if (!instSource) return;
    TrackBatch batch(instSource);
    instSource->Source().Pause();
    if (HasVoiceTrack() && voiceSource) voiceSource->Source().Pause();
}

float MusicPlayer::GetTime() const {
    return instSource ? static_cast<float>(instSource->Source().HeardTime()) : 0.0f;
}

float MusicPlayer::GetLength() const {
    // The 0 also tells MusicTimeBar that there is nothing to divide by.
    if (!instSource || !instSource->Source().Clip()) return 0.0f;
    return static_cast<float>(instSource->Source().Clip()->Length());
}

void MusicPlayer::ChangeTime(float seconds) {
    if (!instSource) return;
    TrackBatch batch(instSource);
    instSource->Source().SetTime(seconds);
    if (HasVoiceTrack() && voiceSource) voiceSource->Source().SetTime(seconds);
}

void MusicPlayer::ChangePlaybackSpeed(float speed) {
    TrackBatch batch(instSource);
    if (instSource) instSource->Source().SetPitch(speed);
    // The pitch is set even when the song has no voices, so that the two sources still agree when
    // a later song has them.
    if (voiceSource) voiceSource->Source().SetPitch(speed);
}

void MusicPlayer::SetVolume(bool voice, float volume) {
    const eng::Ref<eng::AudioSourceComponent>& source = voice ? voiceSource : instSource;
    if (source) source->Source().SetVolume(volume);
}

void MusicPlayer::Dispose() {
    // Stage and custom clips leave ownsLoadedClips false, so for them this returns without even
    // stopping the sources.
    if (!instSource || !ownsLoadedClips) return;
    for (const auto* track : {&instSource, &voiceSource}) {
        if (!*track || !(*track)->Source().Clip()) continue;
        eng::AudioSource& source = (*track)->Source();
        source.Stop();
        // The mixer lets go of the samples once the audio side has; nothing else holds them.
        source.SetClip(nullptr);
    }
    // A second call does nothing until another file load sets the flag again.
    ownsLoadedClips = false;
}

// Loading.

void MusicPlayer::BeginLoad(std::shared_ptr<Song> loading) {
    // Old routines stop before the state is reset. One left running could put the previous song's
    // clip on a source or count down the new load's pendingFiles_.
    for (eng::RoutineHandle load : loads_)
        StopRoutine(load);
    loads_.clear();
    song = std::move(loading);
    loadCompletedRaised = false;
    ownsLoadedClips = false;
    outcomeRaised_ = false;
    pendingFiles_ = 0;
}

void MusicPlayer::StartLoad(eng::Routine load) {
    eng::RoutineHandle handle = StartRoutine(std::move(load));
    // Without a running routine nothing would ever report an outcome, so the error is raised here.
    if (!handle) {
        RaiseError("the player is inactive");
        return;
    }
    loads_.push_back(handle);
}

void MusicPlayer::LoadSongAudio(std::shared_ptr<Song> loading, const MapData* stage) {
    BeginLoad(std::move(loading));
    if (!song) {
        RaiseError("no song");
        return;
    }
    if (!instSource || !voiceSource) {
        RaiseError("the player's sources are gone");
        return;
    }
    if (stage && stage->musicInst) {
        instSource->Source().SetClip(stage->musicInst);
        if (HasVoiceTrack()) voiceSource->Source().SetClip(stage->musicVoice);
        // pendingFiles_ is still 0 from BeginLoad, so the one OnClipLoaded call after the fixed
        // step reports the outcome.
        StartLoad(WaitForStageClips());
        return;
    }
    // The count must be complete before the first routine starts. With voices it goes 2, 1, 0 and
    // the outcome waits for the 0; counted up file by file, an early first finish would report too
    // soon.
    pendingFiles_ = HasVoiceTrack() ? 2 : 1;
    StartLoad(LoadClipFromFile(instSource, song->GetInstFileName(), Track::Inst));
    // The first routine may already have failed inside StartLoad, when there is no instrumental
    // file to wait for; the voices are then not loaded.
    if (HasVoiceTrack() && !outcomeRaised_)
        StartLoad(LoadClipFromFile(voiceSource, song->GetVoicesFileName(), Track::Voice));
}

void MusicPlayer::LoadSongAudio(std::shared_ptr<Song> loading,
                                std::shared_ptr<const eng::AudioClip> clip) {
    BeginLoad(std::move(loading));
    if (!song) {
        RaiseError("no song");
        return;
    }
    // The record is shared: it reports no voice track for the rest of the run.
    song->hasVocal = false;
    if (!clip) {
        RaiseError("no custom clip");
        return;
    }
    if (!instSource) {
        RaiseError("the player's sources are gone");
        return;
    }
    instSource->Source().SetClip(std::move(clip));
    // The event fires before this call returns, so listeners have to be attached beforehand.
    RaiseCompleted();
}

eng::Routine MusicPlayer::WaitForStageClips() {
    co_await eng::NextFixedStep{};
    OnClipLoaded();
}

// The parameters are taken by value because they must live in the routine across its waits, after
// the caller's own strings are gone.
eng::Routine MusicPlayer::LoadClipFromFile(eng::Ref<eng::AudioSourceComponent> source,
                                           std::string fileName, Track track) {
    const std::vector<fs::path> files = FindSongFiles(fileName);
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    if (!audio) {
        eng::Log::Error("Song audio :: no audio system to load {}", fileName);
    } else if (files.empty()) {
        eng::Log::Warning("Song audio :: not found :: {}.mp3", fileName);
    }
    // A damaged copy gives way to the next one: a broken download to the built-in file.
    for (std::size_t i = 0; audio && i < files.size(); ++i) {
        eng::Log::Info("load from directory :: path :: file://{}", files[i].string());
        const auto request = audio->Loader().LoadStreamedAsync(files[i]);
        const auto decoded = eng::WaitUntil::Owning([request] { return request->IsDone(); });
        co_await decoded;
        if (!request->Clip()) {
            eng::Log::Warning("Song audio :: cannot be decoded :: {}", files[i].string());
            continue;
        }
        // The source may have been destroyed during the wait, so it is checked again.
        if (source) source->Source().SetClip(request->Clip());
        ownsLoadedClips = true;
        break;
    }
    // A missing instrumental fails the load at once; a missing voice track only leaves the
    // instrumental to play alone.
    if (track == Track::Inst && (!source || !source->Source().Clip())) {
        RaiseError(fileName + ".mp3 could not be loaded");
        // pendingFiles_ is not counted down on this path. A voice load that ends later still
        // raises nothing, because outcomeRaised_ is set.
        co_return;
    }
    // A voice track gets here even when no copy of it loaded, so the instrumental is not kept
    // waiting for it.
    --pendingFiles_;
    OnClipLoaded();
}

void MusicPlayer::OnClipLoaded() {
    const bool hasInst = instSource && instSource->Source().Clip();
    const bool hasVoice = voiceSource && voiceSource->Source().Clip();
    eng::Log::Info("Load song complete {}{}", hasInst ? " audio 1 " : " ",
                   hasVoice ? " audio 2" : "");
    // With two file loads the outcome comes once, after the later of the two.
    if (!song || outcomeRaised_ || pendingFiles_ > 0) return;
    if (!hasInst) {
        RaiseError("no instrumental clip");
        return;
    }
    if (HasVoiceTrack() && !hasVoice)
        eng::Log::Warning("Song audio :: no voice track, the instrumental plays alone :: {}",
                          song->id);
    RaiseCompleted();
}

void MusicPlayer::RaiseCompleted() {
    // The flags are set before the event. Set afterwards, they would overwrite the reset made by a
    // new load that a listener starts.
    outcomeRaised_ = true;
    loadCompletedRaised = true;
    onLoadMusicCompleted.Invoke();
}

void MusicPlayer::RaiseError(std::string_view reason) {
    outcomeRaised_ = true;
    eng::Log::Error("Song audio :: load failed :: {}", reason);
    onLoadMusicError.Invoke();
}

}  // namespace br
