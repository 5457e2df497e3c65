/*
 * Turns a song's note events into chart segments, one for each section that has notes. BuildChart
 * gathers a section's events and hands them to SectionNotes, which thins them for easy, takes them
 * one for one for normal, and for hard also looks for a drum accent to put in the wider gaps.
 * Spacing and holds are decided in beats, while the times and lengths put in the chart are the
 * events' own seconds. The events must come in beat order, since gaps are measured from one to the
 * next.
 */
#include "chart_builder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace charttool {

namespace {

using songtool::AccentEvent;
using songtool::NoteEvent;
using songtool::Side;

// Shortest note held on each difficulty; hard holds fewer so that it can fill their gaps.
constexpr double kEasyHoldBeats = 2.0;
constexpr double kNormalHoldBeats = 1.0;
constexpr double kHardHoldBeats = 1.5;
constexpr double kEasySpacingBeats = 1.0;
constexpr double kHardGapBeats = 1.0;
// An added note keeps this far from the notes around it (and from the end of a hold).
constexpr double kHardClearanceBeats = 0.5;
// Slack for beat values that carry rounding error: a note stored as 0.9999999999 beats still
// counts as a full beat.
constexpr double kEpsilon = 1e-9;

ChartNote FromEvent(const NoteEvent& event, double holdBeats) {
    const bool hold = event.lengthBeats + kEpsilon >= holdBeats;
    return {event.time, hold ? event.length : 0.0, event.lane, event.side == Side::Player};
}

// A lane for a note between two others: between them when they are two lanes or more apart,
// otherwise two lanes away from the first, so the extra note reads as a step aside.
int LaneBetween(int before, int after) {
    // Lanes 0 and 3 give 1, lanes 1 and 2 give 3, and 2 followed by 2 gives 0. For lanes 0 to 3
    // the result stays in range and differs from both neighbours.
    if (std::abs(before - after) >= 2) return (before + after) / 2;
    return before <= 1 ? before + 2 : before - 2;
}

// Picks the accent of this section nearest the middle of the span, both ends included; on a tie
// the one listed first stays. When `from` lies clearly past `to`, which a long hold can cause, no
// accent matches.
std::optional<AccentEvent> AccentInGap(const std::vector<AccentEvent>& accents, int section,
                                       double from, double to) {
    std::optional<AccentEvent> best;
    const double middle = (from + to) / 2.0;
    for (const AccentEvent& accent : accents) {
        if (accent.section != section || accent.beat < from - kEpsilon ||
            accent.beat > to + kEpsilon)
            continue;
        if (!best || std::abs(accent.beat - middle) < std::abs(best->beat - middle) - kEpsilon)
            best = accent;
    }
    return best;
}

std::vector<ChartNote> SectionNotes(const songtool::NoteEvents& events,
                                    const std::vector<const NoteEvent*>& sung,
                                    Difficulty difficulty) {
    std::vector<ChartNote> notes;
    if (difficulty == Difficulty::Easy) {
        double freeFrom = -1e9;  // first beat at which the next kept note may start
        for (const NoteEvent* event : sung) {
            if (event->beat + kEpsilon < freeFrom) continue;
            notes.push_back(FromEvent(*event, kEasyHoldBeats));
            const double heldBeats = notes.back().length > 0.0 ? event->lengthBeats : 0.0;
            // Taps at beats 0, 0.5 and 1 keep the first and the last; a hold of 3 beats at beat 4
            // blocks everything before beat 7.
            freeFrom = event->beat + std::max(kEasySpacingBeats, heldBeats);
        }
        return notes;
    }
    for (size_t i = 0; i < sung.size(); ++i) {
        const NoteEvent& event = *sung[i];
        notes.push_back(
            FromEvent(event, difficulty == Difficulty::Hard ? kHardHoldBeats : kNormalHoldBeats));
        if (difficulty != Difficulty::Hard || i + 1 == sung.size()) continue;
        const NoteEvent& next = *sung[i + 1];
        if (next.beat - event.beat + kEpsilon < kHardGapBeats) continue;
        const double heldBeats = notes.back().length > 0.0 ? event.lengthBeats : 0.0;
        // Between taps at beats 4 and 6 the search runs from 4.5 to 5.5; at beats 4 and 5 only an
        // accent on 4.5 fits.
        const std::optional<AccentEvent> accent = AccentInGap(
            events.accents, event.section, event.beat + std::max(heldBeats, kHardClearanceBeats),
            next.beat - kHardClearanceBeats);
        // The added tap takes the accent's own time, which keeps it on the audio, and the side of
        // the lead note just pushed.
        if (accent)
            notes.push_back(
                {accent->time, 0.0, LaneBetween(event.lane, next.lane), notes.back().player});
    }
    return notes;
}

}  // namespace

std::string ChartName(const std::string& fileId, Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return fileId + "-easy";
        case Difficulty::Hard:
            return fileId + "-hard";
        case Difficulty::Normal:
            break;
    }
    return fileId;
}

int Chart::NoteCount() const {
    int count = 0;
    for (const ChartSegment& segment : segments)
        count += static_cast<int>(segment.notes.size());
    return count;
}

Chart BuildChart(const songtool::NoteEvents& events, Difficulty difficulty) {
    Chart chart{events.songName, events.singer, events.bpm, {}};
    for (size_t s = 0; s < events.sections.size(); ++s) {
        // Pointers into events.notes, which outlives this call and is not changed during it.
        std::vector<const NoteEvent*> sung;
        for (const NoteEvent& note : events.notes) {
            if (note.section == static_cast<int>(s)) sung.push_back(&note);
        }
        // A section without notes gives no segment, which keeps the rule that a segment's notes
        // are never empty.
        if (sung.empty()) continue;
        const songtool::SectionSpan& span = events.sections[s];
        chart.segments.push_back(
            {span.name, span.startTime, span.endTime, SectionNotes(events, sung, difficulty)});
    }
    return chart;
}

}  // namespace charttool
