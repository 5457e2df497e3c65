#pragma once
// Audio clips: decoded sound held in memory as interleaved stereo float PCM, immutable once made.
// Made on any thread (the loader decodes on a worker); read by the mixer on the audio thread, which
// is why a clip never changes after construction and is shared as std::shared_ptr<const AudioClip>.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    static constexpr int kChannels = 2;

    // samples holds left/right pairs; a trailing odd sample is dropped.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    const std::string& Name() const { return name_; }
    int Channels() const { return kChannels; }
    int SampleRate() const { return sampleRate_; }
    std::int64_t Frames() const { return frames_; }
    // Length in seconds.
    double Length() const { return static_cast<double>(frames_) / sampleRate_; }
    // Interleaved left/right samples, Frames() * 2 of them.
    std::span<const float> Samples() const { return samples_; }

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    std::int64_t frames_;
};

}  // namespace eng
