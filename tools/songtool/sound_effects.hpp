#pragma once
// The game's short sounds (count-in, misses, menu clicks...) as their author describes them
// (tools/sounds/effects.json): each effect is a few synthesiser tones and noise bursts, rendered
// and scaled to its peak level. Parsing checks every field and names the one at fault.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "stereo_buffer.hpp"
#include "synth_voice.hpp"

namespace songtool {

// The longest effect the game waits through (the game-over sting); a longer one is refused.
inline constexpr double kMaxEffectSeconds = 3.0;

struct EffectNote {
    int pitch = 60;
    double start = 0;   // seconds from the effect's start
    double length = 0;  // seconds held before the release
};

struct EffectTone {
    VoicePatch patch;
    std::vector<EffectNote> notes;
};

// White noise through a high-pass, fading out exponentially: clicks and thuds.
struct EffectNoise {
    double start = 0;
    double length = 0.03;
    float highPass = 2000.0f;
    float gain = 0.5f;
};

struct SoundEffect {
    std::string name;  // the clip's name in the game: Audio/<name>
    float peak = 0.8f;
    std::vector<EffectTone> tones;
    std::vector<EffectNoise> noises;
};

std::vector<SoundEffect> ParseEffects(const nlohmann::json& document);
std::vector<SoundEffect> LoadEffects(const std::filesystem::path& path);

// Deterministic; the sound starts on its first frame, ends in silence and peaks at `peak`.
StereoBuffer RenderEffect(const SoundEffect& effect);

// Writes DIR/<name>.wav for every effect, each through a temporary file and a rename.
void WriteEffects(const std::vector<SoundEffect>& effects, const std::filesystem::path& dir);

}  // namespace songtool
