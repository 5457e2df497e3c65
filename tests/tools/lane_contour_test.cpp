#include <gtest/gtest.h>

#include "songtool/lane_contour.hpp"

namespace {

std::vector<songtool::NoteEvent> Notes(std::initializer_list<int> pitches, int section = 0) {
    std::vector<songtool::NoteEvent> notes;
    for (int pitch : pitches) {
        songtool::NoteEvent note;
        note.pitch = pitch;
        note.section = section;
        notes.push_back(note);
    }
    return notes;
}

std::vector<int> Lanes(std::vector<songtool::NoteEvent> notes) {
    songtool::AssignLanes(notes);
    std::vector<int> lanes;
    for (const auto& note : notes)
        lanes.push_back(note.lane);
    return lanes;
}

TEST(LaneContour, FollowsThePitchMovement) {
    struct Case {
        const char* what;
        std::vector<songtool::NoteEvent> notes;
        std::vector<int> lanes;
    };
    const Case cases[] = {
        // Distinct pitches 60, 62, 64, 65 rank to lanes 0..3; steps move one lane.
        {"steps up and down", Notes({60, 62, 64, 65, 64, 62}), {0, 1, 2, 3, 2, 1}},
        // Distinct pitches 60, 64, 67 rank to lanes 0, 2, 3.
        {"repeated pitch stays", Notes({64, 64, 64, 60, 67}), {2, 2, 2, 1, 3}},
        // A leap of a fourth or more moves two lanes.
        {"leap", Notes({60, 65, 67, 72}), {0, 2, 3, 3}},
        // Past the right edge a note falls back to its rank among six pitches: 67 to lane 2, 72
        // to 3.
        {"fold at the edge", Notes({60, 62, 64, 65, 67, 72}), {0, 1, 2, 3, 2, 3}},
        {"single pitch takes the section's lane", Notes({64, 64}, 6), {2, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lanes(c.notes), c.lanes) << c.what;
}

TEST(LaneContour, EachSectionStartsFromItsOwnRanking) {
    std::vector<songtool::NoteEvent> notes = Notes({60, 62});
    for (const auto& note : Notes({72, 60}, 1))
        notes.push_back(note);
    // The second section's 72 is its highest pitch (lane 3), then an octave leap down moves two.
    EXPECT_EQ(Lanes(notes), (std::vector<int>{0, 1, 3, 1}));
}

}  // namespace
