/*
 * Converts a whole clip in one pass, walking the output frames and reading each from four
 * neighbouring input frames.
 */
#include "engine/audio/resample.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace eng {

std::shared_ptr<const AudioClip> ResampledClip(std::shared_ptr<const AudioClip> clip, int rate) {
    // A null clip or a rate of 0 or less also comes back unchanged, so callers can't assume the
    // result has the requested rate.
    if (!clip || rate <= 0 || clip->SampleRate() == rate) return clip;
    const std::int64_t inFrames = clip->Frames();
    const double ratio = static_cast<double>(clip->SampleRate()) / rate;
    const auto outFrames =
        static_cast<std::int64_t>(std::llround(static_cast<double>(inFrames) / ratio));
    std::vector<std::int16_t> out(static_cast<std::size_t>(std::max<std::int64_t>(outFrames, 0)) *
                                  2);
    // Frames outside the clip repeat its first or last one, so the curve needs no special case at
    // the edges.
    const auto at = [&](std::int64_t frame, int channel) {
        frame = std::clamp<std::int64_t>(frame, 0, inFrames - 1);
        return clip->Sample(static_cast<std::size_t>(frame * 2 + channel));
    };
    for (std::int64_t i = 0; i < outFrames && inFrames > 0; ++i) {
        // Computed from i instead of summed up, so rounding errors don't build up. With ratio 1.5,
        // frame 3 reads at 4.5: k is 4 and t is 0.5.
        const double position = static_cast<double>(i) * ratio;
        const auto k = static_cast<std::int64_t>(position);
        const auto t = static_cast<float>(position - static_cast<double>(k));
        for (int c = 0; c < 2; ++c) {
            const float y0 = at(k - 1, c), y1 = at(k, c), y2 = at(k + 1, c), y3 = at(k + 2, c);
            // The curve gives y1 at t = 0 and y2 at t = 1, so neighbouring pieces join.
            const float a = -0.5f * y0 + 1.5f * y1 - 1.5f * y2 + 0.5f * y3;
            const float b = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
            const float d = -0.5f * y0 + 0.5f * y2;
            out[static_cast<std::size_t>(i * 2 + c)] =
                AudioClip::ToSample(((a * t + b) * t + d) * t + y1);
        }
    }
    return std::make_shared<const AudioClip>(clip->Name(), std::move(out), rate);
}

}  // namespace eng
