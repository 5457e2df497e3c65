/*
 * Works out from plain times when note making stops, when the song is over and how many stars the
 * time played is worth.
 */
#include "battle/song_progress.hpp"

namespace br {

bool CheckEndSong(float musicTime, float clipLength, float frameDuration, bool& isGeneratingNotes) {
    // A 100 s clip at 0.02 s a frame ends at 99.86 s, and notes stop once the music is past 98.86
    // s.
    const float end = clipLength - 2.0f * frameDuration - 0.1f;
    if (isGeneratingNotes && musicTime > end - 1.0f) isGeneratingNotes = false;
    return musicTime >= end;
}

int GetGameStarByNotePass(float musicTime, float totalTime) {
    // At 70 s of 100 s the lead makes it 71 per cent, which gives two stars.
    const float percent = (musicTime + kStarTimeLead) / totalTime * 100.0f;
    if (percent > kStarPercent3) return 3;
    if (percent > kStarPercent2) return 2;
    if (percent > kStarPercent1) return 1;
    return 0;
}

}  // namespace br
