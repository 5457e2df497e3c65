// Progress kept across a restart: two worlds, one after the other, over one SQLite file in one
// data folder, as two runs of the program would be.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// The store of a run, with a hook called before each of its commits.
std::unique_ptr<plat::SqlitePreferences> StoreOf(const plat::DataFolder& folder,
                                                 std::function<bool()> commitHook) {
    auto store = plat::SqlitePreferences::Open(folder);
    store->SetCommitHook(std::move(commitHook));
    return store;
}

// One run of the game on the folder: the store opened from its file, the run's objects, and a
// normal quit that saves.
class GameRun {
public:
    explicit GameRun(const plat::DataFolder& folder, std::function<bool()> commitHook = {})
        : previous_(plat::InstallPrefs(StoreOf(folder, std::move(commitHook)))) {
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

// The first start is killed at its first disk sync, then at its second, and so on until one runs
// through: after each, the next start finds the tutorial unlocked.
TEST(ProgressPersistence, AFirstStartKilledAtAnyDiskSyncLeavesTheTutorialUnlocked) {
    for (int killAt = 1;; ++killAt) {
        plat::TemporaryDataFolder folder;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int syncs = 0;
            {
                GameRun first(folder.Folder(), [&] {
                    if (++syncs == killAt) ::raise(SIGKILL);
                    return true;
                });
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status);
        {
            GameRun next(folder.Folder());
            EXPECT_TRUE(next.store->isSongUnlock("tutorial")) << "killed at disk sync " << killAt;
        }
        if (!killed) {
            EXPECT_GT(killAt, 1) << "a first start syncs at least once";
            break;
        }
    }
}

}  // namespace
}  // namespace br
