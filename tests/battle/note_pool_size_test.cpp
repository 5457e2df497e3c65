#include "battle/note_pool_size.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace br {
namespace {

struct Note {
    float time;
    bool player = true;
    float length = 0.0f;
};

// A chart of one row per note, spread over two segments as a loaded chart can be.
LevelData Chart(const std::vector<Note>& notes) {
    LevelData chart;
    chart.segments.resize(2);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        GroupData group;
        group.num = 1;
        group.startTime = notes[i].time;
        group.length = notes[i].length;
        group.mustHitSection = notes[i].player;
        chart.segments[i % 2].notes.push_back(RowData{group});
    }
    return chart;
}

// Notes fall 8 units a second, are made a second before they are due and leave half a second
// after (2.4 units past the tap line plus a short note's 1.6); a hit effect lasts half a second.
NoteTravel Travel(bool flipSides = false) {
    return {8.0f, 1.0f, 2.4f, 0.5f, flipSides};
}

TEST(NotePoolSize, MostAtOnceCountsOverlappingSpans) {
    struct Case {
        const char* name;
        std::vector<LiveSpan> spans;
        int most;
    };
    const std::vector<Case> cases = {
        {"none", {}, 0},
        {"apart", {{0, 1}, {2, 3}, {4, 5}}, 1},
        {"nested", {{0, 10}, {1, 2}, {3, 4}}, 2},
        {"a run of three", {{0, 3}, {1, 4}, {2, 5}, {6, 7}}, 3},
        {"touching counts as overlapping", {{0, 1}, {1, 2}}, 2},
        {"a span ending before it starts lasts an instant", {{5, 1}, {5, 6}}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MostAtOnce(c.spans), c.most) << c.name;
}

TEST(NotePoolSize, SizesThePoolsFromTheChartsDensestPassage) {
    struct Case {
        const char* name;
        std::vector<Note> notes;
        NoteTravel travel;
        NotePoolSizes sizes;
    };
    std::vector<Note> burst;  // sparse, then 10 notes in a second, then sparse again
    for (int i = 0; i < 5; ++i)
        burst.push_back({static_cast<float>(i) * 5.0f});
    for (int i = 0; i < 10; ++i)
        burst.push_back({30.0f + static_cast<float>(i) * 0.11f});
    burst.push_back({40.0f});
    const std::vector<Case> cases = {
        {"empty", {}, Travel(), {0, 0, 0}},
        {"one note at a time", {{1}, {5}, {9}}, Travel(), {1, 0, 1}},
        {"a chord of four", {{2}, {2}, {2}, {2}, {8}}, Travel(), {4, 0, 4}},
        // Alive 1.5 s each: the whole burst is on screen; effects of 0.5 s overlap five deep.
        {"a dense passage in a sparse chart", burst, Travel(), {10, 0, 5}},
        // A note made as another leaves: 1.5 s apart.
        {"one made as one leaves", {{1}, {2.5f}}, Travel(), {2, 0, 1}},
        {"long notes apart from short ones",
         {{2, true, 1.0f}, {2.2f, true, 1.0f}, {2.1f}},
         Travel(),
         {1, 2, 3}},
        // A one second hold is 8 units tall and leaves 1.3 s after it is due.
        {"a long note stays until its end has passed",
         {{2, true, 1.0f}, {4.1f, true, 1.0f}},
         Travel(),
         {0, 2, 1}},
        {"hit effects follow the player's notes",
         {{2, false}, {2, false}, {2}},
         Travel(),
         {3, 0, 1}},
        {"sides swapped", {{2, false}, {2, false}, {2}}, Travel(true), {3, 0, 2}},
        {"notes 1.1 s apart at full speed", {{1}, {2.1f}, {3.2f}, {4.3f}}, Travel(), {2, 0, 1}},
        // The same fall at half the speed takes twice as long: three are on screen at once.
        {"the same notes at half the speed",
         {{1}, {2.1f}, {3.2f}, {4.3f}},
         {4.0f, 2.0f, 2.4f, 0.5f, false},
         {3, 0, 1}},
        {"no speed: notes never fall", {{1}, {1}}, {0.0f, 1.0f, 2.0f, 0.5f, false}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const NotePoolSizes sizes = SizeNotePools(Chart(c.notes), c.travel);
        EXPECT_EQ(sizes.shortNotes, c.sizes.shortNotes) << c.name;
        EXPECT_EQ(sizes.longNotes, c.sizes.longNotes) << c.name;
        EXPECT_EQ(sizes.hitEffects, c.sizes.hitEffects) << c.name;
    }
}

TEST(NotePoolSize, SizesEachTaggedPoolFromItsOwnNotes) {
    struct Case {
        const char* name;
        std::vector<Note> notes;
        std::vector<std::string> tags;  // the pool each note is drawn from; empty: a plain one
        std::map<std::string, int, std::less<>> sizes;
    };
    const std::vector<Case> cases = {
        {"no tags", {{1}, {1}}, {"", ""}, {}},
        {"a chord of one tag", {{2}, {2}, {2}}, {"spark", "spark", ""}, {{"spark", 2}}},
        {"two tags counted apart",
         {{2}, {2, false}, {2.2f}, {9}},
         {"spark", "ember", "spark", ""},
         {{"ember", 1}, {"spark", 2}}},
        // 1.5 s alive each: the second is made as the first leaves, the third well after.
        {"one tag over the song", {{1}, {2.5f}, {6}}, {"spark", "spark", "spark"}, {{"spark", 2}}},
    };
    for (const Case& c : cases) {
        LevelData chart = Chart(c.notes);
        // Chart() deals the notes to its two segments in turn.
        for (std::size_t i = 0; i < c.tags.size(); ++i)
            chart.segments[i % 2].notes[i / 2].front().noteTag = c.tags[i];
        const auto sizes = SizeTaggedPools(
            chart, Travel(),
            [](const GroupData& group) -> std::string_view { return group.noteTag; });
        EXPECT_EQ(sizes, c.sizes) << c.name;
    }
}

}  // namespace
}  // namespace br
