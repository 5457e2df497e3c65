// Songs of the game played headless by scripts through the game's input, as a player plays them:
// every player note tapped exactly at its chart time (each hold held to about its end), as a
// player tapping on the sound does, is PERFECT; and a script's finger presses the HUD's buttons.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "battle/chart_cursor.hpp"
#include "battle/level_data.hpp"
#include "engine/core/log.hpp"
#include "platform/files/temporary_data_folder.hpp"

namespace br {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

constexpr float kLetGoEarly = 0.05f;

struct Script {
    std::string text;
    int playerNotes = 0;
};

// The script of taps on the chart's player notes, in the order the battle spawns them.
Script TapsOn(const LevelData& chart) {
    Script script;
    ChartCursor cursor(chart);
    int notes = 0;
    while (notes < chart.numNote) {
        const RowData* row = cursor.GetNextNotesByData(std::numeric_limits<float>::max());
        if (!row) break;
        for (const GroupData& group : *row) {
            if (notes++ == chart.numNote) break;
            if (!group.mustHitSection) continue;
            const int lane = group.noteId < 0 ? 0 : group.noteId % 4;
            // A hold is let go a little before its end, so that the next note of its lane,
            // which may start where it ends, is pressed afresh.
            if (group.length > 0.0f)
                script.text += fmt::format("{} down {}\n{} up {}\n", group.startTime, lane,
                                           group.startTime + group.length - kLetGoEarly, lane);
            else
                script.text += fmt::format("{} tap {}\n", group.startTime, lane);
            ++script.playerNotes;
        }
    }
    return script;
}

struct GameRun {
    int status = -1;
    std::string out;  // what the program printed
};

// Plays the song headless with the script (and the extra options) in a fresh data folder.
GameRun PlayScripted(const std::string& song, const std::string& script,
                     std::vector<std::string> options = {}) {
    plat::TemporaryDataFolder data;
    const std::filesystem::path file = data.Root() / "play.script";
    std::ofstream(file) << script;
    std::vector<std::string> args{"--headless",        "--song",      song,
                                  "--script",          file.string(), "--data-dir",
                                  data.Root().string()};
    args.insert(args.end(), options.begin(), options.end());
    std::string error;
    auto cl = ParseCommandLine(args, error);
    GameRun run;
    if (!cl) {
        run.out = error;
        return run;
    }
    ::testing::internal::CaptureStdout();
    {
        GameApp app(*cl);
        run.status = app.Run();
    }
    run.out = ::testing::internal::GetCapturedStdout();
    return run;
}

TEST(ScriptedPlay, EveryNoteOfASongTappedOnItsTimeIsPerfect) {
    const std::string song = "tutorial";
    ChartSources sources;
    sources.readResource = [](std::string_view path) -> std::optional<std::string> {
        return ReadFile(std::filesystem::path(BR_SOURCE_ASSETS_DIR) /
                        (std::string(path) + ".json"));
    };
    const LevelData chart(song, song, sources);
    const Script script = TapsOn(chart);
    ASSERT_GT(script.playerNotes, 10);

    const GameRun run = PlayScripted(song, script.text, {"--log-level", "error"});
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(out.find(" outcome=complete "), std::string::npos) << out;
    EXPECT_NE(out.find(fmt::format(" misses=0 perfect={} good=0 cool=0 bad=0 wrong=0 ",
                                   script.playerNotes)),
              std::string::npos)
        << out;
}

// A script presses the HUD's buttons as a player's finger does: the pause button at the top right
// two seconds into the song, then the pause panel's Resume a second later; the bot plays the rest.
TEST(ScriptedPlay, AScriptPressesThePauseButtonAndResume) {
    eng::LogCapture log;
    const GameRun run = PlayScripted("tutorial",
                                     "2.0 touch 1 down 580 60\n+0.1 touch 1 up\n"
                                     "+1 touch 1 down 320 549\n+0.1 touch 1 up\n",
                                     {"--autoplay"});
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(log.Count("Game :: paused"), 1);
    EXPECT_EQ(log.Count("Game :: playing"), 2) << "the start, and the resume";
    EXPECT_NE(out.find(" outcome=complete "), std::string::npos) << out;
    EXPECT_NE(out.find(" misses=0 "), std::string::npos) << out;
}

}  // namespace
}  // namespace br
