/*
 * Fills a chart note from its values and clears its two marks, leaving timing, id and volume
 * untouched.
 */
#include "battle/note_data.hpp"

namespace br {

NoteData::NoteData(int noteId, float volume, float startTime, float length, int offsetTime,
                   float subSizeY)
    : startTime(startTime),
      noteId(noteId),
      volume(volume),
      length(length),
      offsetTime(offsetTime),
      subSizeY(subSizeY) {}

void NoteData::Reset() {
    isGenerated = false;
    isGeneratedForTest = false;
}

}  // namespace br
