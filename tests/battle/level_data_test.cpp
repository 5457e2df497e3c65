/*
 * Loads chart texts and checks the LevelData that comes out: field values, defaults, which source
 * the text is taken from and the problems reported. Charts come from fixture files, inline JSON or
 * a FakeChartStore that plays the data folder and the resources. A text has its short keys
 * expanded and is then read either as a stream or through a JSON document, and several tests hold
 * the two ways to the same result. The key expansion is likewise measured against a slow, literal
 * version of itself.
 */
#include "battle/level_data.hpp"

#include <gtest/gtest.h>

#include <vector>

#include <filesystem>

#include "battle/chart_short_keys.hpp"
#include "battle/chart_stream_reader.hpp"
#include "chart_test_support.hpp"
#include "engine/core/log.hpp"

namespace br {
namespace {

using test::FakeChartStore;
using test::LoadChartText;
using test::ReadFixture;

constexpr float kTolerance = 1e-6f;

// Equality comes first, so the field checks after it need to look at the long form alone. A chart
// nests as segments, rows, groups and notes: verse.notes[1][1] is the second group in the second
// row of the first segment.
TEST(LevelData, ShortAndLongKeysGiveTheSameChart) {
    const LevelData longForm = LoadChartText(ReadFixture("good/lantern_long_keys.json"));
    const LevelData shortForm = LoadChartText(ReadFixture("good/lantern_short_keys.json"));
    EXPECT_EQ(shortForm, longForm);

    EXPECT_EQ(longForm.songId, "song");
    EXPECT_EQ(longForm.songName, "Lantern Steps");
    EXPECT_EQ(longForm.singer, "Mira");
    EXPECT_EQ(longForm.bpm, 120);
    EXPECT_NEAR(longForm.speedOffset, 0.5f, kTolerance);
    EXPECT_EQ(longForm.numNote, 9);
    EXPECT_EQ(longForm.minLength, 1);
    EXPECT_EQ(longForm.maxLength, 4);
    EXPECT_EQ(longForm.scoreStar1, 100);
    EXPECT_EQ(longForm.scoreStar3, 300);
    EXPECT_EQ(longForm.starNote1, 2);  // floor(0.25 * 9)
    EXPECT_EQ(longForm.starNote2, 4);
    EXPECT_EQ(longForm.starNote3, 9);

    ASSERT_EQ(longForm.segments.size(), 2u);
    const SegmentData& verse = longForm.segments[0];
    EXPECT_EQ(verse.endTime, 4000);
    EXPECT_EQ(verse.segmentName, "verse");
    // A segment name is kept as whatever JSON value the chart holds: the first one compares equal
    // to a plain text, this one stays the object {"part": 2}.
    EXPECT_EQ(longForm.segments[1].segmentName, ChartJson({{"part", 2}}));
    ASSERT_EQ(verse.notes.size(), 3u);
    ASSERT_EQ(verse.notes[1].size(), 2u);
    const GroupData& spike = verse.notes[1][1];
    EXPECT_EQ(spike.num, 3);
    EXPECT_EQ(spike.noteId, 6);
    EXPECT_FALSE(spike.mustHitSection);
    EXPECT_EQ(spike.noteTag, "\"spike\"");  // kept with its quotes
    EXPECT_NEAR(spike.startTime, 1.5f, kTolerance);
    EXPECT_NEAR(spike.speed, 1.5f, kTolerance) << "a group's speed is its segment's";
    ASSERT_EQ(spike.notes.size(), 1u);
    EXPECT_EQ(spike.notes[0].noteId, 6);

    const GroupData& hold = verse.notes[2][0];
    EXPECT_NEAR(hold.length, 0.5f, kTolerance);
    ASSERT_EQ(hold.extraNotes.size(), 1u);
    EXPECT_EQ(hold.extraNotes[0].offsetTime, 250);
    EXPECT_NEAR(hold.extraNotes[0].volume, 0.5f, kTolerance);
    // A tag is stored as its JSON text, so the number 3 becomes 3 without quotes, while the text
    // tag of the spike group keeps the quotes it had.
    EXPECT_EQ(longForm.segments[1].notes[0][0].noteTag, "3");
}

// Flags go by their text and not by the usual truth of a value: the text FALSE gives false, yet
// the number 0 gives true. Numbers may arrive inside texts and still fill numeric fields without a
// problem being reported.
TEST(LevelData, ReadsNumbersInTextsAndLooseFlags) {
    ChartProblems problems;
    const LevelData chart = LoadChartText(ReadFixture("good/strings_and_flags.json"), &problems);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << Describe(problems.front());
    EXPECT_EQ(chart.bpm, 140);
    EXPECT_EQ(chart.maxLength, 1000);
    EXPECT_NEAR(chart.speedOffset, -0.25f, kTolerance);
    EXPECT_EQ(chart.singer, std::nullopt);
    EXPECT_EQ(chart.scoreStar1, 10) << "no star scores: the defaults";
    EXPECT_EQ(chart.scoreStar2, 20);
    EXPECT_EQ(chart.scoreStar3, 1000);
    ASSERT_EQ(chart.segments.size(), 1u);
    const SegmentData& segment = chart.segments[0];
    EXPECT_EQ(segment.endTime, 2000) << "an int is truncated toward zero";
    EXPECT_NEAR(segment.speed, 1.5f, kTolerance);
    EXPECT_TRUE(segment.segmentName.is_null());
    const GroupData& first = segment.notes[0][0];
    EXPECT_EQ(first.noteId, 2);
    EXPECT_FALSE(first.mustHitSection) << "\"FALSE\"";
    EXPECT_EQ(first.noteTag, "7");
    EXPECT_NEAR(first.startTime, 0.5f, kTolerance);
    const RowData& second = segment.notes[1];
    EXPECT_TRUE(second[0].mustHitSection) << "the number 0 reads as true";
    EXPECT_TRUE(second[1].mustHitSection) << "any other text reads as true";
    EXPECT_EQ(second[0].noteTag, "") << "a missing tag is empty";
    EXPECT_EQ(second[0].notes[0].offsetTime, 0) << "only extra notes carry an offset";
    EXPECT_TRUE(second[1].notes.empty());
}

// The first star score decides for all three. Without it, or with null, the other scores in the
// chart are ignored and 10, 20, 1000 apply.
TEST(LevelData, StarScoresDefaultWhenTheFirstIsMissingOrNull) {
    struct Case {
        const char* header;
        int star1, star2, star3;
    };
    // In the first case the given 50 is dropped and star 2 becomes the default 20. In the last
    // case star 1 is present, so the defaults stay out altogether and the absent star 2 reads as
    // 0, not 20.
    const std::vector<Case> cases = {
        {R"("score_star_2": 50)", 10, 20, 1000},
        {R"("score_star_1": null, "score_star_3": 7)", 10, 20, 1000},
        {R"("score_star_1": 5, "score_star_3": 7)", 5, 0, 7},
    };
    for (const Case& c : cases) {
        // Doubled braces are literal ones to fmt, so the first case becomes {"num_note": 10,
        // "score_star_2": 50}.
        const LevelData chart = LoadChartText(fmt::format(R"({{"num_note": 10, {}}})", c.header));
        EXPECT_EQ(chart.scoreStar1, c.star1) << c.header;
        EXPECT_EQ(chart.scoreStar2, c.star2) << c.header;
        EXPECT_EQ(chart.scoreStar3, c.star3) << c.header;
        // The note count for the first star comes from num_note and not from the scores:
        // floor(0.25 * 10) is 2 in all the cases.
        EXPECT_EQ(chart.starNote1, 2) << c.header;
    }
}

// The expansion knows nothing of JSON. It changes keys and values alike, so a song name that
// happens to contain p1 or b1 is altered too, and a1 with the value q1 ends up as a singer called
// note_tag.
TEST(LevelData, ExpansionIsPlainTextReplacementInOrder) {
    const LevelData chart = LoadChartText(R"({"songName": "Step p1 b1", "a1": "q1"})");
    EXPECT_EQ(chart.songName, "Step num start_time");
    EXPECT_EQ(chart.singer, "note_tag");

    // Each key runs over the result of the one before: "b1" then "e1" out of "start_time1".
    std::string text = "b11 o1";
    ExpandShortKeys(text);
    EXPECT_EQ(text, "start_timnum_note notes");
}

// The expansion as written: every key in turn over the whole text.
std::string ExpandKeyByKey(std::string text) {
    // The table order matters, since a later key may match text that an earlier replacement has
    // just produced. Reordering kChartShortKeys can therefore change the result.
    for (const auto& [shortKey, longKey] : kChartShortKeys) {
        std::string result;
        std::size_t done = 0;
        // The search runs over the text as it was before this key, and done marks the end of the
        // part already copied. A replacement is not searched again for the same key. The keys must
        // not be empty, or done would stop advancing.
        for (std::size_t hit = text.find(shortKey); hit != std::string::npos;
             hit = text.find(shortKey, done)) {
            result.append(text, done, hit - done).append(longKey);
            done = hit + shortKey.size();
        }
        // The rest after the last hit is copied over. With no hit at all done is still 0, so the
        // whole text passes through unchanged.
        text = result.append(text, done);
    }
    return text;
}

TEST(LevelData, ExpansionInOnePassMatchesKeyByKey) {
    // Random texts over the key letters, "1" and a few others, where keys and chains abound.
    const std::string alphabet = "abcdefghiklmnopqj11111_x\"";
    // A fixed seed and unsigned wrap-around give the same texts on every run, so a failure can be
    // repeated.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    // Lengths run from 0 to 23, so empty texts and single letters are covered as well.
    for (int round = 0; round < 20000; ++round) {
        std::string text(next() % 24, ' ');
        // The low bits of such a generator repeat after few steps, so they are shifted out before
        // a letter is picked. Five of the 25 letters are "1", which makes about one in five a
        // possible key ending.
        for (char& c : text)
            c = alphabet[(next() >> 8) % alphabet.size()];
        std::string expanded = text;
        ExpandShortKeys(expanded);
        ASSERT_EQ(expanded, ExpandKeyByKey(text)) << text;
    }
}

// The expected order is shown by giving each source its own song name and removing the preferred
// source step by step.
TEST(LevelData, ChoosesTheStageTextThenTheDownloadThenTheResource) {
    const std::string chart = R"({"songName": "%"})";
    auto named = [&](const char* name) {
        std::string text = chart;
        text.replace(text.find('%'), 1, name);
        return text;
    };
    FakeChartStore store;
    store.dataFiles["/tune-hard.json"] = named("downloaded");
    store.resources["Level/tune-hard"] = named("built in");
    const std::vector<std::string> stageTexts = {named("easy"), named("normal"), named("hard")};

    ChartSources sources = store.Sources();
    EXPECT_EQ(LevelData("tune", "tune-hard", sources).songName, "downloaded");
    // The sources look into the store at load time, so clearing the files here also affects the
    // sources object made earlier.
    store.dataFiles.clear();
    EXPECT_EQ(LevelData("tune", "tune-hard", sources).songName, "built in");

    // Once stage texts are present the difficulty is an index into them: 2 takes the third text, 0
    // the first.
    sources.stageCharts = stageTexts;
    sources.difficulty = 2;
    EXPECT_EQ(LevelData("tune", "ignored", sources).songName, "hard")
        << "the file name plays no part";
    sources.difficulty = 0;
    EXPECT_EQ(LevelData("tune", "ignored", sources).songName, "easy");
}

// A source that was chosen but gives nothing usable ends the load. There is no falling back to the
// next source, and the chart equals a default one.
TEST(LevelData, MissingTextsEndTheLoadWithAnEmptyChart) {
    FakeChartStore store;
    store.resources["Level/tune"] = R"({"bpm": 100})";
    ChartSources sources = store.Sources();
    // One text but difficulty 2: the index is out of range, and the resource with bpm 100 is still
    // not used in its place.
    const std::vector<std::string> oneText = {R"({"bpm": 120})"};
    sources.stageCharts = oneText;
    sources.difficulty = 2;

    eng::LogCapture log;
    ChartProblems problems;
    const LevelData fromStage("tune", "tune", sources, &problems);
    EXPECT_EQ(fromStage, LevelData{});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].effect, ChartProblemEffect::LoadEnded);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "none for difficulty 2"));

    store.resources.clear();
    problems.clear();
    const LevelData nothing("tune", "tune", store.Sources(), &problems);
    EXPECT_EQ(nothing, LevelData{});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].message, "no chart text: neither /tune.json nor Level/tune exists");

    // A downloaded file that exists but cannot be read is empty text: not a chart.
    store.dataFiles["/tune.json"] = "";
    // This resource is valid and would give bpm 100. The expected 0 shows that the empty download
    // was chosen and not passed over.
    store.resources["Level/tune"] = R"({"bpm": 100})";
    problems.clear();
    EXPECT_EQ(LevelData("tune", "tune", store.Sources(), &problems).bpm, 0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("not valid JSON"), std::string::npos);
}

