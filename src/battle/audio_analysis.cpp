/*
 * Answers time-window queries over the stored onsets and beats through one shared template.
 */
#include "battle/audio_analysis.hpp"

#include <algorithm>

namespace br {
namespace {

// The items must be sorted by time, since the start is found by binary search. For the window 1 to
// 2, an item at 1 is taken and one at 2 is left out. `out` is not cleared.
template <class Item>
void AppendWindow(const std::vector<Item>& items, float from, float to, std::vector<Item>& out) {
    const auto byTime = [](const Item& item, float time) { return item.time < time; };
    auto it = std::lower_bound(items.begin(), items.end(), from, byTime);
    for (; it != items.end() && it->time < to; ++it)
        out.push_back(*it);
}

}  // namespace

void AudioAnalysis::GetOnsets(float from, float to, std::vector<Onset>& out) const {
    AppendWindow(features_.onsets, from, to, out);
}

void AudioAnalysis::GetBeats(float from, float to, std::vector<Beat>& out) const {
    AppendWindow(features_.beats, from, to, out);
}

float AudioAnalysis::FirstBeatTempo() const {
    return features_.beats.empty() ? 0.0f : features_.beats.front().bpm;
}

}  // namespace br
