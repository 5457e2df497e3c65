/*
 * Builds clips from 16-bit samples, floats or encoded bytes. The float constructor converts and
 * then delegates to the sample one, while a streamed clip leaves its samples empty and takes its
 * frame count from the caller.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {
namespace {

std::vector<std::int16_t> ToSamples(const std::vector<float>& values) {
    std::vector<std::int16_t> samples(values.size());
    std::transform(values.begin(), values.end(), samples.begin(), AudioClip::ToSample);
    return samples;
}

}  // namespace

// The frame count is read from samples_ after the move, which works because samples_ is declared
// before frames_. Five samples give 5 / 2 = 2 frames, and the resize drops the fifth. A rate of at
// least 1 keeps Length() from dividing by zero.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(std::max(sampleRate, 1)),
      frames_(static_cast<std::int64_t>(samples_.size() / kChannels)) {
    samples_.resize(static_cast<std::size_t>(frames_) * kChannels);
    samples_.shrink_to_fit();
}

AudioClip::AudioClip(std::string name, const std::vector<float>& samples, int sampleRate)
    : AudioClip(std::move(name), ToSamples(samples), sampleRate) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const EncodedAudio> encoded,
                     std::int64_t frames, int sampleRate)
    : name_(std::move(name)),
      encoded_(std::move(encoded)),
      sampleRate_(std::max(sampleRate, 1)),
      frames_(std::max<std::int64_t>(frames, 0)) {}

std::int16_t AudioClip::ToSample(float value) {
    // NaN would pass through the clamp, and lrint has no meaningful result for it, so it becomes
    // silence.
    if (std::isnan(value)) return 0;
    // The inverse of kSampleScale, so that k / 32768 comes back exactly; clipped evenly on both
    // sides, so that a sound and its inverse still cancel.
    const long sample = std::lrint(std::clamp(value, -1.0f, 1.0f) * 32768.0f);
    // 1.0 scales to 32768, one more than 16 bits can hold, and is clipped to 32767; -1.0 becomes
    // -32767.
    return static_cast<std::int16_t>(std::clamp(sample, -32767L, 32767L));
}

}  // namespace eng
