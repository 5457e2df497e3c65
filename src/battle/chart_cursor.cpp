/*
 * Walks the chart with a segment index and a row index, and releases a row once its first group is
 * due. Each request first skips rows that cannot be played, so the indexes then point at a usable
 * row or past the last segment. A released row's first note carries the isGenerated mark until
 * Reset.
 */
#include "battle/chart_cursor.hpp"

namespace br {

std::string ChartFileName(std::string_view fileId, int difficulty) {
    std::string name(fileId);
    if (difficulty == 0) name += "-easy";
    if (difficulty == 2) name += "-hard";
    return name;
}

RowData* ChartCursor::GetNextNotesByData(float time) {
    PassOverUnplayable();
    if (AtEnd()) return nullptr;
    auto& segment = levelData.segments[static_cast<std::size_t>(currentSegmentIndex)];
    RowData& row = segment.notes[static_cast<std::size_t>(currentNoteIndex)];
    GroupData& first = row.front();
    NoteData& mark = first.notes.front();
    // A row already marked is neither returned nor passed; the cursor stays on it until Reset
    // clears the marks.
    if (mark.isGenerated) return nullptr;
    // The negated comparison also holds the row back when either time is NaN.
    if (!(time >= first.startTime)) return nullptr;
    mark.isGenerated = true;
    Advance();
    return &row;
}

void ChartCursor::Reset() {
    currentSegmentIndex = 0;
    currentNoteIndex = 0;
    for (SegmentData& segment : levelData.segments)
        for (RowData& row : segment.notes)
            for (GroupData& group : row) {
                for (NoteData& note : group.notes)
                    note.Reset();
                for (NoteData& note : group.extraNotes)
                    note.Reset();
            }
}

bool ChartCursor::AtEnd() const {
    return currentSegmentIndex < 0 ||
           static_cast<std::size_t>(currentSegmentIndex) >= levelData.segments.size();
}

void ChartCursor::PassOverUnplayable() {
    while (!AtEnd()) {
        const auto& rows = levelData.segments[static_cast<std::size_t>(currentSegmentIndex)].notes;
        if (static_cast<std::size_t>(currentNoteIndex) >= rows.size()) {
            ++currentSegmentIndex;
            currentNoteIndex = 0;
            continue;
        }
        const RowData& row = rows[static_cast<std::size_t>(currentNoteIndex)];
        if (!row.empty() && !row.front().notes.empty()) return;
        Advance();
    }
}

// Needs a valid segment index. It can land on an empty segment, which PassOverUnplayable moves
// past before the next row is read.
void ChartCursor::Advance() {
    ++currentNoteIndex;
    const auto& rows = levelData.segments[static_cast<std::size_t>(currentSegmentIndex)].notes;
    if (static_cast<std::size_t>(currentNoteIndex) >= rows.size()) {
        ++currentSegmentIndex;
        currentNoteIndex = 0;
    }
}

}  // namespace br
