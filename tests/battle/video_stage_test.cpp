// A stage with a video on a real battle: the song player runs the video on the song's own clock,
// and a video shorter or longer than the song, or none at all, leaves the song to play to its end
// (a missing file logs once). The video stops with the song and closes when the battle goes.
#include <gtest/gtest.h>

#include <string>

#include "../engine/video/test_videos.hpp"
#include "battle/music_video_player.hpp"
#include "battle_harness.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/video/video_player.hpp"

namespace br::test {
namespace {

constexpr float kSongSeconds = 5.0f;

struct VideoCase {
    const char* what;
    int frames;  // at 10 a second; 0: no file
    int errorLines;
};

class VideoStageTest : public ::testing::TestWithParam<VideoCase> {};

TEST_P(VideoStageTest, TheSongPlaysToItsEndWithTheVideoInStep) {
    const VideoCase& c = GetParam();
    eng::testing::TempVideoFolder folder;
    const auto file = folder / "stage.mp4";
    if (c.frames > 0) {
        ASSERT_TRUE(eng::testing::WriteGreyVideo(file, 32, 16, c.frames));
    }
    eng::LogCapture log;
    BattleHarness battle(MakeChart({{1.0f, 0, true}, {3.5f, 1, true}}), kSongSeconds);
    eng::Ref<eng::VideoPlayer> video;
    battle.customizeStage = [&](MapData& stage) {
        eng::SceneObject* object = stage.GetWorld().CreateObject("video", &stage.Owner());
        object->AddComponent<eng::SpriteRenderer>();
        video = object->AddComponent<eng::VideoPlayer>();
        video->file = file;
        stage.videoPlayer = object;
    };
    EndRecorder ends;
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.MusicTime() > 0.5f; }, 10.0));
    ASSERT_NE(dynamic_cast<MusicVideoPlayer*>(battle.Music().musicPlayer.Get()), nullptr);
    ASSERT_TRUE(video);
    const double videoSeconds = c.frames / 10.0;
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            const double t = battle.MusicTime();
            // While both run, the picture is the frame due on the song clock.
            if (c.frames > 0 && t < videoSeconds - 0.1) {
                EXPECT_NEAR(video->ShownTime(), t, 0.1 + BattleHarness::kFrame) << t;
            }
            return !ends.outcomes.empty();
        },
        kSongSeconds + 6.0));
    EXPECT_EQ(ends.outcomes.front(), "complete");
    EXPECT_FALSE(video->IsPlaying());
    if (c.frames > 0) {
        // It held its last frame past its end, or stopped with the song before its own.
        const double last = (c.frames - 1) / 10.0;
        EXPECT_NEAR(video->ShownTime(), std::min(last, static_cast<double>(battle.MusicTime())),
                    0.2);
    }
    EXPECT_EQ(log.Count("Video ::"), c.errorLines);
    battle.World().Destroy(&video->Owner());
    battle.Step();
    EXPECT_FALSE(video);
}

INSTANTIATE_TEST_SUITE_P(Lengths, VideoStageTest,
                         ::testing::Values(VideoCase{"shorter", 12, 0}, VideoCase{"longer", 90, 0},
                                           VideoCase{"missing", 0, 1}),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace br::test
