// beatrival-audiochart and the chart it builds: sides by blocks of beats, a chart the game reads
// cleanly, and audio that is empty, not audio, silent or ten minutes long.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "audio_chart.hpp"

namespace {

namespace fs = std::filesystem;

// A scratch folder for one test. The process id in its name keeps test processes that run at the
// same time apart, and the constructor clears whatever an earlier process with the same id left
// behind.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("audiochart_test_" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

// A status of -1 means that the command could not be started or did not exit normally, for
// instance when a signal ended it.
struct CommandResult {
    int status = -1;
    std::string output;
};

// Runs the command through the shell and gathers its errors with its output, so a test can look
// for a message in either. The pipe is read to its end before pclose waits for the exit status.
CommandResult RunCommand(const std::string& command) {
    CommandResult run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool HaveSox() {
    return std::system("command -v sox >/dev/null 2>&1") == 0;
}

// Single quotes keep spaces and other special characters from the shell; the path itself must not
// contain a single quote.
std::string Quote(const fs::path& path) {
    return "'" + path.string() + "'";
}

TEST(AudioChart, SidesTradeByBlocksOfBeatsAndTheChartIsWellFormed) {
    plat::RhythmFeatures features;
    for (int i = 0; i < 64; ++i)
        features.onsets.push_back({0.25f + 0.5f * i, 0.5f, static_cast<float>(i % 9)});
    // Beat i falls a quarter of a second after onset i. The beats outnumber the onsets, so the
    // count is still rising at the last onset: 63 beats come before it, which puts it in the
    // fourth block of 16.
    for (int i = 0; i < 70; ++i)
        features.beats.push_back({0.5f + 0.5f * i, 120.0f});
    audio_chart::ChartSummary summary;
    const auto chart = audio_chart::BuildChart(features, "Test", 16, summary);
    EXPECT_EQ(chart["bpm"], 120);
    EXPECT_EQ(chart["num_note"], 64);
    // Onset i has i beats before it: onsets 0-15 are the player's, 16-31 the opponent's...
    ASSERT_EQ(chart["track_1"].size(), 4u);
    EXPECT_EQ(summary.playerNotes, 32);
    EXPECT_EQ(summary.opponentNotes, 32);
    bool player = true;
    for (const auto& segment : chart["track_1"]) {
        for (const auto& row : segment["notes"]) {
            ASSERT_EQ(row.size(), 1u);
            EXPECT_EQ(row[0]["mustHitSection"], player);
            const int id = row[0]["note_id"];
            EXPECT_GE(id, 0);
            // The player's notes use lanes 0 to 3, while the opponent's ids may go up to 7.
            EXPECT_LT(id, player ? 4 : 8);
        }
        player = !player;
    }
}

class AudioChartTool : public ::testing::Test {
protected:
    CommandResult Convert(const fs::path& audio) {
        return RunCommand(std::string(BR_AUDIOCHART_PATH) + " " + Quote(audio) + " " +
                          Quote(chart));
    }
    // The folder must be declared before the chart, whose path is built from it. Each test gets a
    // new fixture, so no chart is carried over from one test to the next.
    Folder folder;
    fs::path chart = folder.path / "out.json";
};

TEST_F(AudioChartTool, BadAudioGivesAClearMessageAndNoChart) {
    if (!HaveSox()) GTEST_SKIP() << "sox is not installed";
    const fs::path empty = folder.path / "empty.mp3";
    std::ofstream(empty).close();
    const fs::path text = folder.path / "notes.wav";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // tool runs.
    std::ofstream(text) << "this is not audio\n";
    const fs::path silence = folder.path / "silence.wav";
    ASSERT_EQ(std::system(("sox -n -r 44100 -c 2 " + Quote(silence) + " trim 0 1").c_str()), 0);
    struct Case {
        fs::path file;
        std::string message;
    };
    for (const Case& c : {Case{empty, "not an audio file"}, Case{text, "not an audio file"},
                          Case{silence, "no onset is heard"}}) {
        const CommandResult run = Convert(c.file);
        EXPECT_EQ(run.status, 1) << c.file << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // All three cases share one output path, so a chart written by one of them would be
        // noticed straight away.
        EXPECT_FALSE(fs::exists(chart)) << c.file;
    }
}

TEST_F(AudioChartTool, ATenMinuteFileGivesAChartTheGameReads) {
    if (!HaveSox()) GTEST_SKIP() << "sox is not installed";
    // A plucked note every half second for ten minutes.
    const fs::path pluck = folder.path / "pluck.wav";
    const fs::path song = folder.path / "ten_minutes.flac";
    // The pluck is 0.1 s of sound and 0.4 s of padding. Repeating it 1199 times gives 1200 copies,
    // or 600 seconds, the length looked for in the output below.
    ASSERT_EQ(std::system(("sox -n -r 22050 -c 1 " + Quote(pluck) +
                           " synth 0.1 pluck A3 fade 0 0.1 0.08 pad 0 0.4 && sox " + Quote(pluck) +
                           " " + Quote(song) + " repeat 1199")
                              .c_str()),
              0);
    const CommandResult run = Convert(song);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("600.0 s"), std::string::npos) << run.output;
    const CommandResult check = RunCommand(std::string(BR_CHECKER_PATH) + " " + Quote(chart));
    EXPECT_EQ(check.status, 0) << check.output;
    std::ifstream in(chart);
    std::stringstream text;
    text << in.rdbuf();
    const auto written = nlohmann::json::parse(text.str());
    const int notes = written["num_note"];
    // The bounds leave room for onsets that are missed or heard twice among the 1200 plucks.
    EXPECT_GT(notes, 1000);
    EXPECT_LE(notes, 1300);
}

// Wrong arguments exit with 2, apart from the 1 for unusable audio. A switch of 0 beats counts as
// wrong usage.
TEST_F(AudioChartTool, BadUsageExitsWithTwo) {
    EXPECT_EQ(RunCommand(BR_AUDIOCHART_PATH).status, 2);
    EXPECT_EQ(RunCommand(std::string(BR_AUDIOCHART_PATH) + " a.mp3 b.json --switch-beats 0").status,
              2);
}

}  // namespace
