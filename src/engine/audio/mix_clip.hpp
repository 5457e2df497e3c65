#pragma once
// The mixer's inner loop: adds a clip, resampled by linear interpolation at a given step, into an
// interleaved stereo output buffer. Audio thread (or the main thread when the mixer runs silent);
// no allocation, no locks.
#include <cstdint>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/mixer_state.hpp"

namespace eng {

struct ClipCursor {
    double position = 0.0;  // clip frames
    LoopSpan loop;
};

// Adds output frames [begin, end) of `clip` at `step` clip frames per output frame, with a gain
// that starts at `gain` on frame `begin` and changes by `gainStep` per frame. Returns the output
// frame at which the clip ran out (never, when looping: then `end`). The cursor is left where the
// next frame would read.
int MixClip(const AudioClip& clip, ClipCursor& cursor, double step, float* out, int begin, int end,
            float gain, float gainStep);

class ClipStream;

// The same over a streamed clip's decoded blocks; frames whose block is not decoded yet play as
// silence, and the stream hears where the cursor went.
int MixStream(ClipStream& stream, ClipCursor& cursor, double step, float* out, int begin, int end,
              float gain, float gainStep);

}  // namespace eng
