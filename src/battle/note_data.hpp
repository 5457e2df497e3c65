#pragma once
// One chart note of a group: its timing and the marks the chart cursor sets when it hands the
// note's row out.

namespace br {

struct NoteData {
    float startTime = 0.0f;  // seconds
    int noteId = 0;
    float volume = 0.0f;
    float length = 0.0f;  // seconds
    int offsetTime = 0;   // only extra notes carry one
    float subSizeY = 0.0f;
    bool isGenerated = false;
    bool isGeneratedForTest = false;

    NoteData() = default;
    NoteData(int noteId, float volume, float startTime, float length, int offsetTime = 0,
             float subSizeY = 0.0f);

    // Clears both marks so that the row can be handed out again.
    void Reset();

    bool operator==(const NoteData&) const = default;
};

}  // namespace br
