/*
 * Loads the game's first scene into a fresh world and follows it to "Main", checking which shared
 * objects exist on the way. The song loader and the scenes are registered before LoadScene,
 * because the song list is expected to be filled without a single frame having run. The progress
 * store must still be absent once the title is reached.
 */
#include <gtest/gtest.h>

#include "app/game_app.hpp"
#include "engine/core/resources.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/progress_world.hpp"
#include "foundation/song_data_loader.hpp"
#include "platform/preferences.hpp"
#include "services/remote_config.hpp"

namespace br {
namespace {

TEST(StartUpOrder, TheFirstScenesMakeTheRunsObjectsInTheOrderTheyNeedEachOther) {
    testing::ProgressWorld w;
    const auto roots = eng::Resources::Roots();
    eng::Resources::SetRoots({BR_SOURCE_ASSETS_DIR});
    RegisterSongDataLoader();
    RegisterScenes(w.world);
    w.world.LoadScene(GameApp::kFirstScene);

    ASSERT_TRUE(RemoteConfig::ins);
    EXPECT_TRUE(RemoteConfig::ins->onRemoteConfigLoad.HasListeners())
        << "the level controller found the remote configuration";
    ASSERT_TRUE(LevelController::ins);
    EXPECT_FALSE(LevelController::ins->listSong.empty());
    EXPECT_TRUE(LevelController::ins->eventSongData);
    EXPECT_TRUE(plat::Console().Has("uw") && plat::Console().Has("kc"));

    for (int frame = 0; frame < 10 && w.world.ActiveScene().Name() != "Main"; ++frame)
        w.world.Step(1.0 / 60.0);
    ASSERT_EQ(w.world.ActiveScene().Name(), "Main");
    EXPECT_FALSE(GameStatic::ins)
        << "the title screens hold no progress store: the title counts the launch itself";
    EXPECT_TRUE(LevelController::ins) << "kept across the load";

    // Roots and cache are static, so tests that run later in this process would see the ones set
    // here.
    eng::Resources::SetRoots(roots);
    eng::Resources::ClearCache();
}

}  // namespace
}  // namespace br
