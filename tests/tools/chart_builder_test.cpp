#include <gtest/gtest.h>

#include "charttool/chart_builder.hpp"

namespace {

using charttool::BuildChart;
using charttool::ChartNote;
using charttool::Difficulty;
using songtool::Side;

constexpr int kBpm = 120;  // half a second per beat

struct Melody {
    double beat;
    double beats;
    int lane;
};

// One sung section (section 1, after an instrumental section 0) with accents on every half beat.
songtool::NoteEvents Events(const std::vector<Melody>& melody, Side side = Side::Opponent) {
    songtool::NoteEvents events;
    events.fileId = "test_song";
    events.songName = "Test Song";
    events.singer = "Tester";
    events.bpm = kBpm;
    events.sections = {{"intro", Side::None, 0, 4, 0.0, 2.0}, {"call", side, 4, 16, 2.0, 10.0}};
    for (const Melody& m : melody) {
        songtool::NoteEvent note;
        note.beat = 4 + m.beat;
        note.time = songtool::BeatTime(note.beat, kBpm);
        note.lengthBeats = m.beats;
        note.length = songtool::BeatTime(m.beats, kBpm);
        note.lane = m.lane;
        note.side = side;
        note.section = 1;
        events.notes.push_back(note);
    }
    for (double beat = 4; beat < 20; beat += 0.5) {
        events.accents.push_back(
            {songtool::BeatTime(beat, kBpm), beat, songtool::Drum::Hat, side, 1});
    }
    return events;
}

std::vector<double> Times(const charttool::Chart& chart) {
    std::vector<double> times;
    for (const auto& segment : chart.segments) {
        for (const ChartNote& note : segment.notes)
            times.push_back(note.time);
    }
    return times;
}

TEST(ChartBuilder, NormalPlaysEveryLeadNoteAndHoldsLongOnes) {
    const songtool::NoteEvents events = Events({{0, 0.5, 0}, {0.5, 1, 1}, {2, 3, 3}}, Side::Player);
    const charttool::Chart chart = BuildChart(events, Difficulty::Normal);
    ASSERT_EQ(chart.segments.size(), 1u);  // the instrumental section has no notes and no segment
    EXPECT_EQ(chart.segments[0].name, "call");
    EXPECT_EQ(chart.bpm, kBpm);
    ASSERT_EQ(chart.NoteCount(), 3);
    const auto& notes = chart.segments[0].notes;
    EXPECT_EQ(notes[0].length, 0.0);
    EXPECT_EQ(notes[1].length, 0.5);  // one beat: held
    EXPECT_EQ(notes[2].length, 1.5);
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].time, events.notes[i].time);
        EXPECT_EQ(notes[i].lane, events.notes[i].lane);
        EXPECT_TRUE(notes[i].player);
    }
}

TEST(ChartBuilder, EasyKeepsOneNotePerBeatAndOnlyLongHolds) {
    const songtool::NoteEvents events = Events({{0, 0.5, 0},
                                                {0.5, 0.5, 1},
                                                {1, 1, 2},
                                                {2, 0.5, 1},
                                                {3, 2, 3},
                                                {4, 0.5, 2},
                                                {5.5, 0.5, 1}});
    const charttool::Chart chart = BuildChart(events, Difficulty::Easy);
    // 0.5 is too close to 0; the hold from 3 to 5 hides the note at 4.
    EXPECT_EQ(Times(chart), (std::vector<double>{2.0, 2.5, 3.0, 3.5, 4.75}));
    const auto& notes = chart.segments[0].notes;
    EXPECT_EQ(notes[1].length, 0.0);  // a one-beat note is a tap on easy
    EXPECT_EQ(notes[3].length, 1.0);  // two beats: held
}

TEST(ChartBuilder, HardAddsOneAccentNoteInEachWideGap) {
    const songtool::NoteEvents events =
        Events({{0, 1, 0}, {1, 0.5, 1}, {1.5, 2, 3}, {4, 1, 3}, {6, 1, 0}});
    const charttool::Chart chart = BuildChart(events, Difficulty::Hard);
    // Added: 0.5 (after a one-beat tap), 3.5 (after the hold ends), 5 (middle of a two-beat gap).
    EXPECT_EQ(Times(chart), (std::vector<double>{2.0, 2.25, 2.5, 2.75, 3.75, 4.0, 4.5, 5.0}));
    const auto& notes = chart.segments[0].notes;
    EXPECT_EQ(notes[0].length, 0.0);  // a one-beat note is a tap on hard, so its gap can be filled
    EXPECT_EQ(notes[3].length, 1.0);
    EXPECT_EQ(notes[1].lane, 2);  // between lanes 0 and 1: two lanes aside
    EXPECT_EQ(notes[6].lane, 1);  // between lanes 3 and 0: in the middle
    for (const ChartNote& note : notes)
        EXPECT_FALSE(note.player);
}

TEST(ChartBuilder, HardAddsNothingWithoutAnAccentInTheGap) {
    songtool::NoteEvents events = Events({{0, 0.5, 0}, {2, 0.5, 1}});
    events.accents.clear();
    EXPECT_EQ(BuildChart(events, Difficulty::Hard).NoteCount(), 2);
}

TEST(ChartBuilder, NamesChartsAsTheGameLooksThemUp) {
    EXPECT_EQ(charttool::ChartName("night_drive", Difficulty::Easy), "night_drive-easy");
    EXPECT_EQ(charttool::ChartName("night_drive", Difficulty::Normal), "night_drive");
    EXPECT_EQ(charttool::ChartName("night_drive", Difficulty::Hard), "night_drive-hard");
}

}  // namespace
