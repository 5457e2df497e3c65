#pragma once
// The onsets and beats of a custom song's clip, which the battle turns into notes while the song
// plays. Queried by time window: the battle asks each frame for the onsets that came due since the
// frame before and for every beat so far. Immutable once made; main thread.
#include <cstddef>
#include <vector>

#include "platform/analysis/rhythm_analyzer.hpp"

namespace br {

class AudioAnalysis {
public:
    using Onset = plat::RhythmOnset;
    using Beat = plat::RhythmBeat;

    AudioAnalysis() = default;
    explicit AudioAnalysis(plat::RhythmFeatures features) : features_(std::move(features)) {}

    // Appends to `out` the onsets with from <= time < to, in time order, so that windows laid end
    // to end hand out each onset once.
    void GetOnsets(float from, float to, std::vector<Onset>& out) const;
    // Appends to `out` the beats with from <= time < to.
    void GetBeats(float from, float to, std::vector<Beat>& out) const;
    // The tempo of the first beat; 0 when no beat was found.
    float FirstBeatTempo() const;
    std::size_t OnsetCount() const { return features_.onsets.size(); }
    std::size_t BeatCount() const { return features_.beats.size(); }
    double Seconds() const { return features_.seconds; }
    const std::vector<Onset>& Onsets() const { return features_.onsets; }

private:
    plat::RhythmFeatures features_;
};

}  // namespace br
