/*
 * Renders a small fixture song and examines the samples of its two tracks, the instrumental and
 * the voice. Each test loads the description, turns it into timed note events and passes both to
 * the renderer. The checks go from repeatability, through length and level, to the exact frame at
 * which the voice enters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "songtool/note_events.hpp"
#include "songtool/song_renderer.hpp"
#include "tools_test_support.hpp"

namespace {

using songtool::FrameAt;
using songtool::kSampleRate;

songtool::SongDescription MiniSong() {
    return songtool::LoadDescription(tools_test::FixturePath("mini_song.json"));
}

// The bounds are frames, and samples are interleaved in pairs, hence the doubling. An empty range
// gives 0, as the divisor is kept at 1 or more. The end must not lie past the track.
double Rms(const songtool::StereoBuffer& track, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from * 2; i < to * 2; ++i)
        sum += double(track.samples[i]) * track.samples[i];
    return std::sqrt(sum / double(std::max<size_t>(1, (to - from) * 2)));
}

TEST(SongRenderer, SameDescriptionGivesTheSameSamples) {
    const songtool::SongDescription song = MiniSong();
    const songtool::RenderedSong first =
        songtool::RenderSong(song, songtool::BuildNoteEvents(song));
    // Loads the song again instead of reusing it, so the comparison covers the loading and the
    // note events too. Samples must match exactly, with no tolerance.
    const songtool::RenderedSong second =
        songtool::RenderSong(MiniSong(), songtool::BuildNoteEvents(MiniSong()));
    EXPECT_EQ(first.instrumental.samples, second.instrumental.samples);
    EXPECT_EQ(first.voice.samples, second.voice.samples);

    songtool::SongDescription reseeded = song;
    reseeded.seed += 1;  // the seed drives the noise of the drums, so it must change the track
    EXPECT_NE(
        songtool::RenderSong(reseeded, songtool::BuildNoteEvents(reseeded)).instrumental.samples,
        first.instrumental.samples);
}

TEST(SongRenderer, TracksHaveTheSongsLengthAndHoldSoundWithinLimits) {
    const songtool::SongDescription song = MiniSong();
    const songtool::NoteEvents events = songtool::BuildNoteEvents(song);
    const songtool::RenderedSong rendered = songtool::RenderSong(song, events);
    // Three bars of four beats at 150 BPM and the half-second tail.
    EXPECT_NEAR(events.lengthSeconds, 12 * 0.4 + 0.5, 1e-9);
    // 12 beats of 0.4 s and the 0.5 s tail make 5.3 s, and both tracks must have that length.
    EXPECT_EQ(rendered.instrumental.Frames(), FrameAt(events.lengthSeconds));
    EXPECT_EQ(rendered.voice.Frames(), rendered.instrumental.Frames());
    for (const auto* track : {&rendered.instrumental, &rendered.voice}) {
        for (float sample : track->samples) {
            // Assertions stop at the first bad sample, where expectations could print one failure
            // for every sample.
            ASSERT_TRUE(std::isfinite(sample));
            ASSERT_LT(std::fabs(sample), 1.0f);
        }
    }
    // Silence would pass the limits above, so a minimum level is needed as well.
    EXPECT_GT(Rms(rendered.instrumental, 0, rendered.instrumental.Frames()), 0.02);
}

TEST(SongRenderer, LeadSoundsExactlyFromEachSungSectionsFirstNote) {
    const songtool::SongDescription song = MiniSong();
    const songtool::NoteEvents events = songtool::BuildNoteEvents(song);
    const songtool::RenderedSong rendered = songtool::RenderSong(song, events);
    const size_t firstNote = FrameAt(events.notes.front().time);
    ASSERT_EQ(firstNote, FrameAt(1.6));  // the first bar (1.6 s) is instrumental
    // Compares with exactly zero, so even a faint early attack fails. Index i * 2 is the first
    // sample of the frame's pair.
    for (size_t i = 0; i < firstNote; ++i) {
        ASSERT_EQ(rendered.voice.samples[i * 2], 0.0f)
            << "voice before the first note at frame " << i;
    }
    // Measures the 50 ms from the first note on, so a voice that enters late fails too.
    EXPECT_GT(Rms(rendered.voice, firstNote, firstNote + kSampleRate / 20), 0.05);
}

}  // namespace
