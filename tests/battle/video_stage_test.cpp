// A stage with a video on a real battle: the song player runs the video on the song's own clock,
// and a video shorter or longer than the song, or none at all, leaves the song to play to its end
// (a missing file logs once). The video stops with the song and closes when the battle goes.
#include <gtest/gtest.h>

#include <filesystem>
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

// The stage's video: a player over `file`, set in `video` when the stage is built.
void GiveTheStageAVideo(BattleHarness& battle, const std::filesystem::path& file,
                        eng::Ref<eng::VideoPlayer>& video) {
    battle.customizeStage = [file, &video](MapData& stage) {
        eng::SceneObject* object = stage.GetWorld().CreateObject("video", &stage.Owner());
        object->AddComponent<eng::SpriteRenderer>();
        video = object->AddComponent<eng::VideoPlayer>();
        video->file = file;
        stage.videoPlayer = object;
    };
}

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
    GiveTheStageAVideo(battle, file, video);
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

// A pause holds the picture with the music, a seek takes it to the song's new place, and a
// resume plays both on together.
TEST(VideoStage, FollowsTheSongThroughPauseAndSeek) {
    eng::testing::TempVideoFolder folder;
    const auto file = folder / "stage.mp4";
    ASSERT_TRUE(eng::testing::WriteGreyVideo(file, 32, 16, 90));
    BattleHarness battle(MakeChart({{1.0f, 0, true}, {8.0f, 1, true}}), 10.0f);
    eng::Ref<eng::VideoPlayer> video;
    GiveTheStageAVideo(battle, file, video);
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.MusicTime() > 2.0f; }, 10.0));
    battle.Controller().PauseGame();
    battle.Step();
    const double held = video->ShownTime();
    EXPECT_FALSE(video->IsPlaying());
    battle.Step(120);
    EXPECT_EQ(video->ShownTime(), held);
    battle.Music().SetTimePlayMusic(6.0f);
    battle.Controller().ResumeGame();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().isPlaying(); }, 6.0));
    battle.Step(30);
    EXPECT_TRUE(video->IsPlaying());
    EXPECT_NEAR(video->ShownTime(), battle.MusicTime(), 0.1 + BattleHarness::kFrame);
    EXPECT_GT(video->ShownTime(), 5.9);
}

// A video among the start animations plays once on its own clock, and the song starts at its
// end; one that can not be played ends at once.
TEST(VideoStage, AStartVideoPlaysToItsEndBeforeTheSong) {
    eng::testing::TempVideoFolder folder;
    const auto file = folder / "intro.mp4";
    ASSERT_TRUE(eng::testing::WriteGreyVideo(file, 32, 16, 12));
    struct Case {
        const char* what;
        std::filesystem::path file;
        double seconds;
    };
    for (const Case& c : {Case{"playable", file, 1.2}, Case{"missing", folder / "gone.mp4", 0.0}}) {
        SCOPED_TRACE(c.what);
        BattleHarness battle(MakeChart({{30.0f, 0, true}}));
        eng::Ref<eng::SceneObject> intro;
        battle.customizeStage = [&](MapData& stage) {
            eng::SceneObject* object = stage.GetWorld().CreateObject("intro", &stage.Owner());
            object->AddComponent<eng::SpriteRenderer>();
            object->AddComponent<eng::VideoPlayer>()->file = c.file;
            object->SetActive(false);
            stage.listStartAnimation.emplace_back(object);
            intro = object;
        };
        battle.Load();
        battle.Step(2);
        ASSERT_TRUE(intro);
        const double started = battle.Now();
        ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().isAnimationDone; }, 5.0));
        EXPECT_NEAR(battle.Now() - started, c.seconds, 0.1 + 2.5 * BattleHarness::kFrame);
        EXPECT_FALSE(intro->ActiveSelf());
        if (c.seconds > 0) {
            EXPECT_EQ(intro->GetComponent<eng::VideoPlayer>()->FramesShown(), 12);
        }
    }
}

}  // namespace
}  // namespace br::test
