/*
 * Runs the checker over the chart fixtures on disk and over one chart built in memory. Tests of
 * whole runs go through Check, which captures both output streams and the exit status of
 * RunChartChecker, while the exact figures and the nesting case read the summary straight from
 * CheckChartText. The two fixture folders are listed at run time, so a chart added to the good one
 * is covered at once, and one added to the malformed one also needs an entry in the expected map.
 */
#include "chart_checker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace br {
namespace {

// A relative path: the tests find the fixtures when the working directory is the one that holds
// tests/.
const std::string kFixtures = "tests/fixtures/charts/";

std::vector<std::string> ChartsIn(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kFixtures + folder))
        files.push_back(entry.path().string());
    // directory_iterator gives no fixed order; sorting keeps front() the same file on every run.
    std::sort(files.begin(), files.end());
    return files;
}

struct CheckerRun {
    int status;
    std::string out;
    std::string err;
};

CheckerRun Check(const std::vector<std::string>& files) {
    std::ostringstream out, err;
    const int status = RunChartChecker(files, out, err);
    return {status, out.str(), err.str()};
}

TEST(ChartChecker, AcceptsEveryGoodChart) {
    const auto files = ChartsIn("good");
    ASSERT_FALSE(files.empty());
    const CheckerRun run = Check(files);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const std::string& file : files)
        EXPECT_NE(run.out.find(file + ": ok"), std::string::npos) << file;
}

TEST(ChartChecker, RejectsEachMalformedChartNamingWhereTheProblemIs) {
    // The place each error names; a whole-document problem names what is wrong instead.
    const std::map<std::string, std::string> expected = {
        {"does_not_fit.json", "track_1[0].notes[0][0].note_id: 10000000000 does not fit an int"},
        {"empty_file.json", "not valid JSON"},
        {"empty_members.json",
         "track_1[1].notes[1][0].notes: the row's first group has no chart notes"},
        {"extra_notes_not_array.json", "track_1[0].notes[1][0].extra_notes: is a number"},
        {"group_not_object.json", "track_1[0].notes[0][1]: is a string, not an object"},
        {"non_finite.json", "bpm: \"1e999\" is not a finite number"},
        {"note_item_null.json", "track_1[1].notes[0][0].notes[0]: is null, not an object"},
        {"row_not_array.json", "track_1[2].notes[1]: is an object, not an array"},
        {"rows_out_of_order.json",
         "track_1[0].notes[1]: starts at 2 s, before the row ahead of it (3 s)"},
        {"segment_not_object.json", "track_1[1]: is a number, not an object"},
        {"segment_notes_null.json", "track_1[0].notes: is null, not an array"},
        {"top_level_array.json", "the chart is an array, not an object"},
        {"track_not_array.json", "track_1: is an object, not an array"},
        {"track_null.json", "track_1: is null, not an array"},
        {"truncated.json", "not valid JSON"},
        {"wrong_types.json", "songName: is an object, not a text"},
    };
    const auto files = ChartsIn("malformed");
    // Equal sizes, with the name lookup below, pair fixtures and entries one to one: neither a
    // file without an expectation nor an entry whose file is gone gets through.
    ASSERT_EQ(files.size(), expected.size());
    for (const std::string& file : files) {
        // Each file is checked alone, so the status and the empty summary output belong to it and
        // not to a neighbour.
        const CheckerRun run = Check({file});
        EXPECT_EQ(run.status, 1) << file;
        EXPECT_EQ(run.out, "") << file;
        const std::string name = std::filesystem::path(file).filename().string();
        ASSERT_TRUE(expected.contains(name)) << "no expectation for " << name;
        EXPECT_NE(run.err.find(file + ": error: " + expected.at(name)), std::string::npos)
            << run.err;
    }
    // The good chart goes first, so the status must also turn to 1 after a file that passed.
    EXPECT_EQ(Check({ChartsIn("good").front(), files.front()}).status, 1)
        << "one bad file fails the run";
}

TEST(ChartChecker, SummarisesWhatTheBattlePlays) {
    const ChartSummary s = CheckChartText([] {
                               std::ifstream file(kFixtures + "good/lantern_long_keys.json");
                               return std::string(std::istreambuf_iterator<char>(file), {});
                           }())
                               .summary;
    EXPECT_EQ(s.bpm, 120);
    EXPECT_EQ(s.segments, 2u);
    EXPECT_EQ(s.rows, 7);
    EXPECT_EQ(s.notes, 9);
    // The lanes of both sides add up to the notes spawned: 5 for the player and 4 for the opponent
    // make 9.
    EXPECT_EQ(std::vector<int>(std::begin(s.playerNotes), std::end(s.playerNotes)),
              (std::vector<int>{2, 2, 1, 0}));
    EXPECT_EQ(std::vector<int>(std::begin(s.opponentNotes), std::end(s.opponentNotes)),
              (std::vector<int>{0, 1, 2, 1}));
    EXPECT_EQ(s.holdNotes, 2);
    // Size on screen is length times speed, so at 8.5 a note counts as held from 2.8 / 8.5, about
    // 0.33 s.
    EXPECT_NEAR(s.noteSpeed, 8.5f, 1e-6f);
    EXPECT_NEAR(s.duration, 6.0f, 1e-6f);
    EXPECT_EQ(s.starNotes[2], 9);
    EXPECT_EQ(s.starScores[0], 100);

    const CheckerRun run = Check({kFixtures + "good/lantern_long_keys.json"});
    EXPECT_NE(run.out.find("player side 5 (lanes 2 2 1 0), opponent side 4 (lanes 0 1 2 1)"),
              std::string::npos)
        << run.out;
    // Each time is a percentage of the 6 s duration less a fixed lead, with zero as the floor.
    EXPECT_NE(run.out.find("after 0.80 / 2.60 / 4.94 s of a 6.00 s song"), std::string::npos)
        << run.out;
}

TEST(ChartChecker, ADeeplyNestedSegmentNameIsCheckedWithoutExhaustingTheStack) {
    // Deeper than a thread's stack takes when each level is a call of its own.
    const std::size_t depth = 300000;
    // The segment name is an array nested 300000 deep in place of a text. The rest is a plain
    // chart of one row and one note, so the counts below show that it was still played through.
    const std::string chart = R"({"bpm": 100, "speed_offset": 0, "num_note": 1, "min_length": 0,
        "max_length": 0, "track_1": [{"start_time": 0, "end_time": 1000, "speed": 1,
        "offset_time": 0, "segment_name": )" +
                              std::string(depth, '[') + std::string(depth, ']') +
                              R"(, "notes": [[{"num": 1, "note_id": 1, "mustHitSection": true,
        "length": 0, "size_y": 1, "start_time": 0.5, "speed": 1,
        "notes": [{"note_id": 1, "vol": 1.0, "start_time": 0.5}]}]]}]})";
    const ChartCheck check = CheckChartText(chart);
    EXPECT_EQ(check.summary.segments, 1u);
    EXPECT_EQ(check.summary.notes, 1);
}

TEST(ChartChecker, ReportsAFileItCannotRead) {
    const CheckerRun run = Check({kFixtures + "no_such_chart.json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no_such_chart.json: error: cannot read the file"), std::string::npos);
}

}  // namespace
}  // namespace br
