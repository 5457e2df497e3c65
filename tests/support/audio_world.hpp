#pragma once
// A world over a silent, deterministic audio system, stepped frame by frame. As in the program,
// each frame first advances the audio by the frame's unscaled time, then runs the scene; clip
// loads complete on the first frame after they were asked for.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"

namespace br::testing {

class AudioWorld {
public:
    static constexpr int kRate = 48000;
    static constexpr double kFrame = 1.0 / 60.0;  // 800 mixer frames

    AudioWorld() : audio_(Settings()) {
        world_.AddHook(eng::FramePhase::Input,
                       [this] { audio_.Update(world_.GetTime().unscaledDeltaTime); });
    }

    eng::World& World() { return world_; }
    eng::AudioSystem& Audio() { return audio_; }
    eng::Mixer& Mixer() { return audio_.GetMixer(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world_.Step(kFrame);
    }

    // Mixes `frames` frames as a device would and returns the loudest sample: a way to hear
    // what the silent mixer otherwise throws away.
    float Listen(int frames = 512) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        audio_.GetMixer().Render(out.data(), frames);
        float peak = 0.0f;
        for (float sample : out)
            peak = std::max(peak, sample < 0 ? -sample : sample);
        return peak;
    }

private:
    static eng::AudioSettings Settings() {
        eng::AudioSettings settings;
        settings.output = eng::AudioOutput::Silent;
        settings.loading = eng::ClipLoading::Deterministic;
        settings.mixer.sampleRate = kRate;
        return settings;
    }

    eng::AudioSystem audio_;
    eng::World world_;  // after the audio system, so that its sources go first
};

// A clip whose every sample holds `value`.
inline std::shared_ptr<const eng::AudioClip> ConstantClip(double seconds, float value = 0.25f,
                                                          std::string name = "constant") {
    const auto frames = static_cast<std::size_t>(seconds * AudioWorld::kRate);
    return std::make_shared<const eng::AudioClip>(
        std::move(name), std::vector<float>(frames * 2, value), AudioWorld::kRate);
}

}  // namespace br::testing
