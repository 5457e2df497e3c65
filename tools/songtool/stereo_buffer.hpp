#pragma once
// Interleaved stereo float samples at 44.1 kHz, the form every track is rendered in.
#include <cstddef>
#include <vector>

namespace songtool {

inline constexpr int kSampleRate = 44100;

struct StereoBuffer {
    std::vector<float> samples;  // left, right, left, right, ...

    explicit StereoBuffer(size_t frames = 0) : samples(frames * 2, 0.0f) {}

    size_t Frames() const { return samples.size() / 2; }

    // Mixes one frame in; frames past the end are dropped, so a note's tail may run over.
    void Add(size_t frame, float left, float right) {
        if (frame >= Frames()) return;
        samples[frame * 2] += left;
        samples[frame * 2 + 1] += right;
    }
};

// First frame of a sound that starts at `seconds`.
inline size_t FrameAt(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

}  // namespace songtool
