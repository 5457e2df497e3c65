/*
 * Builds small charts in memory with Group, Segment and Chart and asks a ChartCursor for rows at
 * chosen times. The cursor is given the time on each call and gives back at most one row, moving
 * through the segments in file order. RowsHandedOut imitates a frame loop that does this and
 * records which rows came out. The last test does the same with charts loaded from fixtures.
 */
#include "battle/chart_cursor.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "chart_test_support.hpp"

namespace br {
namespace {

// The chart note gets the group's own start time. Without a note, the group cannot be the first of
// a row that is handed out.
GroupData Group(int num, float startTime, bool withNote = true) {
    GroupData group;
    group.num = num;
    group.startTime = startTime;
    if (withNote) group.notes.emplace_back(0, 1.0f, startTime, 0.0f);
    return group;
}

SegmentData Segment(std::vector<RowData> rows) {
    SegmentData segment;
    segment.notes = std::move(rows);
    return segment;
}

LevelData Chart(std::vector<SegmentData> segments) {
    LevelData data;
    data.segments = std::move(segments);
    return data;
}

// The `num` of the first group of each row handed out while the spawn clock runs in `step`
// steps up to `until`, one call per frame.
std::vector<int> RowsHandedOut(ChartCursor& cursor, float until, float step = 1.0f / 60.0f) {
    std::vector<int> nums;
    // The time starts from 0 on every call, but the cursor keeps its place, so a second run goes
    // on from there unless Reset comes between.
    for (float time = 0.0f; time <= until; time += step)
        if (RowData* row = cursor.GetNextNotesByData(time)) nums.push_back(row->front().num);
    return nums;
}

TEST(ChartCursor, HandsOutEachRowOnceItsTimeHasCome) {
    ChartCursor cursor(Chart({Segment({{Group(1, 1.0f)}, {Group(2, 2.0f)}})}));
    // A row is due from its start time on, equality included: nothing at 0.99, the row at 1.0.
    EXPECT_EQ(cursor.GetNextNotesByData(0.99f), nullptr);
    RowData* first = cursor.GetNextNotesByData(1.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, &cursor.levelData.segments[0].notes[0]) << "the chart's own row, not a copy";
    EXPECT_TRUE(first->front().notes.front().isGenerated);
    EXPECT_EQ(cursor.GetNextNotesByData(1.5f), nullptr);
    ASSERT_NE(cursor.GetNextNotesByData(2.5f), nullptr);
    EXPECT_EQ(cursor.GetNextNotesByData(100.0f), nullptr) << "the chart is exhausted";
    // Past the end, the segment index equals the number of segments and the row index is back at
    // 0.
    EXPECT_EQ(cursor.currentSegmentIndex, 1);
    EXPECT_EQ(cursor.currentNoteIndex, 0);
}

TEST(ChartCursor, RowsDueTogetherComeOutOnePerCallInFileOrder) {
    ChartCursor cursor(Chart({Segment({{Group(1, 1.0f)}, {Group(2, 1.0f)}, {Group(3, 1.0f)}})}));
    EXPECT_EQ(cursor.GetNextNotesByData(5.0f)->front().num, 1);
    EXPECT_EQ(cursor.GetNextNotesByData(5.0f)->front().num, 2);
    EXPECT_EQ(cursor.GetNextNotesByData(5.0f)->front().num, 3);
    EXPECT_EQ(cursor.GetNextNotesByData(5.0f), nullptr);
}

TEST(ChartCursor, CrossesSegmentBordersAndEndsAfterTheLastRow) {
    // Three segments of two rows: six rows, then none until the end of the song.
    std::vector<SegmentData> segments;
    for (int s = 0; s < 3; ++s)
        segments.push_back(
            Segment({{Group(2 * s + 1, 1.0f * s + 0.25f), Group(90, 1.0f * s + 0.25f)},
                     {Group(2 * s + 2, 1.0f * s + 0.75f)}}));
    ChartCursor cursor(Chart(std::move(segments)));
    EXPECT_EQ(RowsHandedOut(cursor, 10.0f), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(cursor.currentSegmentIndex, 3);

    // Reset clears the marks as well as the position, since a row still marked would be passed
    // over in the second run. By 1.3 s the rows at 0.25, 0.75 and 1.25 have come.
    cursor.Reset();
    EXPECT_EQ(cursor.currentSegmentIndex, 0);
    EXPECT_FALSE(cursor.levelData.segments[2].notes[1][0].notes[0].isGenerated);
    EXPECT_EQ(RowsHandedOut(cursor, 1.3f), (std::vector<int>{1, 2, 3}));
}

TEST(ChartCursor, AnEarlierRowAfterALaterOneWaitsBehindIt) {
    ChartCursor cursor(Chart({Segment({{Group(1, 3.0f)}, {Group(2, 1.0f)}})}));
    EXPECT_EQ(cursor.GetNextNotesByData(2.0f), nullptr);
    // Row 1 comes at 3 s, and row 2, long due, one frame later.
    EXPECT_EQ(RowsHandedOut(cursor, 3.1f), (std::vector<int>{1, 2}));
}

TEST(ChartCursor, PassesOverWhatItCannotHandOut) {
    ChartCursor cursor(Chart({
        Segment({}),
        Segment({{},
                 {Group(10, 1.0f, false), Group(11, 1.0f)},
                 {Group(1, 1.0f), Group(2, 1.0f, false)}}),
        Segment({}),
    }));
    // A single call gets past the empty segment, the empty row and the row that opens with group
    // 10, which has no chart notes although group 11 behind it has one.
    RowData* row = cursor.GetNextNotesByData(1.0f);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->front().num, 1);
    EXPECT_EQ(row->size(), 2u) << "a later group without chart notes is still a note";
    EXPECT_EQ(cursor.GetNextNotesByData(9.0f), nullptr);
    EXPECT_EQ(cursor.currentSegmentIndex, 3);

    ChartCursor empty;
    EXPECT_EQ(empty.GetNextNotesByData(0.0f), nullptr);
}

TEST(ChartCursor, AMarkedRowIsNotHandedOutAgain) {
    ChartCursor cursor(Chart({Segment({{Group(1, 1.0f)}})}));
    // The mark on the first note of the first group is enough to have the row passed over.
    cursor.levelData.segments[0].notes[0][0].notes[0].isGenerated = true;
    EXPECT_EQ(cursor.GetNextNotesByData(5.0f), nullptr);
    cursor.Reset();
    EXPECT_NE(cursor.GetNextNotesByData(5.0f), nullptr);
}

TEST(ChartCursor, NamesTheChartOfEachDifficulty) {
    EXPECT_EQ(ChartFileName("lantern", 0), "lantern-easy");
    EXPECT_EQ(ChartFileName("lantern", 1), "lantern");
    EXPECT_EQ(ChartFileName("lantern", 2), "lantern-hard");
}

TEST(ChartCursor, PlaysALoadedChart) {
    ChartCursor cursor(test::LoadChartText(test::ReadFixture("malformed/empty_members.json")));
    EXPECT_EQ(RowsHandedOut(cursor, 5.0f), (std::vector<int>{3}));
    ChartCursor lantern(test::LoadChartText(test::ReadFixture("good/lantern_short_keys.json")));
    // Only the first group of each row is recorded, so gaps such as 3 and 8 belong in the expected
    // list.
    EXPECT_EQ(RowsHandedOut(lantern, 10.0f), (std::vector<int>{1, 2, 4, 5, 6, 7, 9}));
}

}  // namespace
}  // namespace br
