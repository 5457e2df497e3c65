// Progress kept across a restart: two worlds, one after the other, over one SQLite file in one
// data folder, as two runs of the program would be.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/play_counter.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "platform/preferences.hpp"
#include "platform/sqlite_preferences.hpp"
#include "progress_world.hpp"

namespace br {
namespace {

using testing::MakeSongs;
using testing::Place;

std::shared_ptr<SongData> Songs() {
    return MakeSongs({{"tutorial", 0}, {"a1", 1}, {"a2", 1}, {"b1", 2}});
}

// One run of the game on the folder: the store opened from its file, the run's objects, and a
// normal quit that saves.
class GameRun {
public:
    explicit GameRun(const plat::DataFolder& folder)
        : previous_(plat::InstallPrefs(plat::SqlitePreferences::Open(folder))) {
        auto songs = Songs();
        levels = Place<LevelController>(world, "LevelController",
                                        [&](LevelController& c) { c.songData = songs; });
        store = Place<GameStatic>(world, "GameStatic", [&](GameStatic& s) { s.songData = songs; });
        world.Step(1.0 / 60.0);
    }
    ~GameRun() {
        plat::Prefs().Save();
        plat::InstallPrefs(std::move(previous_));
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    testing::ConsoleScope console;
    std::unique_ptr<plat::Preferences> previous_;
    eng::World world;
    LevelController* levels = nullptr;
    GameStatic* store = nullptr;
};

TEST(ProgressPersistence, BestScoresAndWeekProgressSurviveARestart) {
    plat::TemporaryDataFolder folder;
    {
        GameRun first(folder.Folder());
        first.levels->currentWeek = 1;
        first.levels->StartGame(PlayMode::StoryMode, "", false);
        first.levels->AddScore(300);
        ASSERT_TRUE(first.levels->NextSong());  // a2: week 1 opens
        first.levels->AddScore(200);
        ASSERT_TRUE(first.levels->NextSong());  // b1: week 2 opens, written without a save
        first.store->UnlockSong("b1", 0);
    }
    GameRun second(folder.Folder());
    EXPECT_EQ(GameStatic::getHighScore("a1"), 300);
    EXPECT_EQ(GameStatic::getHighScore("week-1"), 500);
    EXPECT_EQ(plat::Prefs().GetInt("current-week-unlock", 0), 2);
    EXPECT_TRUE(second.store->isSongUnlock("b1"));
    EXPECT_EQ(second.store->getTotalNumberSongUnlock(), 1);
    EXPECT_EQ(PlayCounter::GetNumberTimePlayGame(), 2);
}

TEST(ProgressPersistence, ADamagedDatabaseIsMovedAsideAndPlayStartsAfresh) {
    plat::TemporaryDataFolder folder;
    const auto file = folder.Root() / plat::SqlitePreferences::kFileName;
    std::ofstream(file) << "these bytes are not a database, whatever their length may be......";
    eng::LogCapture log;
    {
        GameRun damaged(folder.Folder());
        EXPECT_TRUE(damaged.store->isSongUnlock("tutorial")) << "the first-run unlocks again";
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
        GameStatic::saveHighScore("a1", 40);
    }
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Preferences :: "));
    GameRun next(folder.Folder());
    EXPECT_EQ(GameStatic::getHighScore("a1"), 40) << "the fresh database keeps new progress";
}

}  // namespace
}  // namespace br
