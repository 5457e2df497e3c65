#pragma once
// The song-time rules of the battle's music controller that need no engine: when spawning stops
// and the song ends, and the star estimate from the time played. Main thread only.

namespace br {

// Runs each frame while playing. Clears `isGeneratingNotes` in the last second before the end and
// reports true once the music has reached the end (the caller then pauses the music and ends the
// song). The end is the clip length less two frames and 0.1 s.
bool CheckEndSong(float musicTime, float clipLength, float frameDuration, bool& isGeneratingNotes);

// Percentages of the song that must have played for one, two and three stars, and the lead the
// estimate gives the player.
inline constexpr float kStarPercent1 = 30.0f;
inline constexpr float kStarPercent2 = 60.0f;
inline constexpr float kStarPercent3 = 99.0f;
inline constexpr float kStarTimeLead = 1.0f;

// 3, 2, 1 or 0 stars as (musicTime + 1) / totalTime, in per cent, is above 99, 60 or 30.
int GetGameStarByNotePass(float musicTime, float totalTime);

}  // namespace br
