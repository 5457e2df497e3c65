/*
 * Slides a window of the reference over the candidate, both mixed to mono, and returns the shift
 * with the best normalised correlation. The cost grows with maxLag times the window length.
 */
#include "audio_alignment.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace songtool {

namespace {

constexpr long kWindow = 32768;
constexpr float kAudible = 0.01f;

std::vector<float> Mono(const StereoBuffer& audio) {
    std::vector<float> mono(audio.Frames());
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * (audio.samples[i * 2] + audio.samples[i * 2 + 1]);
    return mono;
}

}  // namespace

long MeasureLagFrames(const StereoBuffer& reference, const StereoBuffer& candidate, long maxLag) {
    const std::vector<float> a = Mono(reference);
    const std::vector<float> b = Mono(candidate);
    const auto first =
        std::find_if(a.begin(), a.end(), [](float s) { return std::fabs(s) > kAudible; });
    if (first == a.end()) return 0;
    // With the first audible frame at 5000 the window covers 3976 up to 36744, or less if the
    // reference ends sooner.
    const long start = std::max(0L, static_cast<long>(first - a.begin()) - 1024);
    const long end = std::min(static_cast<long>(a.size()), start + kWindow);

    long bestLag = 0;
    double best = -1.0;
    for (long lag = -maxLag; lag <= maxLag; ++lag) {
        double sum = 0.0, energy = 1e-12;
        for (long i = start; i < end; ++i) {
            const long j = i + lag;
            if (j < 0 || j >= static_cast<long>(b.size())) continue;
            sum += double(a[static_cast<size_t>(i)]) * b[static_cast<size_t>(j)];
            energy += double(b[static_cast<size_t>(j)]) * b[static_cast<size_t>(j)];
        }
        // Dividing by the candidate's energy stops a louder passage from winning on level alone.
        // The tiny starting energy avoids 0/0 when nothing overlaps. Equal scores keep the lowest
        // lag.
        const double score = sum / std::sqrt(energy);
        if (score > best) {
            best = score;
            bestLag = lag;
        }
    }
    return bestLag;
}

}  // namespace songtool
