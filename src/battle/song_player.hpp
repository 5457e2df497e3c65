#pragma once
// What the battle's music controller needs of the song player: load a song's instrumental and
// voice tracks, play, pause and seek them together, the instrumental's position as the music clock,
// its length, the playback speed and the two volumes. Main thread only.
#include "battle/battle_event.hpp"
#include "engine/core/component.hpp"

namespace br {

class MapData;
class Song;

class SongPlayer : public eng::Component {
public:
    BattleEvent<> onLoadMusicCompleted;
    BattleEvent<> onLoadMusicError;

    // Takes the stage's own clips when it has an instrumental, else loads the song's files.
    virtual void LoadSongAudio(const Song& song, const MapData* stage) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    // Seconds played of the instrumental.
    virtual float GetTime() const = 0;
    // Length of the instrumental in seconds.
    virtual float GetLength() const = 0;
    virtual void ChangeTime(float seconds) = 0;
    virtual void ChangePlaybackSpeed(float speed) = 0;
    // The voice track when `voice` is true, else the instrumental.
    virtual void SetVolume(bool voice, float volume) = 0;
    virtual float GetVolume(bool voice) const = 0;
    virtual void Dispose() = 0;
};

}  // namespace br
