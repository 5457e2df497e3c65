#pragma once
// The battle's song player on the engine's mixer: the instrumental and, for songs with a voice
// track, the voice track on two sources started, paused, sought and re-pitched together in one
// mixer batch so that they stay sample-locked. The clips are the stage's own when it has an
// instrumental; otherwise "/MusicData/" + name + ".mp3" from the persistent data folder when it is
// there, else from the application package. A missing voice track plays the instrumental alone; a
// missing instrumental is a load error. Main thread only.
#include <memory>
#include <string>

#include "battle/song_player.hpp"

namespace eng {
class AudioClip;
class AudioClipRequest;
class AudioSource;
}  // namespace eng

namespace br {

class SongAudioPlayer : public SongPlayer {
public:
    SongAudioPlayer();
    ~SongAudioPlayer() override;

    void Awake() override;
    void Update() override;

    void LoadSongAudio(const Song& song, const MapData* stage) override;
    void Play() override;
    void Pause() override;
    float GetTime() const override;
    float GetLength() const override;
    void ChangeTime(float seconds) override;
    void ChangePlaybackSpeed(float speed) override;
    void SetVolume(bool voice, float volume) override;
    float GetVolume(bool voice) const override;
    void Dispose() override;

private:
    void Finish();
    bool hasVocal_ = false;
    bool loading_ = false;
    bool loadCompletedRaised_ = false;
    std::unique_ptr<eng::AudioSource> instSource_;
    std::unique_ptr<eng::AudioSource> voiceSource_;
    std::shared_ptr<eng::AudioClipRequest> instRequest_;
    std::shared_ptr<eng::AudioClipRequest> voiceRequest_;
    std::shared_ptr<const eng::AudioClip> instClip_;
    std::shared_ptr<const eng::AudioClip> voiceClip_;
};

// Where a song's audio file is: the downloaded one in the data folder when present, else the one
// in the application package; empty when neither exists.
std::string FindSongAudioFile(const std::string& name);

}  // namespace br
