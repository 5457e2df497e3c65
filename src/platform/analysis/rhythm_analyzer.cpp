#include "platform/analysis/rhythm_analyzer.hpp"

#include <aubio/aubio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.hpp"

namespace plat {
namespace {

// Attacks quieter than this (-80 dBFS) are hiss, not hits.
constexpr float kQuietestOnset = 1e-4f;

// About 5.8 ms between analysis frames at any rate: the nearest power of two to rate / 172.
unsigned HopSize(int sampleRate) {
    const double wanted = std::max(sampleRate, 1000) / 172.0;
    unsigned hop = 16;
    while (hop * 2 <= wanted * std::sqrt(2.0))
        hop *= 2;
    return hop;
}

struct FvecDeleter {
    void operator()(fvec_t* v) const { del_fvec(v); }
};
struct OnsetDeleter {
    void operator()(aubio_onset_t* o) const { del_aubio_onset(o); }
};
struct TempoDeleter {
    void operator()(aubio_tempo_t* t) const { del_aubio_tempo(t); }
};

// Beat times are fitted by a straight line over their beat numbers; a number is the rounded
// count of median intervals since the first beat, so a beat the tracker skipped does not bend
// the fit. The slope is the beat length.
void FitTempo(std::vector<RhythmBeat>& beats) {
    if (beats.size() < 2) return;
    std::vector<float> gaps;
    gaps.reserve(beats.size() - 1);
    for (std::size_t i = 1; i < beats.size(); ++i)
        gaps.push_back(beats[i].time - beats[i - 1].time);
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<long>(gaps.size() / 2), gaps.end());
    const double median = gaps[gaps.size() / 2];
    if (!(median > 0.0)) return;
    double sumK = 0, sumT = 0, sumKK = 0, sumKT = 0;
    const double first = beats.front().time;
    for (const RhythmBeat& beat : beats) {
        const double k = std::round((beat.time - first) / median);
        sumK += k;
        sumT += beat.time;
        sumKK += k * k;
        sumKT += k * beat.time;
    }
    const double n = static_cast<double>(beats.size());
    const double denominator = n * sumKK - sumK * sumK;
    const double slope = denominator > 0.0 ? (n * sumKT - sumK * sumT) / denominator : median;
    const float bpm = slope > 0.0 ? static_cast<float>(60.0 / slope) : 0.0f;
    for (RhythmBeat& beat : beats)
        beat.bpm = bpm;
}

class RhythmDetector {
public:
    RhythmDetector(int sampleRate, const RhythmSettings& settings)
        : rate_(static_cast<unsigned>(std::max(sampleRate, 1))),
          hop_(HopSize(sampleRate)),
          input_(new_fvec(hop_)),
          onsetOut_(new_fvec(1)),
          tempoOut_(new_fvec(2)),
          onset_(new_aubio_onset("kl", hop_ * 4, hop_, rate_)),
          tempo_(new_aubio_tempo("default", hop_ * 4, hop_, rate_)) {
        if (!onset_) return;
        if (std::isfinite(settings.minimumGap) && settings.minimumGap > 0.0f)
            aubio_onset_set_minioi_ms(onset_.get(), settings.minimumGap * 10.0f);
        // The detector's own silence gate looks at the frame in which the attack is reported,
        // several frames after it: a short hit followed by silence would never count. The level
        // is checked here instead, over the frames the attack can lie in.
        aubio_onset_set_silence(onset_.get(), -1000.0f);
    }

    bool Ready() const { return input_ && onsetOut_ && tempoOut_ && onset_ && tempo_; }

    void Push(float sample) {
        input_->data[filled_++] = sample;
        framePeak_ = std::max(framePeak_, std::fabs(sample));
        if (filled_ == hop_) Step();
    }

    RhythmFeatures Finish() {
        // The last partial frame, padded with silence, so that a short sound is still heard.
        if (filled_ > 0) {
            std::fill(input_->data + filled_, input_->data + hop_, 0.0f);
            Step();
        }
        features_.seconds = static_cast<double>(samples_) / rate_;
        auto& onsets = features_.onsets;
        for (std::size_t i = 0; i < onsets.size(); ++i) {
            const double end = i + 1 < onsets.size() ? onsets[i + 1].time : features_.seconds;
            onsets[i].length = static_cast<float>(std::max(0.0, end - onsets[i].time));
        }
        FitTempo(features_.beats);
        return std::move(features_);
    }

private:
    void Step() {
        samples_ += filled_;
        filled_ = 0;
        recentPeaks_[frame_++ % recentPeaks_.size()] = framePeak_;
        framePeak_ = 0.0f;
        aubio_onset_do(onset_.get(), input_.get(), onsetOut_.get());
        const float recentPeak = *std::max_element(recentPeaks_.begin(), recentPeaks_.end());
        if (onsetOut_->data[0] != 0.0f && recentPeak >= kQuietestOnset) {
            const float time = std::max(0.0f, aubio_onset_get_last_s(onset_.get()));
            const float strength = aubio_onset_get_descriptor(onset_.get());
            auto& onsets = features_.onsets;
            if (onsets.empty() || time > onsets.back().time)
                onsets.push_back({time, 0.0f, std::isfinite(strength) ? strength : 0.0f});
        }
        aubio_tempo_do(tempo_.get(), input_.get(), tempoOut_.get());
        if (tempoOut_->data[0] != 0.0f) {
            const float time = std::max(0.0f, aubio_tempo_get_last_s(tempo_.get()));
            auto& beats = features_.beats;
            if (beats.empty() || time > beats.back().time) beats.push_back({time, 0.0f});
        }
    }

