#pragma once
// Audio clips: decoded sound held in memory as interleaved stereo 16-bit PCM at the rate of the
// file it came from (the mixer resamples as it plays), immutable once made. 16-bit at the file's
// rate is what a song needs and a quarter to a third of float at the mixer's rate. Made on any
// thread (the loader decodes on a worker); read by the mixer on the audio thread, which is why a
// clip never changes after construction and is shared as std::shared_ptr<const AudioClip>.
//
// A streamed clip holds its file's encoded bytes instead of samples: a source playing it decodes a
// few seconds ahead as it goes (clip_stream.hpp). Song tracks are played so, which keeps a battle's
// two three-minute tracks at their file size instead of some 30 MB each. Its length is exact, its
// Samples() are empty, and it cannot be a one-shot.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound_file_reader.hpp"

namespace eng {

struct EncodedAudio {
    std::string label;  // the file, for log lines
    std::vector<std::byte> bytes;
    SoundFileAccess access = SoundFileAccess::Sequential;
};

class AudioClip {
public:
    static constexpr int kChannels = 2;
    static constexpr float kSampleScale = 1.0f / 32768.0f;  // a 16-bit sample to -1..1

    // samples holds left/right pairs; a trailing odd sample is dropped.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate);
    // From -1..1 floats (clipped there), for clips made in code.
    AudioClip(std::string name, const std::vector<float>& samples, int sampleRate);
    // A streamed clip of `frames` frames.
    AudioClip(std::string name, std::shared_ptr<const EncodedAudio> encoded, std::int64_t frames,
              int sampleRate);

    const std::string& Name() const { return name_; }
    int Channels() const { return kChannels; }
    int SampleRate() const { return sampleRate_; }
    std::int64_t Frames() const { return frames_; }
    // Length in seconds.
    double Length() const { return static_cast<double>(frames_) / sampleRate_; }
    // Interleaved left/right samples, Frames() * 2 of them.
    std::span<const std::int16_t> Samples() const { return samples_; }
    // One interleaved sample as -1..1.
    float Sample(std::size_t index) const { return samples_[index] * kSampleScale; }
    // Bytes the samples take.
    std::size_t SampleBytes() const { return samples_.size() * sizeof(std::int16_t); }

    bool IsStreamed() const { return encoded_ != nullptr; }
    // The file a streamed clip decodes from; null for a whole clip.
    const std::shared_ptr<const EncodedAudio>& Encoded() const { return encoded_; }

    // A -1..1 float as the nearest 16-bit sample, clipped.
    static std::int16_t ToSample(float value);

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    std::shared_ptr<const EncodedAudio> encoded_;
    int sampleRate_;
    std::int64_t frames_;
};

}  // namespace eng
