/*
 * Renders one sung note in two passes. The first drives three parallel band-pass filters with a
 * pulse and breath noise, storing the enveloped result and summing its energy; the second scales
 * it to a fixed loudness and mixes it equally into both channels. Oscillator, noise and filters
 * are created per call, so notes do not affect each other.
 */
#include "formant_voice.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "dsp.hpp"
#include "music_theory.hpp"

namespace songtool {

namespace {

struct Formants {
    float hz[3];
    float level[3];
};

Formants VowelFormants(char vowel) {
    switch (vowel) {
        case 'e':
            return {{480, 1900, 2550}, {1.0f, 0.55f, 0.35f}};
        case 'i':
            return {{310, 2250, 2950}, {1.0f, 0.45f, 0.35f}};
        case 'o':
            return {{520, 880, 2500}, {1.0f, 0.7f, 0.2f}};
        case 'u':
            return {{340, 820, 2300}, {1.0f, 0.5f, 0.15f}};
        // Covers 'a' and any character not listed above.
        default:
            return {{760, 1180, 2600}, {1.0f, 0.7f, 0.3f}};
    }
}

}  // namespace

void RenderSungNote(StereoBuffer& out, size_t frame, double gate, double midiNote, char vowel,
                    float gain, std::uint64_t seed) {
    constexpr float kRelease = 0.09f;
    constexpr float kResonance = 9.0f;
    // Each note is brought to the same loudness: how strongly a formant rings depends on how
    // close the note's harmonics fall to it, which changes from note to note and vowel to vowel.
    constexpr double kNoteRms = 0.4;
    const Formants formants = VowelFormants(vowel);
    Oscillator source;
    Noise breath(seed);
    StateVariableFilter filters[3];
    // Cut to the frames left in the buffer. The comparison guards the unsigned subtraction, so a
    // note starting past the end becomes empty.
    std::vector<float> sung(std::min(static_cast<size_t>((gate + kRelease) * kSampleRate),
                                     frame < out.Frames() ? out.Frames() - frame : 0));
    double energy = 1e-12;
    for (size_t i = 0; i < sung.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // Vibrato waits 0.18 s and reaches its full quarter semitone at 0.48 s.
        const double vibratoRamp = std::clamp((t - 0.18) / 0.3, 0.0, 1.0);
        const double vibrato = 0.25 * vibratoRamp * std::sin(2.0 * std::numbers::pi * 5.2 * t);
        // The note starts 0.6 semitone flat and slides up to pitch within 50 ms; at 25 ms it is
        // still 0.3 below.
        const double scoop = -0.6 * std::max(0.0, 1.0 - t / 0.05);
        const float excitation =
            source.Next(MidiToHz(midiNote + vibrato + scoop), Wave::Square, 0.18f) +
            0.08f * breath.Next();
        float voiced = 0.0f;
        for (int f = 0; f < 3; ++f) {
            voiced +=
                filters[f].Process(excitation, formants.hz[f], kResonance).band * formants.level[f];
        }
        sung[i] = voiced * AdsrLevel(t, gate, 0.02f, 0.25f, 0.85f, kRelease);
        energy += double(sung[i]) * sung[i];
    }
    // Needs the whole note's energy, hence the second pass. The small starting energy and the
    // minimum count of 1 keep both divisions defined for silent or empty notes.
    const float scale =
        static_cast<float>(gain * kNoteRms / std::sqrt(energy / std::max<size_t>(sung.size(), 1)));
    for (size_t i = 0; i < sung.size(); ++i)
        out.Add(frame + i, sung[i] * scale, sung[i] * scale);
}

}  // namespace songtool
