#pragma once
// Renders a song into its two tracks: the instrumental (drums, bass, chords) and the voice (the
// lead alone, sung by each section's side, with its echo). The lead is played from the note
// events, so every sung note starts on the frame of its event time.
#include "note_events.hpp"
#include "song_description.hpp"
#include "stereo_buffer.hpp"

namespace songtool {

struct RenderedSong {
    StereoBuffer instrumental;
    StereoBuffer voice;
};

// Deterministic: the same description and events give the same samples, bit for bit.
RenderedSong RenderSong(const SongDescription& song, const NoteEvents& events);

}  // namespace songtool
