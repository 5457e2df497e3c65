/*
 * Runs debug console commands as text and checks their effect on the level controller, the
 * preferences, GameController and the log. The fixture builds a world with a level controller, a
 * progress store and a battle. The commands find that battle through the store's gameController
 * handle, so resetting the handle gives the state without a battle. A successful jump moves
 * currentSongId and reloads the battle, which the captured log shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/game_controller.hpp"
#include "engine/core/log.hpp"
#include "foundation/debug_list.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "platform/console/debug_console.hpp"
#include "platform/preferences.hpp"
#include "progress_world.hpp"

namespace br {
namespace {

using testing::MakeSongs;
using testing::ProgressWorld;

constexpr const char* kReloaded = "GameController :: ReloadScene";

// Weeks 0 to 2; the progress store holds a battle so that reloads can be seen.
class DebugCommandsTest : public ::testing::Test {
protected:
    DebugCommandsTest() {
        // The index commands work on list positions: tutorial is 0, a1 is 1, a2 is 2 and b1 is 3,
        // so week 2 starts at position 3.
        auto songs = MakeSongs({{"tutorial", 0}, {"a1", 1}, {"a2", 1}, {"b1", 2}});
        levels = w.AddLevelController(songs);
        store = w.AddProgressStore(songs);
        store->gameController = w.world.CreateObject("Game")->AddComponent<GameController>();
        // A reload rebuilds the battle scene: a progress store holding a new battle.
        w.world.RegisterScene("Game",
                              {[this, songs](eng::World& world) {
                                   // Points store at the new progress store, so that code using
                                   // store after a reload reaches the new battle and not the
                                   // replaced one.
                                   store = w.AddProgressStore(songs);
                                   store->gameController =
                                       world.CreateObject("Game")->AddComponent<GameController>();
                               },
                               {}});
    }

    ProgressWorld w;
    LevelController* levels = nullptr;
    GameStatic* store = nullptr;
};

struct CommandCase {
    const char* line;
    int startIndex;
    int expectedIndex;
    const char* expectedLog;  // the one line the command logs
};

// "nl" at 2 moves to 3, but at 3 it looks for 4, past the four songs, and stays. "cw 2" lands on
// 3, the first song of week 2. A bad index or week leaves the position alone, while "cli nope"
// logs its error and still moves from 2 to 0.
TEST_F(DebugCommandsTest, IndexCommandsJumpAndReloadOrLogTheBadValue) {
    const std::vector<CommandCase> cases{
        {"cl 2", 0, 2, kReloaded},
        {"cl 0", 3, 0, kReloaded},
        {"cl 4", 1, 1, "Can not find level id 4"},
        {"cl -1", 1, 1, "Can not find level id -1"},
        {"cl two", 1, 1, "Can not find level id two"},
        {"cl", 1, 1, "Can not find level id "},
        {"nl", 2, 3, kReloaded},
        {"nl", 3, 3, "Can not find level id 4"},
        {"cw 1", 0, 1, kReloaded},
        {"cw 2", 0, 3, kReloaded},
        {"cw 3", 2, 2, "Can not find level id 3"},
        {"cw x", 2, 2, "Can not find level id x"},
        {"cli a2", 0, 2, kReloaded},
        {"cli nope", 2, 0, "Can not find level id nope"},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.line);
        levels->currentSongId = c.startIndex;
        // Created anew for each row, so the line count below covers one command only.
        eng::LogCapture log;
        EXPECT_TRUE(plat::Console().Execute(c.line));
        EXPECT_EQ(levels->currentSongId, c.expectedIndex);
        // Must stop the test on failure: front() on an empty list is undefined.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.expectedLog)) << log.Lines().front().text;
        // Compared as a string, since two const char* operands would compare addresses.
        if (std::string(c.expectedLog) != kReloaded) {
            EXPECT_EQ(log.Lines().front().level, eng::LogLevel::Error);
        }
    }
}

TEST_F(DebugCommandsTest, WithoutABattleTheJumpsOnlyLog) {
    // Without the handle the jump still happens, and only the reload is replaced by a log line.
    store->gameController.Reset();
    eng::LogCapture log;
    plat::Console().Execute("cl 3");
    EXPECT_EQ(levels->currentSongId, 3);
    EXPECT_TRUE(log.Contains("Console :: no battle to reload"));
    EXPECT_FALSE(log.Contains(kReloaded));
}

TEST_F(DebugCommandsTest, UnlockWeekWritesTheModesKeyWithoutASave) {
    auto& prefs = w.prefs.Prefs();
    const int saves = prefs.SaveCount();
    plat::Console().Execute("uw 3");
    EXPECT_EQ(prefs.GetInt("current-week-unlock", 0), 3);
    EXPECT_EQ(prefs.SaveCount(), saves);

    // The event id goes in front of the key with no separator, so story and event progress are
    // stored apart.
    levels->eventId = "fair";
    plat::Console().Execute("uw 1");
    EXPECT_EQ(prefs.GetInt("faircurrent-week-unlock", 0), 1);

    eng::LogCapture log;
    plat::Console().Execute("uw many");
    EXPECT_EQ(prefs.GetInt("faircurrent-week-unlock", 0), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Unlock week :: not a week number"));
}

// notDie is static and outlives the fixture, so the test sets it both ways itself and ends with it
// false. For "kc", 0 turns it on and -1 turns it off; text that is no number keeps the last value.
TEST_F(DebugCommandsTest, NoLoseAndSideSwap) {
    auto* debug = w.world.CreateObject("DebugList")->AddComponent<DebugList>();
    auto* hidden = w.world.CreateObject("test object");
    debug->listTestObject.push_back(hidden);
    w.world.Step(0.016);
    EXPECT_FALSE(hidden->ActiveSelf()) << "test objects are hidden at the first update";

    plat::Console().Execute("kc 0");
    EXPECT_TRUE(GameController::notDie);
    plat::Console().Execute("kc -1");
    EXPECT_FALSE(GameController::notDie);
    eng::LogCapture log;
    plat::Console().Execute("kc maybe");
    EXPECT_FALSE(GameController::notDie);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Khong chet :: not a number"));

    // In a menu only the flag changes; in a battle the stage swaps its characters too.
    store->gameController->mapData = w.world.CreateObject("Stage")->AddComponent<MapData>();
    // Drops the error logged by "kc maybe", so the checks below see only what "sc" logs.
    log.Clear();
    plat::Console().Execute("sc");
    EXPECT_TRUE(levels->isSwapCharacter);
    EXPECT_TRUE(log.Contains("MapData :: SwapCharacter"));
    // The second "sc" flips the flag back to false, and with no battle to act on it logs nothing.
    store->gameController.Reset();
    log.Clear();
    plat::Console().Execute("sc");
    EXPECT_FALSE(levels->isSwapCharacter);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace br
