/*
 * Runs two data checks that report through the log: one over stages and their clips, one over
 * songs and their files. Each test places the check in a world with its data, steps once and
 * compares the messages, including that correct entries cause none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "foundation/map_data_unit_test.hpp"
#include "foundation/song_data_unit_test.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "progress_world.hpp"

namespace br {
namespace {

// Two silent samples are enough, since the check is tested on clip names.
std::shared_ptr<const eng::AudioClip> Clip(const char* name) {
    return std::make_shared<eng::AudioClip>(name, std::vector<float>{0.0f, 0.0f}, 44100);
}

// A null name leaves that clip unset, which is how a stage without it is made.
MapData* Stage(eng::World& world, const char* name, const char* inst, const char* voice) {
    auto* stage = world.CreateObject(name)->AddComponent<MapData>();
    if (inst) stage->musicInst = Clip(inst);
    if (voice) stage->musicVoice = Clip(voice);
    return stage;
}

TEST(MapDataUnitTest, NamesEveryStageWhoseClipsAreMissingOrMisnamed) {
    eng::World world;
    auto* check = testing::Place<MapDataUnitTest>(world, "Check", [&](MapDataUnitTest& c) {
        // The one correct stage: its clip names differ from the stage name only in case, which
        // must not count as an error.
        c.listMap = {Stage(world, "MyStage", "mystage_Inst", "MYSTAGE_Voices"),
                     Stage(world, "Wrong", "other_Inst", nullptr),
                     Stage(world, "Silent", nullptr, "silent"),
                     Stage(world, "Voice", "voice_Inst", "choir_Voices")};
    });
    eng::LogCapture log;
    world.Step(0.016);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "TestAllMusicFileInMapData"));
    EXPECT_FALSE(log.Contains("MyStage"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "File nhac inst gan vao map bi sai ten Wrong"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Chua gan file nhac cho map Silent"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "File nhac voice gan vao map bi sai ten Voice"));
    // One opening line and one error for each faulty stage. "Silent" is reported for its missing
    // clip alone, not for its voice name too.
    EXPECT_EQ(log.Lines().size(), 4u);
    (void)check;
}

TEST(SongDataUnitTest, NamesEverySongWithoutItsStageOrChartAndFinishes) {
    plat::TemporaryDataFolder assets;
    const auto roots = eng::Resources::Roots();
    eng::Resources::SetRoots({assets.Root()});
    ASSERT_TRUE(assets.Folder().WriteText("Level/complete.json", "{}"));
    ASSERT_TRUE(assets.Folder().WriteText("maps/complete.json", "{}"));
    ASSERT_TRUE(assets.Folder().WriteText("Level/packed.json", "{}"));

    auto songs = testing::MakeSongs({{"complete", 1}, {"no_chart", 1}, {"packed", 2}});
    // Entry 2 is "packed", which has no file under maps/; being left out of the build must spare
    // it the error.
    songs->listSong[2]->isIncludeInBuild = false;  // its stage comes with its pack
    eng::World world;
    eng::LogCapture log;
    testing::Place<SongDataUnitTest>(world, "Check",
                                     [&](SongDataUnitTest& c) { c.songData = songs; });
    world.Step(0.016);
    eng::Resources::SetRoots(roots);
    // Files cached from the temporary folder would otherwise still be found by later tests.
    eng::Resources::ClearCache();

    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Thieu map trong build no_chart"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Thieu level trong build no_chart"));
    // Both belong to "no_chart", so neither "complete" nor "packed" was reported.
    EXPECT_EQ(log.Count("Thieu"), 2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Hoan thanh unit test songData"));
}

}  // namespace
}  // namespace br
