/*
 * Gives notes lanes that follow the melody's rise and fall. AssignLanes splits the list into runs
 * of equal section, and AssignSection handles each run alone, placing its first note by pitch rank
 * and the later ones relative to the note before.
 */
#include "lane_contour.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace songtool {

namespace {

constexpr int kLeapSemitones = 5;

int RankLane(int pitch, const std::vector<int>& distinctPitches, int section) {
    const int count = static_cast<int>(distinctPitches.size());
    // A single pitch has no rank to spread, and count - 1 would be a zero divisor; the section
    // number picks the lane instead.
    if (count == 1) return section % kLaneCount;
    const auto rank = std::lower_bound(distinctPitches.begin(), distinctPitches.end(), pitch) -
                      distinctPitches.begin();
    return static_cast<int>(std::lround(double(rank) * (kLaneCount - 1) / (count - 1)));
}

void AssignSection(std::vector<NoteEvent>::iterator begin, std::vector<NoteEvent>::iterator end) {
    std::vector<int> pitches;
    for (auto note = begin; note != end; ++note)
        pitches.push_back(note->pitch);
    std::sort(pitches.begin(), pitches.end());
    pitches.erase(std::unique(pitches.begin(), pitches.end()), pitches.end());

    begin->lane = RankLane(begin->pitch, pitches, begin->section);
    for (auto note = begin + 1; note != end; ++note) {
        // From pitch 60, a move to 62 shifts one lane and a move to 65 shifts two; a repeated
        // pitch stays put.
        const int interval = note->pitch - (note - 1)->pitch;
        const int step = interval == 0 ? 0
                                       : (interval > 0 ? 1 : -1) *
                                             (std::abs(interval) >= kLeapSemitones ? 2 : 1);
        const int moved = (note - 1)->lane + step;
        // A step off either edge falls back to the pitch's rank lane.
        note->lane = (moved >= 0 && moved < kLaneCount)
                         ? moved
                         : RankLane(note->pitch, pitches, note->section);
    }
}

}  // namespace

void AssignLanes(std::vector<NoteEvent>& notes) {
    auto begin = notes.begin();
    while (begin != notes.end()) {
        // The search starts at a matching note, so each run holds at least one note, as
        // AssignSection requires.
        auto end = std::find_if(begin, notes.end(),
                                [&](const NoteEvent& n) { return n.section != begin->section; });
        AssignSection(begin, end);
        begin = end;
    }
}

}  // namespace songtool
