#pragma once
// Clips, a hand-driven timer and a silent mixer for the audio tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/mixer.hpp"

namespace eng::testing {

constexpr int kRate = 48000;
// The loudest sample a clip holds: clips are 16-bit, so 1.0 is kept as 32767 / 32768.
constexpr float kFullScale = 32767.0f / 32768.0f;

// Every frame holds `value` on both channels.
inline std::shared_ptr<const AudioClip> ConstantClip(std::int64_t frames, float value,
                                                     std::string name = "constant") {
    return std::make_shared<const AudioClip>(
        std::move(name), std::vector<float>(static_cast<std::size_t>(frames) * 2, value), kRate);
}

// Frame k holds k * scale on both channels, so a mixed sample tells the clip position it came from.
inline std::shared_ptr<const AudioClip> RampClip(std::int64_t frames, float scale) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    for (std::int64_t k = 0; k < frames; ++k)
        samples[static_cast<std::size_t>(2 * k)] = samples[static_cast<std::size_t>(2 * k + 1)] =
            static_cast<float>(k) * scale;
    return std::make_shared<const AudioClip>("ramp", std::move(samples), kRate);
}

// A short decaying click, `sign` 1 or -1.
inline std::shared_ptr<const AudioClip> ClickClip(float sign) {
    std::vector<float> samples(2 * 64);
    for (int k = 0; k < 64; ++k)
        samples[static_cast<std::size_t>(2 * k)] = samples[static_cast<std::size_t>(2 * k + 1)] =
            sign * (1.0f - static_cast<float>(k) / 64.0f) * (k % 2 == 0 ? 1.0f : -0.5f);
    return std::make_shared<const AudioClip>("click", std::move(samples), kRate);
}

struct ManualTimer {
    double now = 0.0;
    AudioTimer Function() {
        return [this] { return now; };
    }
};

inline MixerSettings TestMixerSettings(ManualTimer& timer) {
    MixerSettings settings;
    settings.sampleRate = kRate;
    settings.bufferFrames = 512;
    settings.timer = timer.Function();
    return settings;
}

// Renders `frames` frames as a device would, returning the interleaved output.
inline std::vector<float> RenderFrames(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.Render(out.data(), frames);
    return out;
}

}  // namespace eng::testing
