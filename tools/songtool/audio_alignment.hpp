#pragma once
// How far one rendering of a track is shifted against another, found by cross-correlation
// around the first sound: used to prove that an encoded and decoded track starts where the
// original does.
#include <cstddef>

#include "stereo_buffer.hpp"

namespace songtool {

// Lag in frames (positive: `candidate` is late) within +-`maxLag`, measured over a window that
// starts just before the reference's first audible frame. 0 when the reference is silent.
long MeasureLagFrames(const StereoBuffer& reference, const StereoBuffer& candidate, long maxLag);

}  // namespace songtool
