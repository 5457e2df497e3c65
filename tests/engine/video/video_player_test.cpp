/*
 * Plays generated grey videos and reads the frame number back from the grey, so a wrong frame
 * appears as a wrong number. The first test drives the decoder by hand; the others put a
 * VideoPlayer in a World whose clock is a plain field of the fixture. StepAt sets that field and
 * then steps the world, and ShownFrame reads the result from the texture. The tests thus choose
 * the time themselves, and may jump ahead or back as they like.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/video/video_decoder.hpp"
#include "engine/video/video_player.hpp"
#include "test_videos.hpp"

namespace eng {
namespace {

using testing::FrameOfGrey;
using testing::GreyOfFrame;
using testing::TempVideoFolder;
using testing::WriteGreyVideo;

// Also as many as the greys can number: frame 11 has level 236, while a frame 12 would need 256
// and wrap to 0 in its byte.
constexpr int kFrames = 12;  // at 10 frames a second: 1.2 s
// Less than half of the 20 levels between two frames, so a grey that passes cannot belong to a
// neighbour.
constexpr int kGreyTolerance = 4;

// Reads the top byte of the packed pixel, a colour channel; the low byte is alpha. One channel is
// enough since the frames are written with all three colours equal.
int GreyAt(const PixelImage& image, int x, int y) {
    return static_cast<int>(image.At(x, y) >> 24);
}

// Every width the converter may meet, odd multiples of its vector sizes included: the RGBA frame
// must be filled to its last pixel and not one byte further (the sanitizer build checks the
// second).
TEST(VideoDecoderTest, ConvertsWholeFramesIntoTheirImageAtAnySize) {
    struct Case {
        int width, height;
    };
    TempVideoFolder folder;
    for (const Case c : {Case{540, 960}, Case{34, 18}, Case{2, 2}, Case{66, 8}, Case{250, 6}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const auto file =
            folder / (std::to_string(c.width) + "x" + std::to_string(c.height) + ".mp4");
        ASSERT_TRUE(WriteGreyVideo(file, c.width, c.height, 2));
        VideoDecoder decoder;
        std::string error;
        ASSERT_TRUE(decoder.Open(file, error)) << error;
        PixelImage image;
        for (int i = 0; i < 2; ++i) {
            // Starts at a value no frame has, so a decoder that leaves it unset fails the check on
            // the time.
            double seconds = -1.0;
            ASSERT_EQ(decoder.DecodeNext(seconds, error), VideoDecoder::Result::Frame) << error;
            EXPECT_NEAR(seconds, i * 0.1, 1e-6);
            decoder.TakePending();
            // The same image serves both frames: if the second conversion wrote nothing, grey 16
            // would remain where 36 is expected.
            decoder.ConvertShown(image);
            ASSERT_EQ(image.width, c.width);
            ASSERT_EQ(image.height, c.height);
            ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(c.width) * c.height * 4);
            EXPECT_NEAR(GreyAt(image, 0, 0), GreyOfFrame(i), kGreyTolerance);
            EXPECT_NEAR(GreyAt(image, c.width - 1, c.height - 1), GreyOfFrame(i), kGreyTolerance);
            EXPECT_EQ(image.At(c.width - 1, c.height - 1) & 0xFF, 0xFFu);
        }
        double seconds = 0.0;
        EXPECT_EQ(decoder.DecodeNext(seconds, error), VideoDecoder::Result::End);
    }
}

class VideoPlayerTest : public ::testing::Test {
protected:
    // Nothing starts until the test calls Play. The clock lambda reads the fixture's field at each
    // call, so a later change of the field reaches the player.
    VideoPlayer& MakePlayer(const std::filesystem::path& file) {
        SceneObject* object = world.CreateObject("video");
        object->AddComponent<SpriteRenderer>();
        auto* player = object->AddComponent<VideoPlayer>();
        player->file = file;
        player->playOnAwake = false;
        player->clock = [this] { return clock; };
        return *player;
    }
    // The frame the player shows, read from its texture.
    static int ShownFrame(const VideoPlayer& player) {
        // Needs a player that has a texture; for a file that failed to open FrameTexture() is
        // null.
        return FrameOfGrey(GreyAt(player.FrameTexture()->Pixels(), 1, 1));
    }
    // The clock is set first so that this very step sees it. The step length stays 1/60 s even
    // when the clock jumps by seconds or runs back.
    void StepAt(double seconds) {
        clock = seconds;
        world.Step(1.0 / 60);
    }

    // Declared before the world and so destroyed after it: the folder outlives the players that
    // read from it.
    TempVideoFolder folder;
    World world;
    double clock = 0.0;
};

TEST_F(VideoPlayerTest, ShowsTheFrameDueOnItsClockAndSeeksWhenTheClockJumps) {
    const auto file = folder / "grey.mp4";
    ASSERT_TRUE(WriteGreyVideo(file, 32, 16, kFrames));
    VideoPlayer& player = MakePlayer(file);
    ASSERT_TRUE(player.Prepare());
    // The margin lets the length be one frame of 0.1 s off either way, but not two.
    EXPECT_NEAR(player.Length(), 1.2, 0.11);
    player.Play();
    struct Step {
        double clock;
        int frame;
    };
    // Forward, back (a replay or a seek), across the end of a key frame's group and far ahead.
    for (const Step s : {Step{0.0, 0}, Step{0.05, 0}, Step{0.1, 1}, Step{0.35, 3}, Step{0.95, 9},
                         Step{0.25, 2}, Step{0.0, 0}, Step{1.15, 11}, Step{0.5, 5}}) {
        SCOPED_TRACE(s.clock);
        StepAt(s.clock);
        EXPECT_EQ(ShownFrame(player), s.frame);
        // The time is the frame's own, not the clock's: at 0.35 s frame 3 is shown and reports
        // 0.3.
        EXPECT_NEAR(player.ShownTime(), s.frame * 0.1, 1e-6);
    }
}

TEST_F(VideoPlayerTest, AFrameThatFellBehindIsDroppedAndNeverWaitedFor) {
    const auto file = folder / "grey.mp4";
    ASSERT_TRUE(WriteGreyVideo(file, 32, 16, kFrames));
    VideoPlayer& player = MakePlayer(file);
    player.Play();
    StepAt(0.0);
    ASSERT_EQ(player.FramesShown(), 1);
    // One long frame: the clock moved on by 0.55 s; frames 1 to 4 are passed over unconverted.
    StepAt(0.55);
    EXPECT_EQ(ShownFrame(player), 5);
    // Frame 0 and frame 5 make two; a frame passed over counts as dropped, not as shown.
    EXPECT_EQ(player.FramesShown(), 2);
    EXPECT_EQ(player.FramesDropped(), 4);
    // A clock that has not reached the next frame shows the same one without decoding anew.
    StepAt(0.58);
    // Frame 6 is due at 0.6 s, so at 0.58 frame 5 still stands.
    EXPECT_EQ(player.FramesShown(), 2);
}

TEST_F(VideoPlayerTest, PausedItHoldsItsFrameAndPlaysOnFromTheClock) {
    const auto file = folder / "grey.mp4";
    ASSERT_TRUE(WriteGreyVideo(file, 32, 16, kFrames));
    VideoPlayer& player = MakePlayer(file);
    player.Play();
    StepAt(0.3);
    player.Pause();
    // The clock runs on during the pause, yet frame 3 stays.
    StepAt(0.7);
    EXPECT_EQ(ShownFrame(player), 3);
    player.Play();
    StepAt(0.7);
    // The paused time is not subtracted: the player goes straight to the frame due at 0.7 s
    // instead of resuming at frame 4.
    EXPECT_EQ(ShownFrame(player), 7);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // Stop itself brings back the first frame; no step comes between.
    EXPECT_EQ(ShownFrame(player), 0);
}

TEST_F(VideoPlayerTest, AVideoShorterThanItsClockHoldsItsLastFrame) {
    const auto file = folder / "short.mp4";
    ASSERT_TRUE(WriteGreyVideo(file, 32, 16, kFrames));
    LogCapture log;
    VideoPlayer& player = MakePlayer(file);
    player.Play();
    // The first time lies within the last frame, due at 1.1 s; the others lie past the end at 1.2
    // s.
    for (const double t : {1.15, 1.5, 3.0, 30.0}) {
        StepAt(t);
        EXPECT_EQ(ShownFrame(player), kFrames - 1);
    }
    EXPECT_TRUE(player.HasEnded());
    // Reaching the end does not stop the player, which is why a clock that returns can show frames
    // again without another Play.
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Video"));
    // A clock that comes back (a replay) finds the start again.
    StepAt(0.2);
    EXPECT_EQ(ShownFrame(player), 2);
    EXPECT_FALSE(player.HasEnded());
}

TEST_F(VideoPlayerTest, ALoopingVideoStartsAgainAtItsEnd) {
    const auto file = folder / "loop.mp4";
    ASSERT_TRUE(WriteGreyVideo(file, 32, 16, kFrames));
    VideoPlayer& player = MakePlayer(file);
    player.isLooping = true;
    player.Play();
    StepAt(1.1);
    EXPECT_EQ(ShownFrame(player), 11);
    // 1.55 s less one length of 1.2 s leaves 0.35 s, hence frame 3.
    StepAt(1.2 + 0.35);
    EXPECT_EQ(ShownFrame(player), 3);
}

TEST_F(VideoPlayerTest, AMissingOrDamagedFileLogsOnceAndShowsNothing) {
    const auto damaged = folder / "damaged.mp4";
    {
        // The block closes the stream, so all bytes are written before a player opens the file.
        std::ofstream out(damaged, std::ios::binary);
        for (int i = 0; i < 4096; ++i)
            out.put(static_cast<char>(i * 7919 % 251));
    }
    for (const std::filesystem::path& file :
         {folder / "missing.mp4", damaged, std::filesystem::path{}}) {
        SCOPED_TRACE(file.string());
        LogCapture log;
        VideoPlayer& player = MakePlayer(file);
        EXPECT_FALSE(player.Prepare());
        player.Play();
        for (int i = 0; i < 5; ++i)
            StepAt(0.1 * i);
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(player.Length(), 0.0);
        EXPECT_EQ(player.FrameTexture(), nullptr);
        // One message covers Prepare, Play and five steps, so a failed file is not reported again
        // at each attempt. Players of the earlier rounds are still in the world and must stay
        // silent too.
        EXPECT_EQ(log.Count("Video ::"), 1);
    }
}

TEST_F(VideoPlayerTest, AFileCutShortPlaysWhatItHoldsAndLogsAtMostOnce) {
    const auto cut = folder / "cut.mkv";
    {
        // The same frames in a container that can be read from its start without an index.
        ASSERT_TRUE(WriteGreyVideo(cut, 32, 16, kFrames));
        const auto size = std::filesystem::file_size(cut);
        std::filesystem::resize_file(cut, size * 2 / 3);
    }
    LogCapture log;
    VideoPlayer& player = MakePlayer(cut);
    player.Play();
    // Runs to 1.5 s, beyond the full length, so the player surely meets the cut.
    for (int i = 0; i <= 30; ++i)
        StepAt(0.05 * i);
    // Only a lower bound: how many frames survive depends on how their bytes are spread over the
    // file.
    EXPECT_GE(ShownFrame(player), 3);
    EXPECT_LE(log.Count("Video ::"), 1);
}

}  // namespace
}  // namespace eng
