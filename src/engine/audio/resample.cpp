#include "engine/audio/resample.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

std::vector<float> ResampleStereo(const std::vector<float>& input, int fromRate, int toRate) {
    if (fromRate == toRate || fromRate <= 0 || toRate <= 0) return input;
    const std::int64_t inFrames = static_cast<std::int64_t>(input.size() / 2);
    if (inFrames == 0) return {};
    const double ratio = static_cast<double>(fromRate) / toRate;
    const auto outFrames =
        static_cast<std::int64_t>(std::llround(static_cast<double>(inFrames) / ratio));
    std::vector<float> out(static_cast<std::size_t>(outFrames) * 2);
    const auto at = [&](std::int64_t frame, int channel) {
        frame = std::clamp<std::int64_t>(frame, 0, inFrames - 1);
        return input[static_cast<std::size_t>(frame * 2 + channel)];
    };
    for (std::int64_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * ratio;
        const auto k = static_cast<std::int64_t>(position);
        const auto t = static_cast<float>(position - static_cast<double>(k));
        for (int c = 0; c < 2; ++c) {
            const float y0 = at(k - 1, c), y1 = at(k, c), y2 = at(k + 1, c), y3 = at(k + 2, c);
            const float a = -0.5f * y0 + 1.5f * y1 - 1.5f * y2 + 0.5f * y3;
            const float b = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
            const float d = -0.5f * y0 + 0.5f * y2;
            out[static_cast<std::size_t>(i * 2 + c)] = ((a * t + b) * t + d) * t + y1;
        }
    }
    return out;
}

}  // namespace eng
