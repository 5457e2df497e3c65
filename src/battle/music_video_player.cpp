/*
 * Adds a stage's video to the song player: each override runs the base class first, then does the
 * video's part.
 */
#include "battle/music_video_player.hpp"

#include "battle/map_data.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/video/video_player.hpp"

namespace br {

void MusicVideoPlayer::LoadSongAudio(std::shared_ptr<Song> loading, const MapData* stage) {
    MusicPlayer::LoadSongAudio(std::move(loading), stage);
    eng::SceneObject* object = stage ? stage->videoPlayer.Get() : nullptr;
    eng::VideoPlayer* video = object ? object->GetComponent<eng::VideoPlayer>() : nullptr;
    if (!video) return;
    videoPlayer = video;
    // The video must wait for Play, so that it starts with the song.
    video->playOnAwake = false;
    // The clock holds a Ref rather than a bare this, so it reads 0 once the player is gone.
    video->clock = [self = eng::Ref<MusicPlayer>(this)] {
        return self ? static_cast<double>(self->GetTime()) : 0.0;
    };
    video->Prepare();
}

void MusicVideoPlayer::Play() {
    MusicPlayer::Play();
    if (eng::VideoPlayer* video = videoPlayer.Get()) video->Play();
}

void MusicVideoPlayer::Pause() {
    MusicPlayer::Pause();
    if (eng::VideoPlayer* video = videoPlayer.Get()) video->Pause();
}

}  // namespace br
