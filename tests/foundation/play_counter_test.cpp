/*
 * Checks the play counters and the try-week mark against a fresh in-memory preference store in
 * each test. Raising a counter writes and saves at once, while recording the try week only writes.
 */
#include "foundation/play_counter.hpp"

#include <gtest/gtest.h>

#include "foundation/game_config.hpp"
#include "memory_prefs_scope.hpp"
#include "tuning_restore.hpp"

namespace br {
namespace {

TEST(PlayCounter, CountersRiseAndSaveAtOnce) {
    testing::MemoryPrefsScope prefs;
    PlayCounter::IncreaseNumberTimePlaySong();
    PlayCounter::IncreaseNumberTimePlaySong();
    PlayCounter::IncreaseNumberTimePlayGame();
    EXPECT_EQ(PlayCounter::GetNumberTimePlaySong(), 2);
    EXPECT_EQ(prefs.Prefs().GetInt("number_time_play_song"), 2);
    EXPECT_EQ(prefs.Prefs().GetInt("number_time_play_game"), 1);
    // Two song increments and one game increment make three saves, so saves are not batched.
    EXPECT_EQ(prefs.Prefs().SaveCount(), 3);
    PlayCounter::SetNumberTimePlayGame(9);
    EXPECT_EQ(PlayCounter::GetNumberTimePlayGame(), 9);
}

TEST(PlayCounter, TheTryWeekIsUsedWhenThereIsNoneOrItsTryIsRecorded) {
    testing::MemoryPrefsScope prefs;
    testing::TuningRestore tuning;
    // With -1 there is no try week, which counts as used although nothing has been recorded.
    GameConfig::tryWeekId = -1;
    EXPECT_TRUE(PlayCounter::IsTryWeekUsed());
    GameConfig::tryWeekId = 8;
    EXPECT_FALSE(PlayCounter::IsTryWeekUsed());
    PlayCounter::SaveTryWeek();
    EXPECT_TRUE(PlayCounter::IsTryWeekUsed());
    EXPECT_EQ(prefs.Prefs().GetInt("TRY_WEEK_ID"), 8);
    EXPECT_EQ(prefs.Prefs().SaveCount(), 0) << "it reaches disk with the next save";
}

}  // namespace
}  // namespace br
