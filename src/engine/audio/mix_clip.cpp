#include "engine/audio/mix_clip.hpp"

#include <cmath>

namespace eng {
namespace {

// The straight run, the hot loop. Within a run the position steps in 32.32 fixed point: one
// integer add per frame and no double-to-integer conversion; the run's start comes from the exact
// double position, so the rounding of the step (2^-32 frames) never accumulates across runs. The
// gain carries the 16-bit samples' scale.
void MixRun(const std::int16_t* __restrict data, double position, double step,
            float* __restrict out, int run, float gain, float gainStep) {
    constexpr double kOne = 4294967296.0;
    const auto first = static_cast<std::int64_t>(position);
    const std::int16_t* base = data + 2 * first;
    std::uint64_t fixed =
        static_cast<std::uint64_t>((position - static_cast<double>(first)) * kOne);
    const auto fixedStep = static_cast<std::uint64_t>(step * kOne);
    constexpr float kFraction = 1.0f / 4294967296.0f;
    for (int j = 0; j < run; ++j) {
        const std::int16_t* s = base + 2 * (fixed >> 32);
        const float t = static_cast<float>(static_cast<std::uint32_t>(fixed)) * kFraction;
        const float g = gain + gainStep * static_cast<float>(j);
        const float l0 = s[0], r0 = s[1], l1 = s[2], r1 = s[3];
        out[2 * j] += (l0 + (l1 - l0) * t) * g;
        out[2 * j + 1] += (r0 + (r1 - r0) * t) * g;
        fixed += fixedStep;
    }
}

}  // namespace

int MixClip(const AudioClip& clip, ClipCursor& cursor, double step, float* out, int begin, int end,
            float gain, float gainStep) {
    const std::int16_t* data = clip.Samples().data();
    // Gains are per unit sample; the 16-bit scale joins them here.
    gain *= AudioClip::kSampleScale;
    gainStep *= AudioClip::kSampleScale;
    const std::int64_t frames = clip.Frames();
    const LoopSpan& loop = cursor.loop;
    double position = cursor.position;
    int i = begin;
    if (frames == 0 || position >= static_cast<double>(frames)) {
        if (!loop.on) return begin;
        position = static_cast<double>(loop.start);
    }
    while (i < end) {
        const double wrapPoint = LoopWrapPoint(position, loop, frames);
        const double lastSafe = wrapPoint - 1.0;  // below it both taps lie before the wrap point
        if (position < lastSafe) {
            // Straight run: no wrap, no end, both interpolation taps inside the clip.
            int run = end - i;
            const double reach = (lastSafe - position) / step;
            if (reach < run) {
                run = static_cast<int>(std::ceil(reach));
                if (run > 1 && position + step * (run - 1) >= lastSafe) --run;
                if (run < 1) run = 1;
            }
            MixRun(data, position, step, out + 2 * i, run, gain, gainStep);
            gain += gainStep * static_cast<float>(run);
            position += step * run;
            i += run;
        } else {
            // The frame whose second tap lies past the wrap point: it reads from the loop start,
            // or from silence past the clip's end.
            const auto k = static_cast<std::int64_t>(position);
            const auto t = static_cast<float>(position - static_cast<double>(k));
            const std::int64_t next = k + 1;
            float nextLeft = 0.0f, nextRight = 0.0f;
            if (static_cast<double>(next) < wrapPoint) {
                nextLeft = data[2 * next];
                nextRight = data[2 * next + 1];
            } else if (loop.on) {
                const std::int64_t wrapped =
                    loop.start + (next - static_cast<std::int64_t>(wrapPoint));
                if (wrapped < frames) {
                    nextLeft = data[2 * wrapped];
                    nextRight = data[2 * wrapped + 1];
                }
            }
            const float left = data[2 * k], right = data[2 * k + 1];
            out[2 * i] += (left + (nextLeft - left) * t) * gain;
            out[2 * i + 1] += (right + (nextRight - right) * t) * gain;
            gain += gainStep;
            ++i;
            position += step;
        }
        if (position >= wrapPoint) {
            if (!loop.on) {
                cursor.position = static_cast<double>(frames);
                return i;
            }
            position = WrapIntoLoop(position, wrapPoint, loop);
        }
    }
    cursor.position = position;
    return end;
}

}  // namespace eng
