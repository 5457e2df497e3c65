#include "battle/beat_clock.hpp"

#include <cmath>
#include <limits>

namespace br {
namespace {

// The music time below which the music has not started yet.
constexpr float kMusicStarted = 0.1f;

float BeatLength(int bpm) {
    return 60.0f / static_cast<float>(bpm);
}

// trunc(clock / beat) + 1, held within an int.
int NextBeatIndex(float clock, float beat) {
    const double beats = std::trunc(static_cast<double>(clock / beat));
    if (beats >= std::numeric_limits<int>::max() - 1) return std::numeric_limits<int>::max();
    return static_cast<int>(beats) + 1;
}

}  // namespace

bool BeatClock::Step(int bpm, float deltaTime) {
    time += deltaTime;
    if (bpm <= 0) return false;
    const float beat = BeatLength(bpm);
    if (!(time > beat * static_cast<float>(index))) return false;
    index = NextBeatIndex(time, beat);
    return true;
}

bool MusicBeatClock::Step(int bpm, float musicTime, bool isReadyToStart, float sceneTime) {
    if (bpm <= 0) return false;
    const float beat = BeatLength(bpm);
    if (musicTime < kMusicStarted) {
        // The two delays are taken off one after the other, as the scene clock always has.
        if (!(sceneTime - delayTimePlayMusic - delayTimeDefault >
              beat * static_cast<float>(levelBeatIndex)))
            return false;
        levelBeatIndex = NextBeatIndex(sceneTime, beat);
        return true;
    }
    if (!isReadyToStart) return false;
    const float lead = delayTimePlayMusic + delayTimeDefault;
    if (!(musicTime - lead > beat * static_cast<float>(musicBeatIndex))) return false;
    musicBeatIndex = NextBeatIndex(musicTime, beat);
    return true;
}

void MusicBeatClock::ResetBeats() {
    musicBeatIndex = 0;
    levelBeatIndex = 0;
}

}  // namespace br
