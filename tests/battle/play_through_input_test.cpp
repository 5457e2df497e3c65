// Playing a song through input events: a script's taps on the chart's times, the song clock they
// are judged by, the chart's note speed, where the chart comes from, and songs that end whatever
// happens to their audio.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "battle/input_script.hpp"
#include "battle/level_data.hpp"
#include "battle_harness.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "foundation/game_config.hpp"
#include "platform/files/data_folder.hpp"

namespace br::test {
namespace {

// A script that presses each player note's lane exactly at its time (and lets a held note go at
// its end), as a player tapping on the sound does.
std::string TapsOnTheNotes(const std::vector<NoteSpec>& notes) {
    std::string script;
    for (const NoteSpec& n : notes) {
        if (!n.player) continue;
        if (n.length > 0.0f)
            script +=
                fmt::format("{} down {}\n{} up {}\n", n.time, n.lane, n.time + n.length, n.lane);
        else
            script += fmt::format("{} tap {}\n", n.time, n.lane);
    }
    return script;
}

void AddScript(BattleHarness& battle, const std::string& text) {
    std::string error;
    auto events = ParseInputScript(text, error);
    ASSERT_TRUE(events) << error;
    battle.World().CreateObject("script")->AddComponent<InputScript>(battle.Touches(), *events);
}

TEST(SongClock, TapsOnTheChartTimesAreAllPerfect) {
    const std::vector<NoteSpec> notes{{1.0f, 0, true},  {1.5f, 1, true},       {1.75f, 2, false},
                                      {2.0f, 2, true},  {2.25f, 3, true},      {3.0f, 1, true},
                                      {3.0f, 2, true},  {4.0f, 0, true, 0.5f}, {5.5f, 3, true},
                                      {6.0f, 0, false}, {6.25f, 1, true}};
    EndRecorder ended;
    BattleHarness battle(MakeChart(notes), 8.0f);
    battle.Load();
    AddScript(battle, TapsOnTheNotes(notes));
    ASSERT_TRUE(battle.StepUntil([&] { return !ended.outcomes.empty(); }, 20.0));
    const GameController& c = battle.Controller();
    EXPECT_EQ(ended.outcomes.front(), "complete");
    EXPECT_EQ(c.touchStateCounts[PERFECT], 9);
    EXPECT_EQ(c.touchStateCounts[GOOD] + c.touchStateCounts[COOL] + c.touchStateCounts[BAD], 0);
    EXPECT_EQ(c.missCount, 0);
    EXPECT_EQ(c.wrongTapCount, 0);
}

TEST(SongClock, TheNotesHaveNoLeadOverTheMusic) {
    // The song clock is what is heard, so a note is due at the tap line at its chart time.
    EXPECT_EQ(GameConfig::delayTimePlayMusic + GameConfig::delayTimeDefault, 0.0f);
}

TEST(SongClock, AStallNearTheEndStillEndsTheSong) {
    EndRecorder ended;
    BattleHarness battle(MakeChart({{1.0f, 0, false}}), 4.0f);
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.MusicTime() > 3.7f; }, 20.0));
    // One frame of two seconds: the instrumental plays out inside it.
    battle.World().Step(2.0);
    ASSERT_TRUE(battle.StepUntil([&] { return !ended.outcomes.empty(); }, 5.0));
    EXPECT_EQ(ended.outcomes.front(), "complete");
}

TEST(NoteSpeed, AnOffsetThatWouldStopTheNotesReadsAsNone) {
    struct Row {
        float offset;
        float speed;
    };
    for (const Row row : {Row{0.0f, 8.0f}, Row{2.5f, 10.5f}, Row{-7.5f, 0.5f}, Row{-8.0f, 8.0f},
                          Row{-20.0f, 8.0f}}) {
        LevelData data;
        data.speedOffset = row.offset;
        EXPECT_FLOAT_EQ(data.NoteSpeed(8.0f), row.speed) << row.offset;
    }
    BattleHarness battle(MakeChart({{3.0f, 0, true}}, 120, -12.0f));
    battle.Load();
    battle.Step();
    EXPECT_FLOAT_EQ(battle.Controller().boxSpeed, GameConfig::defaultBoxSpeed);
    EXPECT_GT(battle.Controller().timeMoving, 0.0f);
}

TEST(ChartSource, AStageWithoutChartsPlaysTheDownloadedChart) {
    const std::string downloaded = MakeChart({{2.0f, 0, true}, {2.5f, 1, true}, {3.0f, 2, true}});
    struct Row {
        bool stageHasCharts;
        int notes;
        const char* source;
    };
    for (const Row row : {Row{false, 3, "from the data folder"}, Row{true, 1, "from the stage"}}) {
        SCOPED_TRACE(row.source);
        BattleHarness battle(MakeChart({{2.0f, 0, true}}));
        ASSERT_TRUE(plat::Data().WriteText(plat::DataPath("", "test.json"), downloaded));
        if (!row.stageHasCharts)
            battle.customizeStage = [](MapData& stage) { stage.noteDatas.clear(); };
        eng::LogCapture log;
        battle.Load();
        battle.Step();
        EXPECT_EQ(battle.Music().levelData().numNote, row.notes);
        EXPECT_TRUE(log.Contains(std::string("Chart :: test :: ") + row.source));
    }
}

TEST(LoadErrors, AMissingInstrumentalEndsTheBattleWithAnError) {
    EndRecorder ended;
    BattleHarness battle(MakeChart({{3.0f, 0, true}}));
    battle.customizeStage = [](MapData& stage) { stage.musicInst = nullptr; };
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return !ended.outcomes.empty(); }, 5.0));
    EXPECT_EQ(ended.outcomes.front(), "error");
    EXPECT_NE(battle.Controller().endError.find("audio"), std::string::npos);
    EXPECT_FALSE(battle.Controller().isStarted);
    EXPECT_EQ(ended.outcomes.back(), "home") << "the player is taken back";
}

}  // namespace
}  // namespace br::test
