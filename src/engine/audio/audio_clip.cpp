#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <utility>

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(std::max(sampleRate, 1)),
      frames_(static_cast<std::int64_t>(samples_.size() / kChannels)) {
    samples_.resize(static_cast<std::size_t>(frames_) * kChannels);
}

}  // namespace eng
