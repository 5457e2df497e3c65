// Mixing cost of one device buffer and decode speed.
//   BM_MixBuffer: 32 sources at pitch 1.25 into a 512-frame buffer; buffer_cost_pct is the time
//   spent as a share of the buffer's real-time length (10.7 ms at 48 kHz), target under 1%.
//   BM_MixSongTracks: a song's two tracks (44.1 kHz MP3) into a 512-frame buffer, as whole clips
//   and streamed; the streamed figure must stay close to the whole one (the decoding ahead runs
//   on another thread and is not counted here).
//   BM_Decode: decoding 10 s of 44.1 kHz stereo to 48 kHz clips; x_realtime is seconds of audio
//   decoded per second.
#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_decoder.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"

namespace {

// Measures what the engine's audio code costs on generated sound, so no asset files are needed.
// The two mixing benchmarks each build a mixer with a fixed timer, attach playing sources and time
// RenderBuffer alone; ReportBufferCost then turns the elapsed time into a share of real time. The
// song and decode benchmarks first have WriteTestSong encode a temporary file, which they remove
// once they are done with it. Setup, encoding and stream filling stay outside the timed part.
constexpr int kRate = 48000;
constexpr int kBufferFrames = 512;

// Interleaved stereo noise: 4.0 s gives 192,000 frames, so 384,000 samples. The same seed gives
// the same clip, which keeps runs comparable.
std::shared_ptr<const eng::AudioClip> NoiseClip(double seconds, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> noise(-0.1f, 0.1f);
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate) * 2);
    for (float& s : samples)
        s = noise(random);
    return std::make_shared<const eng::AudioClip>("noise", std::move(samples), kRate);
}

void RenderBuffer(eng::Mixer& mixer, std::vector<float>& out) {
    mixer.Render(out.data(), kBufferFrames);
    // The samples are never read, so these two calls make the compiler treat the buffer as used
    // and its writes as visible.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
}

// elapsed / (iterations x buffer length / 100): percent of real time.
void ReportBufferCost(benchmark::State& state) {
    const double bufferSeconds = static_cast<double>(kBufferFrames) / kRate;
    // kIsRate divides the value by the elapsed time and kInvert flips the result, leaving elapsed
    // / value. For 1,000 buffers the value is 1000 x 0.010667 / 100 = 0.10667, so 0.0533 s elapsed
    // reports 0.5 percent.
    state.counters["buffer_cost_pct"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * bufferSeconds / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MixBuffer(benchmark::State& state) {
    const int sourceCount = static_cast<int>(state.range(0));
    eng::MixerSettings settings;
    settings.sampleRate = kRate;
    settings.bufferFrames = kBufferFrames;
    settings.timer = [] { return 0.0; };
    eng::Mixer mixer(settings);
    // Declared after the mixer, so the sources are destroyed before the mixer they were built on.
    std::vector<std::unique_ptr<eng::AudioSource>> sources;
    for (int i = 0; i < sourceCount; ++i) {
        auto source = std::make_unique<eng::AudioSource>(mixer);
        // Lengths run from 4.0 s to 7.1 s for 32 sources, so the loops wrap at different moments
        // instead of all in one buffer.
        source->SetClip(NoiseClip(4.0 + i * 0.1, static_cast<unsigned>(i)));
        // At pitch 1.25 the 4.0 s clip lasts only 3.2 s; looping keeps every source sounding
        // however many iterations run.
        source->SetLoopMode(eng::LoopMode::Loop);
        source->SetPitch(1.25f);
        source->SetVolume(0.5f);
        source->Play();
        sources.push_back(std::move(source));
    }
    std::vector<float> out(kBufferFrames * 2);
    for (auto _ : state) {
        RenderBuffer(mixer, out);
    }
    ReportBufferCost(state);
}
BENCHMARK(BM_MixBuffer)->Arg(32)->UseRealTime();

// Writes ten seconds of stereo, a sine of about 440 Hz on the left and 639 Hz on the right, and
// returns its path, or an empty path when the file cannot be opened for writing. The process id in
// the name keeps simultaneous runs apart.
std::filesystem::path WriteTestSong(int format, const std::string& name) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("br_bench_" + std::to_string(::getpid()) + "_" + name);
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return {};
    const int frames = 44100 * 10;
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        samples[static_cast<std::size_t>(2 * i)] = 0.4f * std::sin(0.0627f * static_cast<float>(i));
        samples[static_cast<std::size_t>(2 * i + 1)] =
            0.3f * std::sin(0.0911f * static_cast<float>(i));
    }
    // The count is in frames, not samples: libsndfile reads two floats for each.
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
    return path;
}

void BM_MixSongTracks(benchmark::State& state, bool streamed) {
    const auto path = WriteTestSong(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III,
                                    streamed ? "streamed.mp3" : "whole.mp3");
    eng::MixerSettings settings;
    settings.sampleRate = kRate;
    settings.bufferFrames = kBufferFrames;
    settings.timer = [] { return 0.0; };
    // No worker is asked for; FillStreams does the decoding ahead, at a point where the timer is
    // paused.
    settings.streamWorker = false;
    eng::Mixer mixer(settings);
    std::vector<std::unique_ptr<eng::AudioSource>> tracks;
    for (int i = 0; i < 2; ++i) {
        auto track = std::make_unique<eng::AudioSource>(mixer);
        track->SetClip(streamed ? eng::OpenStreamedAudioFile(path) : eng::DecodeAudioFile(path));
        track->Play();
        tracks.push_back(std::move(track));
    }
    // Comes before the check below, so the file is removed on the error path too.
    std::filesystem::remove(path);
    if (!tracks[0]->Clip() || !tracks[1]->Clip()) {
        state.SkipWithError("cannot decode the test song");
        return;
    }
    // Within the stream's window: rewound every few seconds, outside the timing, with the
    // window already decoded.
    constexpr int kBuffersPerPass = 300;
    std::vector<float> out(kBufferFrames * 2);
    int buffer = 0;
    for (auto _ : state) {
        // True on the first iteration as well, so the streams are filled before any timed render.
        // A pass is 300 x 512 / 48000 = 3.2 s, well short of the song's ten.
        if (buffer++ % kBuffersPerPass == 0) {
            state.PauseTiming();
            // Rewinding comes before filling, so that the fill serves the position about to be
            // played.
            for (const auto& track : tracks)
                track->SetTime(0.0);
            mixer.FillStreams();
            state.ResumeTiming();
        }
        RenderBuffer(mixer, out);
    }
    ReportBufferCost(state);
}
BENCHMARK_CAPTURE(BM_MixSongTracks, whole, false)->UseRealTime();
BENCHMARK_CAPTURE(BM_MixSongTracks, streamed, true)->UseRealTime();

void BM_Decode(benchmark::State& state, int format, const char* name) {
    const auto path = WriteTestSong(format, name);
    if (path.empty()) {
        state.SkipWithError("cannot write the test song");
        return;
    }
    double seconds = 0.0;
    for (auto _ : state) {
        const auto clip = eng::DecodeAudioFile(path);
        if (!clip) {
            state.SkipWithError("decode failed");
            // Leaves the loop rather than the function, so the file is still removed.
            break;
        }
        seconds += clip->Length();
    }
    std::filesystem::remove(path);
    // Total audio seconds over elapsed seconds: 50 decodes of 10 s in 2 s report 250.
    state.counters["x_realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_Decode, wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, "song.wav")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Decode, flac, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, "song.flac")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Decode, mp3, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, "song.mp3")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Keeps log lines below warning level out of the results.
    eng::Log::SetLevel(eng::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv, so whatever remains besides the program
    // name is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