TEST(LevelData, LogsTheFileAndEachGroup) {
    eng::LogCapture log;
    FakeChartStore store;
    store.resources["Level/tune-easy"] = ReadFixture("good/lantern_short_keys.json");
    const LevelData chart("tune", "tune-easy", store.Sources());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Load file name tune-easy"));
    // The log shows the tag without the quotes that noteTag keeps, and an untagged group leaves
    // two spaces in a row.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, ">>>> tag :: spike -- mustHit :: False"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, ">>>> tag ::  -- mustHit :: True"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, ">>>> tag :: 3 -- mustHit :: False"));
    EXPECT_EQ(log.Count(">>>> tag :: "), 9);
}

// Runs over whatever lies in the two fixture folders, so a new fixture is covered without a change
// here, provided its name contains "lantern" exactly when it has an object as a segment name.
TEST(LevelData, CleanChartsAreStreamedAndEveryChartReadsAsThroughTheDocument) {
    for (const char* folder : {"good", "malformed"})
        for (const auto& entry :
             std::filesystem::directory_iterator(test::kChartFixtures + folder)) {
            const std::string name = std::string(folder) + "/" + entry.path().filename().string();
            SCOPED_TRACE(name);
            const std::string text = ReadFixture(name);
            FakeChartStore store;
            store.resources["Level/song"] = text;
            ChartProblems streamedProblems, documentProblems;
            const LevelData streamed("song", "song", store.Sources(), &streamedProblems);
            const LevelData document("song", "song", store.Sources(), &documentProblems,
                                     ChartReading::Document);
            EXPECT_EQ(streamed, document);
            EXPECT_EQ(streamedProblems, documentProblems);

            std::string expanded = text;
            // ReadCleanChart is handed text whose keys are already long, so the expansion has to
            // come first.
            ExpandShortKeys(expanded);
            LevelData direct;
            const bool clean = ReadCleanChart(expanded, "song", {}, direct);
            EXPECT_TRUE(!clean || documentProblems.empty());
            // The streamed path takes every clean chart but one with an object as a segment name.
            EXPECT_EQ(clean, documentProblems.empty() && name.find("lantern") == std::string::npos);
            // After a refusal the contents of direct mean nothing, so they are compared only when
            // the reader accepted the text.
            if (clean) {
                EXPECT_EQ(direct, document);
            }
        }
}

