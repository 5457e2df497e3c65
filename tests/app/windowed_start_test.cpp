// A start of the program as a window makes it: the first scene's persistent objects, "Main", then
// a song picked through the level controller and the battle loaded. The battle plays that song's
// own audio from the game's assets.
#include <gtest/gtest.h>

#include "app/game_app.hpp"
#include "battle/game_controller.hpp"
#include "battle/music_controller.hpp"
#include "battle/music_player.hpp"
#include "foundation/level_controller.hpp"
#include "game_scenes_world.hpp"

namespace br {
namespace {

class WindowedStart : public ::testing::Test, protected testing::GameScenesWorld {
protected:
    void StepUntil(const std::function<bool()>& condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / testing::AudioWorld::kFrame); ++i) {
            if (condition()) return;
            sound.Step();
        }
    }
};

TEST_F(WindowedStart, ASongPickedThroughTheLevelControllerPlaysItsOwnAudio) {
    eng::World& world = sound.World();
    world.LoadScene(GameApp::kFirstScene);
    StepUntil([&] { return world.ActiveScene().Name() == "Main"; }, 1.0);
    ASSERT_EQ(world.ActiveScene().Name(), "Main");
    LevelController* levels = LevelController::ins.Get();
    ASSERT_NE(levels, nullptr);

    // The song whose music the build renders, picked as a screen picks it.
    auto song = std::make_shared<Song>("rooftop_static", "rooftop_static", "Rooftop Static", "",
                                       true, false, true, true);
    levels->listSong.push_back(song);
    levels->StartGame(PlayMode::FreePlay, "rooftop_static", false);
    world.LoadScene("Game");

    const auto inst = [] {
        GameController* battle = GameController::THIS.Get();
        MusicController* music = battle ? battle->musicController.Get() : nullptr;
        MusicPlayer* player = music ? music->musicPlayer.Get() : nullptr;
        return player ? &player->instSource->Source() : nullptr;
    };
    StepUntil([&] { return inst() && inst()->IsPlaying(); }, 10.0);
    ASSERT_NE(inst(), nullptr);
    ASSERT_TRUE(inst()->IsPlaying()) << "the song's instrumental never started";
    ASSERT_TRUE(inst()->Clip());
    EXPECT_EQ(inst()->Clip()->Name(), "rooftop_static_Inst");
    EXPECT_EQ(GameController::THIS->songID, "rooftop_static");
    const double started = inst()->Time();
    sound.Step(30);
    EXPECT_NEAR(inst()->Time() - started, 0.5, 0.02) << "the music clock runs on the silent mixer";
}

}  // namespace
}  // namespace br
