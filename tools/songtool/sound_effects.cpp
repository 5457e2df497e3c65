/*
 * Reads short effects from JSON, renders each one to a buffer and writes it as a WAV file. Parsing
 * bounds each field first and then the whole effect's duration, which RenderEffect uses again to
 * size its buffer. Tones go through RenderSynthNote and noise bursts through RenderNoise into the
 * same buffer, which is then scaled to the requested peak. Because of that scaling, the gains of
 * tones and bursts set only their balance within an effect, not its final loudness.
 */
#include "sound_effects.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "audio_file.hpp"
#include "description_node.hpp"
#include "dsp.hpp"
#include "json_file.hpp"

namespace songtool {

namespace {

// Fades the last few milliseconds so that an effect cut at its end never clicks.
constexpr double kEndFadeSeconds = 0.005;

// A seed from the effect's name (FNV-1a), the same on every platform.
std::uint64_t SeedOf(const std::string& name) {
    // The arithmetic wraps modulo 2^64, which is well defined for unsigned integers. The cast to
    // unsigned char matters because plain char is signed on some platforms and would give another
    // hash for bytes above 127.
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// The name becomes a file name in WriteEffects, so path separators and dots are kept out. The
// empty case is tested separately because all_of is true for an empty range, and the cast is
// needed because isalnum is undefined for negative values.
bool IsClipName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// Fields not read here, such as vibrato, scoop and pan, keep their VoicePatch defaults.
EffectTone ParseTone(const Node& node) {
    node.Object();
    EffectTone tone;
    VoicePatch& p = tone.patch;
    p.wave = Wrap(node["wave"], ParseWave);
    p.attack = static_cast<float>(
        Optional(node, "attack", 0.002, [](const Node& n) { return n.Number(0, 1); }));
    p.decay = static_cast<float>(
        Optional(node, "decay", 0.08, [](const Node& n) { return n.Number(0.001, 2); }));
    p.sustain = static_cast<float>(
        Optional(node, "sustain", 0.4, [](const Node& n) { return n.Number(0, 1); }));
    p.release = static_cast<float>(
        Optional(node, "release", 0.05, [](const Node& n) { return n.Number(0.001, 2); }));
    p.cutoffStart = static_cast<float>(
        Optional(node, "cutoff", 6000.0, [](const Node& n) { return n.Number(100, 18000); }));
    // Has to follow cutoffStart, which is its default: without "cutoffEnd" the filter stays at one
    // cutoff and does not sweep.
    p.cutoffEnd = static_cast<float>(Optional(node, "cutoffEnd", p.cutoffStart,
                                              [](const Node& n) { return n.Number(100, 18000); }));
    p.cutoffTime = 0.08f;
    p.resonance = 0.5f;
    p.detuneCents = static_cast<float>(
        Optional(node, "detune", 0.0, [](const Node& n) { return n.Number(0, 50); }));
    p.gain = static_cast<float>(
        Optional(node, "gain", 0.5, [](const Node& n) { return n.Number(0, 1); }));
    const Node notes = node["notes"];
    if (notes.Array().empty()) notes.Fail("needs at least one note");
    for (size_t i = 0; i < notes.value.size(); ++i) {
        const Node note = notes.At(i);
        if (!note.value.is_array() || note.value.size() != 3)
            note.Fail("must be [pitch, start seconds, length seconds]");
        EffectNote n;
        // ParseNoteName reports a bad name as invalid_argument; passing it on through the node
        // ties the message to the note's place in the document.
        try {
            n.pitch = ParseNoteName(note.At(0).Text());
        } catch (const std::invalid_argument& error) {
            note.At(0).Fail(error.what());
        }
        // Start and length are bounded one by one here, so together they can still exceed the
        // limit; ParseEffects checks the sum.
        n.start = note.At(1).Number(0, kMaxEffectSeconds);
        n.length = note.At(2).Number(0.001, kMaxEffectSeconds);
        tone.notes.push_back(n);
    }
    return tone;
}

EffectNoise ParseNoise(const Node& node) {
    node.Object();
    EffectNoise noise;
    noise.start = Optional(node, "start", 0.0, [](const Node& n) { return n.Number(0, 3); });
    // The lower bound keeps the length above zero, since RenderNoise divides by it.
    noise.length = node["length"].Number(0.001, kMaxEffectSeconds);
    noise.highPass = static_cast<float>(
        Optional(node, "highPass", 2000.0, [](const Node& n) { return n.Number(20, 18000); }));
    noise.gain = static_cast<float>(
        Optional(node, "gain", 0.5, [](const Node& n) { return n.Number(0, 1); }));
    return noise;
}

SoundEffect ParseEffect(const std::string& name, const Node& node) {
    node.Object();
    SoundEffect effect;
    effect.name = name;
    // The peak has no default, and its upper bound stays just under full scale.
    effect.peak = static_cast<float>(node["peak"].Number(0.05, 0.99));
    if (node.Has("tones")) {
        const Node tones = node["tones"];
        for (size_t i = 0; i < tones.Array().size(); ++i)
            effect.tones.push_back(ParseTone(tones.At(i)));
    }
    if (node.Has("noise")) {
        const Node noises = node["noise"];
        for (size_t i = 0; i < noises.Array().size(); ++i)
            effect.noises.push_back(ParseNoise(noises.At(i)));
    }
    if (effect.tones.empty() && effect.noises.empty()) node.Fail("has no tones and no noise");
    return effect;
}

// A note counts until its release is over, because RenderSynthNote plays that long: start 0.1,
// length 0.2 and release 0.05 end at 0.35, giving 0.355 s with the fade.
double EffectSeconds(const SoundEffect& effect) {
    double end = 0;
    for (const EffectTone& tone : effect.tones)
        for (const EffectNote& note : tone.notes)
            end = std::max(end, note.start + note.length + tone.patch.release);
    for (const EffectNoise& noise : effect.noises)
        end = std::max(end, noise.start + noise.length);
    return end + kEndFadeSeconds;
}

// The generator is shared by an effect's bursts, so two bursts with equal settings still get
// different noise. The filter starts fresh for each burst.
void RenderNoise(StereoBuffer& out, const EffectNoise& burst, Noise& noise) {
    OnePole lowPart;
    const size_t first = FrameAt(burst.start);
    const size_t frames = FrameAt(burst.length);
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float white = noise.Next();
        // Subtracting the low-passed part from the white noise leaves the part above the cutoff,
        // which makes a high-pass out of a one-pole low-pass.
        const float high = white - lowPart.Low(white, burst.highPass);
        // Falls to about -40 dB by the end of the burst.
        const float level = burst.gain * std::exp(-4.6f * t / static_cast<float>(burst.length));
        out.Add(first + i, high * level, high * level);
    }
}

}  // namespace

std::vector<SoundEffect> ParseEffects(const nlohmann::json& document) {
    const Node root{document, "effects"};
    const Node effects = root["effects"];
    std::vector<SoundEffect> parsed;
    // nlohmann::json keeps object keys sorted by default, so effects come out in name order, not
    // in the order they were written.
    for (const auto& [name, value] : effects.Object().items()) {
        const Node node{value, fmt::format("effects.{}", name)};
        if (!IsClipName(name)) node.Fail("a clip name has only letters, digits and '_'");
        SoundEffect effect = ParseEffect(name, node);
        // Release and end fade count towards the limit, so a note of 3 s is refused here although
        // its length alone passes ParseTone.
        if (EffectSeconds(effect) > kMaxEffectSeconds)
            node.Fail(fmt::format("lasts more than {} s", kMaxEffectSeconds));
        parsed.push_back(std::move(effect));
    }
    if (parsed.empty()) effects.Fail("has no effect");
    return parsed;
}

std::vector<SoundEffect> LoadEffects(const std::filesystem::path& path) {
    return ReadJsonFile(path,
                        [](const nlohmann::json& document) { return ParseEffects(document); });
}

StereoBuffer RenderEffect(const SoundEffect& effect) {
    StereoBuffer out(FrameAt(EffectSeconds(effect)));
    for (const EffectTone& tone : effect.tones)
        for (const EffectNote& note : tone.notes)
            RenderSynthNote(out, FrameAt(note.start), note.length, note.pitch, tone.patch);
    // Seeding from the name keeps an effect's noise the same when others are added or reordered;
    // renaming the effect changes it.
    Noise noise(SeedOf(effect.name));
    for (const EffectNoise& burst : effect.noises)
        RenderNoise(out, burst, noise);
    float peak = 0;
    for (float s : out.samples)
        peak = std::max(peak, std::abs(s));
    // A measured peak of 0.5 with a wanted 0.8 gives a scale of 1.6. A silent buffer gets 0, which
    // avoids dividing by zero.
    const float scale = peak > 0 ? effect.peak / peak : 0.0f;
    const size_t frames = out.Frames();
    const size_t fade = std::min(frames, FrameAt(kEndFadeSeconds));
    for (size_t i = 0; i < frames; ++i) {
        const size_t left = frames - i;
        // left counts down to 1 on the last frame, so the factor there is exactly 0. With a fade
        // of 221 frames, left = 111 gives 110 / 221, about 0.5.
        const float end = left < fade ? static_cast<float>(left - 1) / fade : 1.0f;
        out.samples[i * 2] *= scale * end;
        out.samples[i * 2 + 1] *= scale * end;
    }
    return out;
}

void WriteEffects(const std::vector<SoundEffect>& effects, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (const SoundEffect& effect : effects) {
        const std::filesystem::path target = dir / (effect.name + ".wav");
        // The temporary file sits beside its target, so the rename stays within one directory and
        // a reader never finds a half-written WAV under the final name.
        std::filesystem::path temporary = target;
        temporary += ".part";
        try {
            WriteWav16(RenderEffect(effect), temporary);
            std::filesystem::rename(temporary, target);
        } catch (...) {
            std::filesystem::remove(temporary);
            throw;
        }
    }
}

}  // namespace songtool
