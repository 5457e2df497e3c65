/*
 * Checks how bad input is turned down at three points: parsing the options, reading the script,
 * and saving preferences in a headless run. ParseCommandLine reports a refusal as an empty result
 * plus text in its error string, while trouble met later comes back as the status of GameApp::Run,
 * 2 for an unusable script and 1 for failed saves. Each game run gets its own temporary data
 * folder, declared before the app so that it outlives it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/battle_run.hpp"
#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "engine/core/log.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "platform/sqlite_preferences.hpp"

namespace br {
namespace {

struct Refusal {
    std::vector<std::string> args;
    // A fragment looked up inside the error text, so the full message may say more.
    const char* message;
};

TEST(CommandLineRefusalsTest, OptionsThatWouldDoNothingOrTheWrongThingAreRefused) {
    const Refusal cases[] = {
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--autoplay"}, "--autoplay plays a battle: it needs --song"},
        {{"--difficulty", "hard"}, "--difficulty plays a battle: it needs --song"},
        {{"--script", "events.txt"}, "--script plays a battle: it needs --song"},
        {{"--headless", "--autoplay", "--frames", "10"}, "it needs --song"},
    };
    for (const Refusal& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    // The counterpart: the same battle options pass once a song is named, by --song or by --dev
    // with --custom-song.
    EXPECT_TRUE(
        ParseCommandLine({"--song", "tutorial", "--autoplay", "--difficulty", "easy"}, error))
        << error;
    EXPECT_TRUE(ParseCommandLine({"--dev", "--custom-song", "a.mp3", "--autoplay"}, error))
        << error;
}

TEST(CommandLineRefusalsTest, AScriptThatIsAFolderStopsTheRunWithStatusTwo) {
    plat::TemporaryDataFolder data;
    // Parsing accepts this path although it is a folder; the refusal comes only from Run.
    const std::filesystem::path folder = data.Root() / "scripts";
    std::filesystem::create_directories(folder);
    std::string error;
    auto cl = ParseCommandLine({"--headless", "--song", "tutorial", "--script", folder.string(),
                                "--data-dir", data.Root().string()},
                               error);
    ASSERT_TRUE(cl) << error;
    GameApp app(*cl);
    EXPECT_EQ(app.Run(), 2);
}

TEST(CommandLineRefusalsTest, ABinaryScriptIsRefusedWithItsBytesEscapedInTheLog) {
    plat::TemporaryDataFolder data;
    const std::filesystem::path script = data.Root() / "events.bin";
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // app reads them.
    std::ofstream(script, std::ios::binary) << "\x1b[2J\x07\n";
    std::string error;
    auto cl = ParseCommandLine({"--headless", "--song", "tutorial", "--script", script.string(),
                                "--data-dir", data.Root().string()},
                               error);
    ASSERT_TRUE(cl) << error;
    GameApp app(*cl);
    eng::LogCapture capture;
    EXPECT_EQ(app.Run(), 2);
    // The doubled backslashes expect the escape byte spelled out as four visible characters; the
    // loop below checks that no captured line holds the raw byte.
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "line 1: bad time '\\x1b[2J\\x07'"));
    for (const auto& line : capture.Lines())
        EXPECT_EQ(line.text.find('\x1b'), std::string::npos) << line.text;
}

TEST(CommandLineRefusalsTest, AHeadlessRunWhoseSavesFailEndsWithStatusOne) {
    for (const bool diskWorks : {true, false}) {
        plat::TemporaryDataFolder data;
        std::string error;
        auto cl = ParseCommandLine(
            {"--headless", "--frames", "3", "--data-dir", data.Root().string()}, error);
        ASSERT_TRUE(cl) << error;
        GameApp app(*cl);
        // Fetched after the app is built, since the cast needs the SQLite store to be the
        // installed one.
        auto* store = dynamic_cast<plat::SqlitePreferences*>(&plat::Prefs());
        ASSERT_TRUE(store);
        // The true pass is the control: with the same hook letting commits through, the status is
        // 0.
        store->SetCommitHook([diskWorks] { return diskWorks; });
        plat::Prefs().SetInt("something", 1);
        EXPECT_EQ(app.Run(), diskWorks ? 0 : 1);
    }
}

TEST(CommandLineRefusalsTest, TheSongListEscapesWhatWouldForgeARow) {
    auto song =
        std::make_shared<Song>("id\tx", "id", "Night\nMarket", "", true, false, true, false);
    song->week = 2;
    // A tab inside the id becomes a backslash and a t, so the only real tabs are those between id,
    // title and week.
    EXPECT_EQ(DescribeSongList({song}), "id\\tx\tNight\\nMarket\t2\n");
}

}  // namespace
}  // namespace br
