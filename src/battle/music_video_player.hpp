#pragma once
// The song player of a stage with a video backdrop: the same two tracks, with the stage's video
// started and paused together with them. The video follows the song's own clock (the position
// heard), so it keeps step through pauses, revives and seeks. A video that can not be played
// leaves the song playing on its own. Main thread only.
#include "battle/music_player.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class VideoPlayer;
}

namespace br {

class MusicVideoPlayer : public MusicPlayer {
public:
    eng::Ref<eng::VideoPlayer> videoPlayer;

    void LoadSongAudio(std::shared_ptr<Song> song, const MapData* stage) override;
    void Play() override;
    void Pause() override;
};

}  // namespace br
