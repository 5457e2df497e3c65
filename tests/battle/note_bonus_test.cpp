/*
 * Checks MaxNoteBonus against a table of note counts, from a negative one up to the largest int.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/music_controller.hpp"

namespace br {
namespace {

TEST(NoteBonusTest, TheCapIs150PointsEvery400NotesForAnyStoredCount) {
    struct Case {
        int numNote;
        int cap;
    };
    // 399 * 150 / 400 is 149.625, cut to 149; the largest int times 150 would overflow 32 bits.
    const Case cases[] = {
        {0, 0},
        {399, 149},
        {400, 150},
        {1000, 375},
        {std::numeric_limits<int>::max(), 805306367},
        {-400, -150},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaxNoteBonus(c.numNote), c.cap) << c.numNote;
}

}  // namespace
}  // namespace br
