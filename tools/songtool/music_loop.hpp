#pragma once
// Background music that loops without a seam: the tail that rings past the loop's end is mixed
// back onto its start, so the first bar of the next pass carries it as a played-through bar would.
#include <cstddef>

#include "stereo_buffer.hpp"

namespace songtool {

// The first `loopFrames` frames of the track, with everything after them folded back onto the
// start. A track no longer than the loop is returned as it is, padded with silence.
StereoBuffer FoldIntoLoop(const StereoBuffer& track, size_t loopFrames);

}  // namespace songtool
