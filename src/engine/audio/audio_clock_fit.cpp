#include "engine/audio/audio_clock_fit.hpp"

#include <cmath>

namespace eng {

AudioClockFit::AudioClockFit(double nominalRate) : nominal_(nominalRate) {}

void AudioClockFit::Observe(double time, std::int64_t bufferStart) {
    if (!std::isfinite(time)) return;
    if (!started_) {
        started_ = true;
        origin_ = time;
        binIndex_ = 0;
    } else if (time - lastCallback_ < kBurstGap) {
        // A buffer queued behind the one that starts the burst.
        lastCallback_ = time;
        return;
    }
    lastCallback_ = time;
    const double offset = static_cast<double>(bufferStart) - nominal_ * (time - origin_);
    const auto index = static_cast<std::int64_t>(std::floor((time - origin_) / kBinSeconds));
    if (index < binIndex_) return;  // a timer that went back: nothing to learn from it
    if (index != binIndex_) {
        // Bins the callbacks skipped stay empty; the fit reads only the used ones.
        for (std::int64_t i = binIndex_ + 1; i <= index && i - binIndex_ <= kBins; ++i)
            bins_[static_cast<std::size_t>(i % kBins)] = Bin{};
        binIndex_ = index;
    }
    Bin& bin = bins_[static_cast<std::size_t>(binIndex_ % kBins)];
    if (!bin.used || offset > bin.offset) {
        bin = {time, offset, true};
        Refit();
    }
}

void AudioClockFit::Refit() {
    // The bin being filled counts only while it is the only one, so that the line settles once
    // a quarter second rather than with every callback.
    const auto current = static_cast<std::size_t>(binIndex_ % kBins);
    bool others = false;
    for (std::size_t i = 0; i < bins_.size(); ++i)
        others = others || (i != current && bins_[i].used);
    int n = 0;
    double sumT = 0, sumO = 0, sumTT = 0, sumTO = 0;
    for (std::size_t i = 0; i < bins_.size(); ++i) {
        const Bin& b = bins_[i];
        if (!b.used || (others && i == current)) continue;
        const double t = b.time - origin_;
        ++n;
        sumT += t;
        sumO += b.offset;
        sumTT += t * t;
        sumTO += t * b.offset;
    }
    double slope = 0;
    const double denominator = n * sumTT - sumT * sumT;
    // Less than a second and a half of points says too little about the slope.
    if (n >= 6 && denominator > 1e-9) slope = (n * sumTO - sumT * sumO) / denominator;
    const double meanT = sumT / n;
    line_.time = origin_ + meanT;
    line_.frames = sumO / n + nominal_ * meanT;
    line_.rate = nominal_ + slope;
    line_.valid = true;
}

}  // namespace eng
