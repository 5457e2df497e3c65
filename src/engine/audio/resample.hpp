#pragma once
// Sample-rate conversion of whole decoded buffers, used once per clip at decode time (any thread).
#include <vector>

namespace eng {

// Converts interleaved stereo from one rate to another with 4-point cubic Hermite interpolation,
// which keeps the high end clean enough for music at the cost of a few multiplies per sample.
std::vector<float> ResampleStereo(const std::vector<float>& input, int fromRate, int toRate);

}  // namespace eng
