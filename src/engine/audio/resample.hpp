#pragma once
// Sample-rate conversion of a whole clip, for analysis at a rate of its own (tools, the rhythm
// analysis of a custom song's tests). Playback never needs it: the mixer resamples as it plays.
// Any thread.
#include <memory>

#include "engine/audio/audio_clip.hpp"

namespace eng {

// The clip at `rate` by 4-point cubic Hermite interpolation, which keeps the high end clean
// enough for music at the cost of a few multiplies per sample; the clip itself at its own rate.
std::shared_ptr<const AudioClip> ResampledClip(std::shared_ptr<const AudioClip> clip, int rate);

}  // namespace eng
