#pragma once
// The drum sounds: a pitch-swept kick, a snare of tone and noise, closed and open hats. Each hit
// is mixed into the buffer from its first frame; noise comes from the caller's seeded generator.
#include <cstddef>

#include "dsp.hpp"
#include "stereo_buffer.hpp"

namespace songtool {

void RenderKick(StereoBuffer& out, size_t frame, float gain, Noise& noise);
void RenderSnare(StereoBuffer& out, size_t frame, float gain, Noise& noise);
void RenderHat(StereoBuffer& out, size_t frame, float gain, bool open, Noise& noise);

}  // namespace songtool
