/*
 * Plays a video file on a SpriteRenderer, choosing frames by a clock rather than by counting
 * updates. Prepare opens the file on first need and sets up the texture and sprite; Update then
 * passes the time, from `clock` if one is set or else its own sum of frame times, to ShowTime.
 * ShowTime seeks or decodes until the next frame lies in the future, and converts only the last
 * frame due.
 */
#include "engine/video/video_player.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/video/video_decoder.hpp"

namespace eng {
namespace {

// A clock this far behind the frame shown, or this far ahead of it, makes the player seek
// rather than decode its way there.
constexpr double kBackTolerance = 0.05;
constexpr double kSeekAhead = 1.0;
// A frame whose time equals the clock's but for rounding is due.
constexpr double kDueSlack = 1e-6;

}  // namespace

void RegisterVideoFileResources() {
    Resources::RegisterLoader<VideoFile>(
        {".mp4", ".mkv", ".webm", ".avi"},
        [](const std::filesystem::path& path) {
            return std::make_shared<VideoFile>(VideoFile{path});
        },
        LoaderThreading::AnyThread);
}

VideoPlayer::VideoPlayer() = default;

// Only the settings are copied; the copy opens its own decoder and texture when first needed.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Cloneable(other),
      file(other.file),
      playOnAwake(other.playOnAwake),
      isLooping(other.isLooping),
      size(other.size),
      clock(other.clock) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Fail(std::string_view what) {
    failed_ = true;
    playing_ = false;
    Log::Error("Video :: {} {}; the video is left out", file.string(), what);
}

bool VideoPlayer::Prepare() {
    // A failure is remembered, so a bad file is tried and logged once, not on each call.
    if (opened_ || failed_) return opened_;
    decoder_ = std::make_unique<VideoDecoder>();
    std::string error;
    if (file.empty()) error = "no file";
    if (error.empty() && !decoder_->Open(file, error)) error = error.empty() ? "unreadable" : error;
    if (!error.empty()) {
        decoder_.reset();
        Fail("could not be opened: " + error);
        return false;
    }
    opened_ = true;
    duration_ = decoder_->Duration();
    const int w = decoder_->Width();
    const int h = decoder_->Height();
    texture_ = std::make_shared<Texture>(
        file.filename().string(),
        PixelImage{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)},
        TexturePixels::Kept);
    renderer_ = Owner().GetComponent<SpriteRenderer>();
    if (SpriteRenderer* renderer = renderer_.Get()) {
        // The frame spans `size`: its width through the density, its height through the scale.
        const float ppu = static_cast<float>(w) / size.x;
        renderer->SetSprite(Sprite::Whole(texture_, ppu));
        const Vec3 scale = GetTransform().LocalScale();
        // For 640 x 360 pixels and a size of 4 x 3, ppu is 160 and the sprite is 2.25 high, so the
        // y scale becomes 3 * 160 / 360 = 1.333 to reach 3.
        GetTransform().SetLocalScale({scale.x, size.y * ppu / static_cast<float>(h), scale.z});
    }
    return true;
}

double VideoPlayer::Length() {
    return Prepare() ? duration_ : 0.0;
}

void VideoPlayer::Play() {
    if (!Prepare()) return;
    playing_ = true;
}

void VideoPlayer::Pause() {
    playing_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    ownTime_ = 0.0;
    if (opened_) ShowTime(0.0);
}

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::Update() {
    if (!playing_) return;
    if (!clock) ownTime_ += GetWorld().GetTime().deltaTime;
    ShowTime(clock ? clock() : ownTime_);
}

void VideoPlayer::ShowTime(double t) {
    if (!opened_ || failed_) return;
    // Negative times are raised to 0 first because fmod keeps the sign. With a duration of 10,
    // 23.5 becomes 3.5; the jump back at each loop then triggers the seek below.
    if (isLooping && duration_ > 0.0) t = std::fmod(std::max(t, 0.0), duration_);
    if (shownTime_ >= 0.0 && (t + kBackTolerance < shownTime_ || t > shownTime_ + kSeekAhead)) {
        decoder_->Seek(t);
        // The waiting frame belongs to the old position, and an end reached there no longer holds.
        hasPending_ = false;
        ended_ = false;
        // Counts the target as shown, so that the next call does not seek again if no frame was
        // due yet.
        shownTime_ = t;
    }
    bool changed = false;
    while (!ended_) {
        if (!hasPending_) {
            std::string error;
            switch (decoder_->DecodeNext(pendingTime_, error)) {
                case VideoDecoder::Result::Frame:
                    hasPending_ = true;
                    break;
                case VideoDecoder::Result::End:
                    ended_ = true;
                    continue;
                case VideoDecoder::Result::Error:
                    // What was shown stays; the song goes on without more frames.
                    Fail("is damaged: " + error);
                    return;
            }
        }
        // A frame still in the future stays pending, and a later call takes it without decoding
        // again.
        if (pendingTime_ > t + kDueSlack) break;
        // With 0.04 shown and t = 0.12, the frames at 0.08 and 0.12 are both taken; the second
        // finds `changed` set, so one drop is counted and only 0.12 is converted.
        if (changed) ++framesDropped_;
        decoder_->TakePending();
        hasPending_ = false;
        shownTime_ = pendingTime_;
        changed = true;
    }
    if (!changed) return;
    ++framesShown_;
    decoder_->ConvertShown(texture_->EditPixels());
}

void VideoPlayer::OnDestroy() {
    playing_ = false;
    decoder_.reset();
}

}  // namespace eng
