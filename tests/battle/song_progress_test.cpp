/*
 * Steps a song clock frame by frame through CheckEndSong to find when note spawning stops and when
 * the song ends, then checks the star count at a few played shares. The same generating flag goes
 * into each call, so the frame that clears it can be told from the later one that returns true.
 */
#include "battle/song_progress.hpp"

#include <gtest/gtest.h>

namespace br {
namespace {

TEST(SongProgress, SpawningStopsASecondBeforeTheEndAndTheSongEndsThere) {
    // A 100 s instrumental at 60 frames per second: the end is 100 - 2/60 - 0.1 s.
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr float kEnd = 100.0f - 2.0f * kFrame - 0.1f;
    constexpr float kTolerance = 1e-3f;
    bool generating = true;
    float stoppedAt = -1.0f;
    float endedAt = -1.0f;
    for (int frame = 0; frame < 6000 && endedAt < 0.0f; ++frame) {
        const float music = frame * kFrame;
        const bool ended = CheckEndSong(music, 100.0f, kFrame, generating);
        if (!generating && stoppedAt < 0.0f) stoppedAt = music;
        if (ended) endedAt = music;
    }
    // Both limits fall on whole frames, 5932 / 60 = 98.8667 and 5992 / 60 = 99.8667, so float
    // rounding decides between that frame and the next; one frame of tolerance admits either.
    EXPECT_NEAR(stoppedAt, 98.8667f, kFrame + kTolerance);
    EXPECT_GT(stoppedAt, kEnd - 1.0f);
    EXPECT_NEAR(endedAt, 99.8667f, kFrame + kTolerance);
    EXPECT_GE(endedAt, kEnd);
}

TEST(SongProgress, StarsFromTheShareOfTheSongPlayed) {
    EXPECT_EQ(GetGameStarByNotePass(0.0f, 100.0f), 0);
    EXPECT_EQ(GetGameStarByNotePass(28.9f, 100.0f), 0);
    EXPECT_EQ(GetGameStarByNotePass(29.5f, 100.0f), 1);
    EXPECT_EQ(GetGameStarByNotePass(59.5f, 100.0f), 2);
    EXPECT_EQ(GetGameStarByNotePass(98.5f, 100.0f), 3);
}

}  // namespace
}  // namespace br
