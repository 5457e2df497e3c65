#pragma once
// Onset and beat analysis of a sound: the attacks heard in it (time, length, strength) and its
// beats with their tempo, for songs that come with no chart. Built on the onset and tempo
// detectors of libaubio.
//
// `AnalyseSamples` runs on the calling thread over mono samples; `RhythmAnalyzer` runs the same
// analysis of a clip on a worker thread so that the frame never waits for it: start it with
// Analyse, poll IsDone (and Progress) from the main thread, then take the result. Destroying the
// analyzer cancels a running analysis and joins its thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <thread>
#include <vector>

namespace eng {
class AudioClip;
}

namespace plat {

struct RhythmOnset {
    float time = 0.0f;      // seconds from the start
    float length = 0.0f;    // seconds until the next onset (or the end of the sound)
    float strength = 0.0f;  // the detector's descriptor at the attack; larger is stronger
};

struct RhythmBeat {
    float time = 0.0f;
    float bpm = 0.0f;  // the tempo around this beat, from a line fitted through the beat times
};

struct RhythmFeatures {
    std::vector<RhythmOnset> onsets;  // in time order
    std::vector<RhythmBeat> beats;    // in time order
    double seconds = 0.0;             // length of the analysed sound
};

// How closely two onsets may follow each other: `minimumGap` is in hundredths of a second (the
// converter asks for 5, that is 50 ms), and a value of 0 or less, or one that is not finite,
// means the detector's own minimum.
struct RhythmSettings {
    float minimumGap = 5.0f;
};

// Analyses `mono` (one channel at `sampleRate`). `progress`, when given, is raised from 0 to 1;
// setting `cancelled` stops the analysis early with what was found so far.
RhythmFeatures AnalyseSamples(std::span<const float> mono, int sampleRate,
                              const RhythmSettings& settings,
                              std::atomic<float>* progress = nullptr,
                              const std::atomic<bool>* cancelled = nullptr);

// A clip's channels averaged into one, in blocks, so that no copy of the whole sound is made.
RhythmFeatures AnalyseClip(const eng::AudioClip& clip, const RhythmSettings& settings,
                           std::atomic<float>* progress = nullptr,
                           const std::atomic<bool>* cancelled = nullptr);

// Where RhythmAnalyzer runs: on its own thread, or inside Analyse (deterministic runs).
enum class AnalysisThread { Worker, Caller };

class RhythmAnalyzer {
public:
    RhythmAnalyzer() = default;
    RhythmAnalyzer(const RhythmAnalyzer&) = delete;
    RhythmAnalyzer& operator=(const RhythmAnalyzer&) = delete;
    ~RhythmAnalyzer();

    // Starts analysing `clip`, after stopping an analysis still running. A null clip is done at
    // once with nothing found.
    void Analyse(std::shared_ptr<const eng::AudioClip> clip, float minimumGap,
                 AnalysisThread thread = AnalysisThread::Worker);
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    float Progress() const { return progress_.load(std::memory_order_relaxed); }
    // The result once IsDone; empty before.
    std::shared_ptr<const RhythmFeatures> Result() const;

private:
    void Stop();

    std::thread worker_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<float> progress_{0.0f};
    std::shared_ptr<RhythmFeatures> result_;
};

}  // namespace plat
