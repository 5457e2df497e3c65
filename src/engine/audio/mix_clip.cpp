#include "engine/audio/mix_clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_stream.hpp"

namespace eng {
namespace {

// The straight run, the hot loop. Within a run the position steps in 32.32 fixed point: one
// integer add per frame and no double-to-integer conversion; the run's start comes from the exact
// double position, so the rounding of the step (2^-32 frames) never accumulates across runs. The
// gain carries the 16-bit samples' scale.
void MixRun(const std::int16_t* __restrict base, double fraction, double step,
            float* __restrict out, int run, float gain, float gainStep) {
    constexpr double kOne = 4294967296.0;
    std::uint64_t fixed = static_cast<std::uint64_t>(fraction * kOne);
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

// A whole clip's samples, all at hand.
struct WholeFrames {
    const std::int16_t* data;
    std::int64_t frames;

    const std::int16_t* At(std::int64_t frame, std::int64_t& last) const {
        last = frames - 1;
        return data + 2 * frame;
    }
};

// A stream's decoded blocks.
struct StreamFrames {
    const ClipStream& stream;

    const std::int16_t* At(std::int64_t frame, std::int64_t& last) const {
        return stream.At(frame, last);
    }
};

// Frames that are not at hand (a stream's block not decoded yet) play as silence.
template <class Frames>
int Mix(const Frames& source, std::int64_t frames, ClipCursor& cursor, double step, float* out,
        int begin, int end, float gain, float gainStep, std::int64_t& missing,
        std::int64_t& present) {
    // Gains are per unit sample; the 16-bit scale joins them here.
    gain *= AudioClip::kSampleScale;
    gainStep *= AudioClip::kSampleScale;
    const LoopSpan& loop = cursor.loop;
    double position = cursor.position;
    int i = begin;
    if (frames == 0 || position >= static_cast<double>(frames)) {
        if (!loop.on) return begin;
        position = static_cast<double>(loop.start);
    }
    while (i < end) {
        const double wrapPoint = LoopWrapPoint(position, loop, frames);
        std::int64_t last = 0;
        const std::int16_t* here = source.At(static_cast<std::int64_t>(position), last);
        // Below it both taps lie before the wrap point and within what is at hand.
        const double lastSafe = std::min(wrapPoint - 1.0, static_cast<double>(last));
        if (position < lastSafe) {
            // Straight run: no wrap, no end, both interpolation taps inside the clip.
            int run = end - i;
            const double reach = (lastSafe - position) / step;
            if (reach < run) {
                run = static_cast<int>(std::ceil(reach));
                if (run > 1 && position + step * (run - 1) >= lastSafe) --run;
                if (run < 1) run = 1;
            }
            if (here) {
                MixRun(here, position - static_cast<double>(static_cast<std::int64_t>(position)),
                       step, out + 2 * i, run, gain, gainStep);
                present += run;
            } else {
                missing += run;
            }
            gain += gainStep * static_cast<float>(run);
            position += step * run;
            i += run;
        } else {
            // The frame whose second tap lies past the wrap point: it reads from the loop start,
            // or from silence past the clip's end.
            const auto k = static_cast<std::int64_t>(position);
            const auto t = static_cast<float>(position - static_cast<double>(k));
            const std::int64_t next = k + 1;
            std::int64_t nextFrame = -1;
            if (static_cast<double>(next) < wrapPoint) {
                nextFrame = next;
            } else if (loop.on) {
                const std::int64_t wrapped =
                    loop.start + (next - static_cast<std::int64_t>(wrapPoint));
                if (wrapped < frames) nextFrame = wrapped;
            }
            const std::int16_t* after = nextFrame >= 0 ? source.At(nextFrame, last) : nullptr;
            if (here && (after || nextFrame < 0)) {
                ++present;
            } else {
                ++missing;
            }
            const float left = here ? here[0] : 0.0f, right = here ? here[1] : 0.0f;
            const float nextLeft = after ? after[0] : 0.0f, nextRight = after ? after[1] : 0.0f;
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

}  // namespace

int MixClip(const AudioClip& clip, ClipCursor& cursor, double step, float* out, int begin, int end,
            float gain, float gainStep) {
    std::int64_t missing = 0, present = 0;
    return Mix(WholeFrames{clip.Samples().data(), clip.Frames()}, clip.Frames(), cursor, step, out,
               begin, end, gain, gainStep, missing, present);
}

int MixStream(ClipStream& stream, ClipCursor& cursor, double step, float* out, int begin, int end,
              float gain, float gainStep) {
    std::int64_t missing = 0, present = 0;
    stream.BeginRead(cursor.position);
    const int reached = Mix(StreamFrames{stream}, stream.Clip().Frames(), cursor, step, out, begin,
                            end, gain, gainStep, missing, present);
    stream.EndRead(cursor.position, missing, present);
    return reached;
}

}  // namespace eng
