#pragma once
// Beat arithmetic of the two beat clocks. Each `Step` runs once per frame and says whether a beat
// tick is due in that frame; the owner then raises its tick events. At most one tick comes per
// frame: when a frame spans several beats, the beat index jumps past the missed ones. A tempo of
// 0 or less never ticks. Main thread only.

namespace br {

// The plain clock of stage objects and previews: counts beats on the game clock, first tick on the
// first frame.
class BeatClock {
public:
    int index = 0;      // number of the next beat to raise
    float time = 0.0f;  // seconds counted on the game clock

    // `deltaTime` is the frame's game-clock duration, so the clock stops while the game is paused.
    bool Step(int bpm, float deltaTime);
};

// The battle's clock: before the music has started it counts on the seconds since the battle
// scene loaded, then on the music's own time, in both cases a fixed lead after each beat time.
class MusicBeatClock {
public:
    // The tuning table's two delays; their sum is the lead of each tick after its beat time.
    float delayTimePlayMusic = 0.0f;
    float delayTimeDefault = 0.0f;
    int musicBeatIndex = 0;  // next beat number on the music clock
    int levelBeatIndex = 0;  // next beat number on the scene clock

    // `musicTime` is the song player's time: below 0.1 s the scene clock `sceneTime` rules;
    // after it the music clock, and only once the song's audio is ready.
    bool Step(int bpm, float musicTime, bool isReadyToStart, float sceneTime);

    // Both clocks count from beat 0 again (when the song's audio has loaded).
    void ResetBeats();
};

}  // namespace br
