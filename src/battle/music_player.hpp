#pragma once
// The battle's song player: the instrumental on one source and, for songs with a voice track,
// the voices on a second, started, paused, sought and re-pitched together on the same sample.
// The instrumental's position is the battle's music clock. The clips come from the stage when it
// carries an instrumental, else from "MusicData/<name>.mp3" in the persistent data folder, else
// from the same file in the application's assets (a copy that cannot be decoded gives way to the
// next), played streamed so that a battle holds the files rather than their samples; a custom
// clip can also be handed in.
//
// Every load ends in exactly one of onLoadMusicCompleted and onLoadMusicError: a missing voice
// track plays the instrumental alone, a missing or undecodable instrumental is an error.
// A file load completes in a later frame (an instrumental found nowhere fails inside the call); a
// stage load after the next fixed step; a custom clip inside the call. A video stage's player
// derives from this one and overrides Play, Pause and LoadSongAudio (song, stage). Main thread
// only; loads run as routines of the component.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source_component.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"

namespace eng {
class AudioClip;
}

namespace br {

class MapData;
class Song;

using MusicLoadHandler = std::function<void()>;

class MusicPlayer : public eng::Component {
public:
    eng::Ref<eng::AudioSourceComponent> instSource;
    eng::Ref<eng::AudioSourceComponent> voiceSource;
    eng::Event<> onLoadMusicCompleted;
    eng::Event<> onLoadMusicError;
    // The song being loaded or played; its hasVocal decides whether the voice source is used.
    std::shared_ptr<Song> song;
    bool loadCompletedRaised = false;
    // At least one clip came from a file; only such clips are released by Dispose.
    bool ownsLoadedClips = false;

    // Makes the two sources, each on a child object of its own: first the instrumental's, then
    // the voices'.
    void Awake() override;

    virtual void Pause();
    virtual void Play();
    // From the stage's clips when it has an instrumental, else from files.
    virtual void LoadSongAudio(std::shared_ptr<Song> song, const MapData* stage);
    // A custom clip as the instrumental; the song record then reports no voice track.
    void LoadSongAudio(std::shared_ptr<Song> song, std::shared_ptr<const eng::AudioClip> clip);

    // Seconds played of the instrumental, as the listener hears them.
    float GetTime() const;
    // Length in seconds of the instrumental's clip; 0 without one.
    float GetLength() const;
    void ChangeTime(float seconds);
    // The pitch of both tracks: above 1 the song plays faster and higher.
    void ChangePlaybackSpeed(float speed);
    // The voice source's volume when voice, else the instrumental's.
    void SetVolume(bool voice, float volume);
    // Stops the sources and releases the clips that were loaded from files; stage and custom
    // clips are left alone.
    void Dispose();

private:
    enum class Track { Inst, Voice };

    bool HasVoiceTrack() const;
    void BeginLoad(std::shared_ptr<Song> loading);
    void StartLoad(eng::Routine load);
    eng::Routine WaitForStageClips();
    eng::Routine LoadClipFromFile(eng::Ref<eng::AudioSourceComponent> source, std::string fileName,
                                  Track track);
    void OnClipLoaded();
    void RaiseCompleted();
    void RaiseError(std::string_view reason);

    std::vector<eng::RoutineHandle> loads_;
    int pendingFiles_ = 0;
    bool outcomeRaised_ = false;
};

}  // namespace br
