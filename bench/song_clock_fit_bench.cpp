// The song clock against the samples the device has consumed, with the device calling back as
// real ones do: evenly, late now and then, in bursts of 2 and of 4 buffers, and running 200 ppm
// fast or slow, over three minutes of a 60 Hz game (BR_BENCH_BRIEF: 20 seconds). The clock read
// each frame is the mixer's position heard (before the output latency is taken off); what it
// should read is the device's position plus the one buffer the device plays while it asks for
// the next (a request comes when the device has one buffer left, so the first buffer of a
// request starts to play one buffer after it is asked for). Counters, in milliseconds,
// after the first two seconds: "max_error_ms" (target: 2) and "max_step_jitter_ms" (the largest
// difference between a frame's step and the frame's length; target: 1), and the same for the
// clock as it was before the fit ("old_..."): the start of the last buffer plus the timer since.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/audio/mixer.hpp"

namespace {

constexpr int kRate = 48000;
constexpr int kBuffer = 512;
constexpr double kFrame = 1.0 / 60.0;

struct Pattern {
    int burst = 1;              // buffers asked for at once
    double lateEvery = 0;       // one request in this many comes late (0: none)
    double lateSeconds = 0;     // by this much
    double ppm = 0;             // device rate error
    double timerJitter = 2e-5;  // seconds of noise on each timestamp
};

struct Errors {
    double maxError = 0, maxJitter = 0, oldMaxError = 0, oldMaxJitter = 0;
};

Errors Simulate(const Pattern& p, double seconds) {
    double now = 0;
    eng::MixerSettings settings;
    settings.sampleRate = kRate;
    settings.bufferFrames = kBuffer;
    settings.timer = [&now] { return now; };
    eng::Mixer mixer(settings);
    std::vector<float> out(static_cast<std::size_t>(kBuffer) * 2);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-p.timerJitter, p.timerJitter);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    const double deviceRate = kRate * (1.0 + p.ppm * 1e-6);
    const double start = 0.5;  // the device's first request
    // Request r asks for buffers [r * burst, (r + 1) * burst) one buffer before the device
    // reaches the first of them.
    auto requestTime = [&](long r) {
        return start + static_cast<double>(r * p.burst * kBuffer - kBuffer) / deviceRate;
    };
    auto consumed = [&](double t) { return (t - start) * deviceRate + kBuffer; };

    long request = 0;
    double pendingAt = requestTime(0);
    double lastBufferStart = 0, lastCallback = 0;
    double previous = 0, oldPrevious = 0;
    bool first = true;
    Errors e;
    for (double frameTime = 0; frameTime < start + seconds; frameTime += kFrame) {
        // The callbacks due before this frame, in time order.
        while (pendingAt <= frameTime) {
            now = pendingAt + jitter(random);
            for (int b = 0; b < p.burst; ++b) {
                lastBufferStart = static_cast<double>(mixer.Time() * kRate);
                lastCallback = now;
                mixer.Render(out.data(), kBuffer);
            }
            ++request;
            pendingAt = requestTime(request);
            if (p.lateEvery > 0 && unit(random) < 1.0 / p.lateEvery) pendingAt += p.lateSeconds;
        }
        now = frameTime;
        if (frameTime < start) continue;
        const double heard = mixer.SmoothedTime() * kRate;
        const double old =
            lastBufferStart + std::clamp((now - lastCallback) * kRate, 0.0, double{kBuffer});
        const double truth = consumed(now);
        if (!first && frameTime > start + 2.0) {
            const double ideal = kFrame * deviceRate;
            e.maxError = std::max(e.maxError, std::fabs(heard - truth) * 1000.0 / kRate);
            e.oldMaxError = std::max(e.oldMaxError, std::fabs(old - truth) * 1000.0 / kRate);
            e.maxJitter =
                std::max(e.maxJitter, std::fabs(heard - previous - ideal) * 1000.0 / kRate);
            e.oldMaxJitter =
                std::max(e.oldMaxJitter, std::fabs(old - oldPrevious - ideal) * 1000.0 / kRate);
        }
        first = false;
        previous = heard;
        oldPrevious = old;
    }
    return e;
}

void BM_SongClock(benchmark::State& state, Pattern pattern) {
    const double seconds = std::getenv("BR_BENCH_BRIEF") ? 20.0 : 180.0;
    Errors e;
    for (auto _ : state)
        e = Simulate(pattern, seconds);
    state.counters["max_error_ms"] = e.maxError;
    state.counters["max_step_jitter_ms"] = e.maxJitter;
    state.counters["old_max_error_ms"] = e.oldMaxError;
    state.counters["old_max_step_jitter_ms"] = e.oldMaxJitter;
}

BENCHMARK_CAPTURE(BM_SongClock, even, Pattern{})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SongClock, late, Pattern{1, 7, 0.004})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SongClock, bursts_of_2, Pattern{2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SongClock, bursts_of_4, Pattern{4})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SongClock, bursts_of_4_late, Pattern{4, 5, 0.004})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SongClock, fast_200ppm, Pattern{2, 7, 0.004, 200})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SongClock, slow_200ppm, Pattern{4, 7, 0.004, -200})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