TEST(LevelData, TheStreamGivesUpOnWhatOnlyTheDocumentReadsRight) {
    // In order: a repeated key, an object as a segment name, an array as a tag, and a number too
    // large for a double.
    const std::vector<std::string> texts = {
        R"({"bpm": 100, "bpm": 120})",
        R"({"track_1": [{"speed": 2, "segment_name": {"a": [1]}, "notes": [[{"start_time": 1, "notes": [{}]}]]}]})",
        R"({"track_1": [{"notes": [[{"note_tag": ["x"], "notes": [{}]}]]}]})",
        R"({"bpm": 1e999})",
    };
    for (const std::string& text : texts) {
        LevelData direct;
        EXPECT_FALSE(ReadCleanChart(text, "song", {}, direct)) << text;
        // Refusing must not show to the caller: the normal load has to give what the document
        // reader gives.
        EXPECT_EQ(LoadChartText(text), LevelData(
                                           "song", "song",
                                           [&] {
                                               // The store is a temporary, and the sources still
                                               // read from it. It lives until the end of the full
                                               // expression, which is long enough for the
                                               // constructor.
                                               FakeChartStore store;
                                               store.resources["Level/song"] = text;
                                               return store;
                                           }()
                                               .Sources(),
                                           nullptr, ChartReading::Document))
            << text;
    }
    EXPECT_EQ(LoadChartText(texts[0]).bpm, 120) << "the last of two keys counts";
}

}  // namespace
}  // namespace br