    unsigned rate_;
    unsigned hop_;
    std::unique_ptr<fvec_t, FvecDeleter> input_;
    std::unique_ptr<fvec_t, FvecDeleter> onsetOut_;
    std::unique_ptr<fvec_t, FvecDeleter> tempoOut_;
    std::unique_ptr<aubio_onset_t, OnsetDeleter> onset_;
    std::unique_ptr<aubio_tempo_t, TempoDeleter> tempo_;
    unsigned filled_ = 0;
    std::uint64_t samples_ = 0;
    // Loudest sample of the frame being filled and of the last frames, which span the detector's
    // reporting delay.
    float framePeak_ = 0.0f;
    std::array<float, 8> recentPeaks_{};
    std::uint64_t frame_ = 0;
    RhythmFeatures features_;
};

constexpr std::size_t kProgressStep = 1 << 16;

bool Cancelled(const std::atomic<bool>* cancelled) {
    return cancelled && cancelled->load(std::memory_order_relaxed);
}

}  // namespace

RhythmFeatures AnalyseSamples(std::span<const float> mono, int sampleRate,
                              const RhythmSettings& settings, std::atomic<float>* progress,
                              const std::atomic<bool>* cancelled) {
    RhythmDetector detector(sampleRate, settings);
    if (!detector.Ready() || sampleRate <= 0) return {};
    for (std::size_t i = 0; i < mono.size(); ++i) {
        if (i % kProgressStep == 0) {
            if (Cancelled(cancelled)) break;
            if (progress) progress->store(static_cast<float>(i) / mono.size());
        }
        detector.Push(std::isfinite(mono[i]) ? mono[i] : 0.0f);
    }
    if (progress) progress->store(1.0f);
    return detector.Finish();
}

RhythmFeatures AnalyseClip(const eng::AudioClip& clip, const RhythmSettings& settings,
                           std::atomic<float>* progress, const std::atomic<bool>* cancelled) {
    RhythmDetector detector(clip.SampleRate(), settings);
    if (!detector.Ready()) return {};
    const std::span<const std::int16_t> samples = clip.Samples();
    const auto frames = static_cast<std::size_t>(clip.Frames());
    for (std::size_t i = 0; i < frames; ++i) {
        if (i % kProgressStep == 0) {
            if (Cancelled(cancelled)) break;
            if (progress) progress->store(static_cast<float>(i) / frames);
        }
        detector.Push(0.5f * eng::AudioClip::kSampleScale *
                      static_cast<float>(samples[2 * i] + samples[2 * i + 1]));
    }
    if (progress) progress->store(1.0f);
    return detector.Finish();
}

RhythmAnalyzer::~RhythmAnalyzer() {
    Stop();
}

void RhythmAnalyzer::Stop() {
    cancelled_.store(true);
    if (worker_.joinable()) worker_.join();
    cancelled_.store(false);
}

void RhythmAnalyzer::Analyse(std::shared_ptr<const eng::AudioClip> clip, float minimumGap,
                             AnalysisThread thread) {
    Stop();
    done_.store(false);
    progress_.store(0.0f);
    result_ = std::make_shared<RhythmFeatures>();
    if (!clip || thread == AnalysisThread::Caller) {
        if (clip) *result_ = AnalyseClip(*clip, RhythmSettings{minimumGap}, &progress_);
        done_.store(true, std::memory_order_release);
        return;
    }
    // The worker writes only into its own result object, which the main thread reads after
    // `done_` is raised (release/acquire).
    worker_ = std::thread([this, clip = std::move(clip), minimumGap, result = result_] {
        *result = AnalyseClip(*clip, RhythmSettings{minimumGap}, &progress_, &cancelled_);
        done_.store(true, std::memory_order_release);
    });
}

std::shared_ptr<const RhythmFeatures> RhythmAnalyzer::Result() const {
    return IsDone() ? result_ : nullptr;
}

}  // namespace plat
