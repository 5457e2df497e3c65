#include "engine/audio/mix_clip.hpp"

#include <cmath>

namespace eng {

int MixClip(const AudioClip& clip, ClipCursor& cursor, double step, float* out, int begin, int end,
            float gain, float gainStep) {
    const float* data = clip.Samples().data();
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
            float* o = out + 2 * i;
            for (int j = 0; j < run; ++j) {
                const double p = position + step * j;
                const auto k = static_cast<std::int64_t>(p);
                const auto t = static_cast<float>(p - static_cast<double>(k));
                const float* s = data + 2 * k;
                o[2 * j] += (s[0] + (s[2] - s[0]) * t) * gain;
                o[2 * j + 1] += (s[1] + (s[3] - s[1]) * t) * gain;
                gain += gainStep;
            }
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
            out[2 * i] += (data[2 * k] + (nextLeft - data[2 * k]) * t) * gain;
            out[2 * i + 1] += (data[2 * k + 1] + (nextRight - data[2 * k + 1]) * t) * gain;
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
