/*
 * Loads broken charts and checks which problems are reported together with what remains of the
 * chart. Each entry of kMalformedCharts names a fixture with its expected problems and leftovers,
 * and test::LoadChartText loads it through a fake store and fills a ChartProblems list. Further
 * tests look at the values left in unreadable fields, the wording of the messages and very deep
 * nesting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/level_data.hpp"
#include "chart_test_support.hpp"

namespace br {
namespace {

// Each malformed chart: the problems it gives, in order, and what is kept of it.
struct MalformedChart {
    std::string file;
    // Compared one by one in the order in which they are reported. An empty path means the text as
    // a whole, and the indices in a path count from 0.
    std::vector<std::pair<std::string, ChartProblemEffect>> problems;  // path, effect
    // Counts the segments that are kept, including those without rows that the cursor later passes
    // over.
    std::size_t segments;
    int bpm;
    // Holds nullopt when no song name could be read.
    std::optional<std::string> songName;
};

using enum ChartProblemEffect;

// LoadEnded stops the reading, so such a chart lists one problem and keeps the segments before it:
// a failure in track_1[2] leaves 2. The other two effects let the reading go on, so several
// problems can follow each other. Their order is part of the expectation: in non_finite.json the
// start_time of a group's note comes before that of the group.
const std::vector<MalformedChart> kMalformedCharts = {
    // Nothing is read from a text that is not a JSON object.
    {"truncated.json", {{"", LoadEnded}}, 0, 0, std::nullopt},
    {"empty_file.json", {{"", LoadEnded}}, 0, 0, std::nullopt},
    {"top_level_array.json", {{"", LoadEnded}}, 0, 0, std::nullopt},
    // The header is read before the segments.
    {"track_not_array.json", {{"track_1", LoadEnded}}, 0, 120, "Flat Track"},
    {"track_null.json", {{"track_1", LoadEnded}}, 0, 120, "Null Track"},
    // Segments finished before the failing one stay; the failing one is dropped whole.
    {"segment_not_object.json", {{"track_1[1]", LoadEnded}}, 1, 100, "Odd Segment"},
    {"row_not_array.json", {{"track_1[2].notes[1]", LoadEnded}}, 2, 120, "Third Time"},
    {"group_not_object.json", {{"track_1[0].notes[0][1]", LoadEnded}}, 0, 120, "Loose Group"},
    {"note_item_null.json",
     {{"track_1[1].notes[0][0].notes[0]", LoadEnded}},
     1,
     120,
     "Missing Note"},
    {"extra_notes_not_array.json",
     {{"track_1[0].notes[1][0].extra_notes", LoadEnded}},
     0,
     120,
     "Extra Extra"},
    {"segment_notes_null.json", {{"track_1[0].notes", LoadEnded}}, 0, 120, "No Rows"},
    // Values that cannot be read read as missing; the rest of the chart plays.
    {"non_finite.json",
     {{"bpm", ReadAsMissing},
      {"track_1[0].notes[0][0].length", ReadAsMissing},
      {"track_1[0].notes[1][0].notes[0].start_time", ReadAsMissing},
      {"track_1[0].notes[1][0].start_time", ReadAsMissing}},
     1,
     0,
     "Endless"},
    {"does_not_fit.json",
     {{"num_note", ReadAsMissing},
      {"track_1[0].speed", ReadAsMissing},
      {"track_1[0].notes[0][0].note_id", ReadAsMissing}},
     1,
     120,
     "Too Big"},
    {"wrong_types.json",
     {{"songName", ReadAsMissing},
      {"bpm", ReadAsMissing},
      {"track_1[0].notes[0][0].mustHitSection", ReadAsMissing},
      {"track_1[0].notes[0][0].length", ReadAsMissing}},
     1,
     0,
     std::nullopt},
    // Segments and rows the battle cannot hand out are kept and passed over.
    {"empty_members.json",
     {{"track_1[0].notes", PassedOver},
      {"track_1[1].notes[0]", PassedOver},
      {"track_1[1].notes[1][0].notes", PassedOver}},
     2,
     120,
     "Gaps"},
};

TEST(ChartMalformed, EachGivesItsProblemAndKeepsWhatWasReadBefore) {
    for (const MalformedChart& chart : kMalformedCharts) {
        SCOPED_TRACE(chart.file);
        ChartProblems problems;
        const LevelData data =
            test::LoadChartText(test::ReadFixture("malformed/" + chart.file), &problems);
        // The loop below indexes both lists, so their sizes must agree first. A failure here ends
        // the whole test, and the charts after this one are not tried.
        ASSERT_EQ(problems.size(), chart.problems.size());
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].path, chart.problems[i].first) << Describe(problems[i]);
            EXPECT_EQ(problems[i].effect, chart.problems[i].second) << Describe(problems[i]);
            EXPECT_FALSE(problems[i].message.empty());
        }
        EXPECT_EQ(data.segments.size(), chart.segments);
        EXPECT_EQ(data.bpm, chart.bpm);
        EXPECT_EQ(data.songName, chart.songName);
    }
}

TEST(ChartMalformed, UnreadableValuesReadAsZero) {
    const LevelData endless = test::LoadChartText(test::ReadFixture("malformed/non_finite.json"));
    // at() throws when a segment or row was not kept, which fails the test, where [] would read
    // out of bounds.
    const RowData& second = endless.segments.at(0).notes.at(1);
    EXPECT_EQ(second[0].startTime, 0.0f);
    EXPECT_EQ(second[0].notes.at(0).startTime, 0.0f);
    EXPECT_EQ(endless.segments[0].notes[0][0].length, 0.0f);

    const LevelData big = test::LoadChartText(test::ReadFixture("malformed/does_not_fit.json"));
    EXPECT_EQ(big.numNote, 0);
    // starNote3 is 0 as well, although the table lists no problem for it.
    EXPECT_EQ(big.starNote3, 0);
    EXPECT_EQ(big.segments.at(0).speed, 0.0f);
    EXPECT_EQ(big.segments[0].notes.at(0).at(0).speed, 0.0f);
    EXPECT_EQ(big.segments[0].notes[0][0].noteId, 0);
}

TEST(ChartMalformed, MessagesSayWhatIsWrong) {
    struct Case {
        const char* file;
        // Position in the list of reported problems, in the same order as in kMalformedCharts.
        std::size_t index;
        const char* message;
    };
    // The messages quote 1e999 and NaN as texts: a text is tried as a number, so these fail for
    // not being finite, while fast fails for not being a number. 3000000000 is above 2147483647,
    // the limit of a 32-bit int, and 1e+300 is above the float limit of about 3.4e38.
    const std::vector<Case> cases = {
        {"top_level_array.json", 0, "the chart is an array, not an object"},
        {"row_not_array.json", 0, "is an object, not an array"},
        {"note_item_null.json", 0, "is null, not an object"},
        {"non_finite.json", 0, "\"1e999\" is not a finite number"},
        {"non_finite.json", 1, "\"NaN\" is not a finite number"},
        {"does_not_fit.json", 0, "3000000000 does not fit an int"},
        {"does_not_fit.json", 1, "1e+300 does not fit a float"},
        {"wrong_types.json", 0, "is an object, not a text"},
        {"wrong_types.json", 1, "\"fast\" is not a number"},
        {"empty_members.json", 2, "the row's first group has no chart notes"},
    };
    for (const Case& c : cases) {
        ChartProblems problems;
        test::LoadChartText(test::ReadFixture(std::string("malformed/") + c.file), &problems);
        // Stops before an index past the end of the list is used.
        ASSERT_GT(problems.size(), c.index) << c.file;
        EXPECT_EQ(problems[c.index].message, c.message) << c.file;
    }
    ChartProblems truncated;
    test::LoadChartText(test::ReadFixture("malformed/truncated.json"), &truncated);
    // The position is looked for inside the message, and the rest of the wording is left open.
    EXPECT_NE(truncated.at(0).message.find("parse error at line 1, column 113"), std::string::npos)
        << truncated[0].message;
}

TEST(ChartMalformed, DeeplyNestedValuesDoNotCrash) {
    // 100000 arrays inside each other can exhaust the stack of code that calls itself once per
    // level.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    ChartProblems problems;
    const LevelData chart =
        test::LoadChartText(R"({"bpm": 1, "track_1": [{"segment_name": )" + deep +
                                R"(, "notes": [[{"note_tag": )" + deep + R"(, "notes": [{}]}]]}]})",
                            &problems);
    // The deep value stands under both segment_name and note_tag, yet just the note_tag is
    // reported, and the segment is still kept.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].path, "track_1[0].notes[0][0].note_tag");
    EXPECT_EQ(chart.segments.size(), 1u);
}

}  // namespace
}  // namespace br
