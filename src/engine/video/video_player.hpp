#pragma once
// A video on the sprite renderer of its object, stretched to `size` world units. It follows a
// clock: the one it is given (a song's position, so the picture keeps step with the music as
// heard), or else its own, which moves on with the scaled frame time while it plays. Each frame it
// shows the latest frame due by that time: frames that fell behind are dropped without being
// converted, and nothing ever waits for a frame. A clock that jumps (a seek, a replay) makes it
// seek. At its end it holds its last frame, or starts again when it loops. A file that is missing
// or damaged logs one line, and the player shows nothing and reports a length of 0. Frames are
// decoded, converted and written to the texture in Update, on the main thread; the texture goes
// to the device when it is next drawn. Leaving (destroy) closes the file.
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {

class SpriteRenderer;
class Texture;
class VideoDecoder;

// A video file found among the assets by its resource path (".mp4", ".mkv", ".webm", ".avi").
struct VideoFile {
    std::filesystem::path path;
};
void RegisterVideoFileResources();

class VideoPlayer : public Cloneable<VideoPlayer> {
public:
    VideoPlayer();
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    std::filesystem::path file;
    bool playOnAwake = true;
    bool isLooping = false;
    Vec2 size{1.0f, 1.0f};
    std::function<double()> clock;

    void Play();
    void Pause();
    // Pauses and goes back to the start.
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Opens the file now (the first Play or Update does it otherwise); false when it can not be
    // played.
    bool Prepare();
    // Seconds of the video; 0 when it can not be played.
    double Length();
    // The time of the frame shown; below 0 before the first.
    double ShownTime() const { return shownTime_; }
    bool HasEnded() const { return ended_; }
    int FramesShown() const { return framesShown_; }
    int FramesDropped() const { return framesDropped_; }
    const std::shared_ptr<Texture>& FrameTexture() const { return texture_; }

    // Brings the picture to the frame due at `seconds` of the video.
    void ShowTime(double seconds);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fail(std::string_view what);

    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture> texture_;
    Ref<SpriteRenderer> renderer_;
    bool opened_ = false;
    bool failed_ = false;
    bool playing_ = false;
    bool ended_ = false;
    bool hasPending_ = false;
    double pendingTime_ = 0.0;
    double shownTime_ = -1.0;
    double ownTime_ = 0.0;
    double duration_ = 0.0;
    int framesShown_ = 0;
    int framesDropped_ = 0;
};

}  // namespace eng
