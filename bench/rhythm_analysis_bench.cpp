// Speed of the onset and beat analysis that makes custom songs, as a multiple of real time.
//   BM_AnalyseSong: a 60 s track of drum-like hits over a noise floor at 48 kHz; x_realtime is
//   seconds of audio analysed per second (goal: 50 or more).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "platform/analysis/rhythm_analyzer.hpp"

namespace {

constexpr int kRate = 48000;
constexpr double kSeconds = 60.0;

// Drum-like hits (a noise attack over a 90 Hz body) a quarter, three eighths or half a second
// apart over a quiet noise floor, as a stereo clip.
std::vector<float> DrumTrack() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    const auto frames = static_cast<std::size_t>(kSeconds * kRate);
    std::vector<float> mono(frames);
    for (float& s : mono)
        s = 0.005f * noise(random);
    const double gaps[] = {0.25, 0.375, 0.5};
    for (double t = 0.1; t < kSeconds - 0.5; t += gaps[random() % 3]) {
        const auto start = static_cast<std::size_t>(t * kRate);
        for (std::size_t k = 0; k < 6000 && start + k < frames; ++k) {
            const float envelope = std::exp(-static_cast<float>(k) / 1200.0f);
            const float body = std::sin(static_cast<float>(k) * 6.2831853f * 90.0f / kRate);
            const float attack = k < 400 ? noise(random) : 0.0f;
            mono[start + k] += 0.5f * envelope * (body + attack);
        }
    }
    std::vector<float> stereo(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    return stereo;
}

void BM_AnalyseSong(benchmark::State& state) {
    const eng::AudioClip clip("drums", DrumTrack(), kRate);
    std::size_t onsets = 0;
    for (auto _ : state) {
        const plat::RhythmFeatures features = plat::AnalyseClip(clip, plat::RhythmSettings{});
        onsets = features.onsets.size();
        benchmark::DoNotOptimize(onsets);
    }
    state.counters["onsets"] = static_cast<double>(onsets);
    state.counters["x_realtime"] = benchmark::Counter(
        kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnalyseSong)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
