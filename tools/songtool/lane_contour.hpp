#pragma once
// Lanes from the melody's pitch movement: within a section a rising note moves one lane to the
// right (two for a leap of a fourth or more), a falling note to the left, a repeated pitch stays.
// When a move would leave the four lanes, the note is placed by its pitch rank in the section
// instead, lowest pitch left, highest right; the first note of a section is placed that way too.
#include <vector>

#include "note_events.hpp"

namespace songtool {

inline constexpr int kLaneCount = 4;

// Sets `lane` of every note; notes are grouped by their `section` and read in order.
void AssignLanes(std::vector<NoteEvent>& notes);

}  // namespace songtool
