/*
 * Tests the text form of a chart: keys are written short, and expanding them has to give back the
 * long form. Expansion is plain text replacement that doesn't tell keys from values, which is why
 * names containing a short key must be refused when writing. A small fixed chart goes through the
 * writer, is searched for long keys, and is then read back and compared with its long JSON.
 */
#include <gtest/gtest.h>

#include "charttool/chart_writer.hpp"
#include "charttool/short_keys.hpp"
#include "tools_test_support.hpp"

namespace {

using nlohmann::json;

// The times are whole beats at 128 beats per minute, 60 / 128 = 0.46875 s each: 1.875 is beat 4
// and 2.34375 is beat 5. They are exact in binary, so the tests can compare them with ==.
charttool::Chart SmallChart() {
    charttool::Chart chart{"Night Drive", "Vela", 128, {}};
    chart.segments.push_back(
        {"call", 1.875, 16.875, {{1.875, 0.0, 2, false}, {2.34375, 0.46875, 0, false}}});
    chart.segments.push_back({"answer", 16.875, 31.875, {{16.875, 0.0, 3, true}}});
    return chart;
}

// Every key of the text that has a short form must be written short.
void ExpectOnlyShortKeys(const json& value) {
    if (value.is_array()) {
        for (const json& item : value)
            ExpectOnlyShortKeys(item);
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            // A key that has no short form comes back unchanged, as a short key does, so only a
            // long key that should have been shortened fails.
            EXPECT_EQ(charttool::ShortFormOf(key), key) << "long key written: " << key;
            ExpectOnlyShortKeys(item);
        }
    }
}

TEST(ShortKeys, ExpandInTheGamesOrderOverTheWholeText) {
    EXPECT_EQ(charttool::ExpandShortKeys(R"({"a1":"p1","o1":[{"b1":1}]})"),
              R"({"singer":"num","notes":[{"start_time":1}]})");
    // "q1" in a value is rewritten like a key; text without short keys is left alone.
    EXPECT_EQ(charttool::ExpandShortKeys("q1 e1q1"), "note_tag num_notenote_tag");
    EXPECT_EQ(charttool::ExpandShortKeys("j1 m1 speed"), "j1 m1 speed");
}

TEST(ChartWriter, WritesShortKeysThatReadBackAsTheLongForm) {
    const charttool::Chart chart = SmallChart();
    const std::string text = charttool::ChartText(chart);
    const json raw = json::parse(text);
    ExpectOnlyShortKeys(raw);
    EXPECT_EQ(raw.at("e1"), 3);

    const json read = tools_test::ReadChartAsGame(text);
    EXPECT_EQ(read, json(charttool::ChartToJson(chart)));
    EXPECT_EQ(read.at("bpm"), 128);
    EXPECT_EQ(read.at("num_note"), 3);
    EXPECT_EQ(read.at("songName"), "Night Drive");
    EXPECT_EQ(read.at("singer"), "Vela");
    const json& segment = read.at("track_1").at(0);
    // A segment's start is written in whole milliseconds, 1.875 s as 1875, while the notes below
    // keep seconds.
    EXPECT_EQ(segment.at("start_time"), 1875);
    EXPECT_EQ(segment.at("segment_name"), "call");
    const json& group = segment.at("notes").at(1).at(0);
    EXPECT_EQ(group.at("num"), 2);
    EXPECT_EQ(group.at("note_id"), 0);
    EXPECT_EQ(group.at("mustHitSection"), false);
    EXPECT_EQ(group.at("start_time"), 2.34375);
    EXPECT_EQ(group.at("length"), 0.46875);
    const json& chartNote = group.at("notes").at(0);
    EXPECT_EQ(chartNote.at("start_time"), 2.34375);
    EXPECT_EQ(chartNote.at("note_id"), 0);
    EXPECT_EQ(read.at("track_1").at(1).at("notes").at(0).at(0).at("mustHitSection"), true);
}

// Each name hides a short key: "Verse1" has e1 and would be read back as "Versnum_note", and
// "loop1" has p1 and would become "loonum". The changes cover the song's name, the singer and a
// segment's name.
TEST(ChartWriter, RefusesNamesThatTheGamesExpansionWouldRewrite) {
    // The plus sign turns each lambda into a plain function pointer; lambdas have types of their
    // own and could not share one braced list.
    for (const auto& change : {+[](charttool::Chart& c) { c.songName = "Verse1"; },
                               +[](charttool::Chart& c) { c.singer = "DJ a1"; },
                               +[](charttool::Chart& c) { c.segments[1].name = "loop1"; }}) {
        charttool::Chart chart = SmallChart();
        change(chart);
        EXPECT_THROW(charttool::ChartText(chart), charttool::ChartError);
    }
}

}  // namespace
