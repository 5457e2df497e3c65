/*
 * Renders one note sample by sample, working out pitch, envelope level and filter cutoff afresh
 * from the time since the note's start. The oscillators and filters carry their state from one
 * sample to the next and belong to this call, so notes share nothing but the buffer they are mixed
 * into.
 */
#include "synth_voice.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dsp.hpp"
#include "music_theory.hpp"

namespace songtool {

void RenderSynthNote(StereoBuffer& out, size_t frame, double gate, double midiNote,
                     const VoicePatch& patch) {
    const bool unison = patch.detuneCents != 0.0f;
    Oscillator first(0.0), second(0.37);
    StateVariableFilter leftFilter, rightFilter;
    float panLeft = 0.0f, panRight = 0.0f;
    PanGains(patch.pan, &panLeft, &panRight);
    // The envelope needs the release time after the gate, so the note sounds longer than its gate.
    const size_t frames = static_cast<size_t>((gate + patch.release) * kSampleRate);
    for (size_t i = 0; i < frames && frame + i < out.Frames(); ++i) {
        const double t = double(i) / kSampleRate;
        // Vibrato is absent until the delay has passed and then grows over 0.3 s: with a delay of
        // 0.2 it is full at 0.5 s.
        const double vibratoRamp = std::clamp((t - patch.vibratoDelay) / 0.3, 0.0, 1.0);
        const double vibrato = patch.vibratoCents / 100.0 * vibratoRamp *
                               std::sin(2.0 * std::numbers::pi * patch.vibratoHz * t);
        const double scoop = -patch.scoopSemitones * std::max(0.0, 1.0 - t / 0.04);
        const double hz = MidiToHz(midiNote + vibrato + scoop);
        const float level =
            AdsrLevel(t, gate, patch.attack, patch.decay, patch.sustain, patch.release) *
            patch.gain;
        // An exponential fall: after cutoffTime about 37% of the distance remains, so 1750 to 700
        // stands near 1086. cutoffTime must not be zero.
        const float cutoff = patch.cutoffEnd + (patch.cutoffStart - patch.cutoffEnd) *
                                                   std::exp(float(-t) / patch.cutoffTime);
        if (unison) {
            // Each oscillator moves by the full detune, so 9 cents puts them 18 cents apart.
            const double spread = std::pow(2.0, patch.detuneCents / 1200.0);
            const float a = leftFilter
                                .Process(first.Next(hz / spread, patch.wave, patch.pulseWidth),
                                         cutoff, patch.resonance)
                                .low;
            const float b = rightFilter
                                .Process(second.Next(hz * spread, patch.wave, patch.pulseWidth),
                                         cutoff, patch.resonance)
                                .low;
            out.Add(frame + i, (0.8f * a + 0.2f * b) * level * panLeft,
                    (0.2f * a + 0.8f * b) * level * panRight);
        } else {
            const float a =
                leftFilter
                    .Process(first.Next(hz, patch.wave, patch.pulseWidth), cutoff, patch.resonance)
                    .low;
            out.Add(frame + i, a * level * panLeft, a * level * panRight);
        }
    }
}

}  // namespace songtool
