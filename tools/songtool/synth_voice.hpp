#pragma once
// A subtractive synthesiser voice: one or two detuned oscillators through a low-pass filter
// whose cutoff falls from `cutoffStart` to `cutoffEnd`, shaped by an ADSR envelope. Bass, pads,
// plucks and the square and saw leads are all patches of it.
#include <cstddef>

#include "song_description.hpp"
#include "stereo_buffer.hpp"

namespace songtool {

struct VoicePatch {
    Wave wave = Wave::Saw;
    float pulseWidth = 0.5f;
    float detuneCents = 0.0f;  // with a detune the voice has two oscillators, spread left and right
    float attack = 0.005f, decay = 0.2f, sustain = 0.7f, release = 0.05f;
    float cutoffStart = 2000.0f, cutoffEnd = 800.0f, cutoffTime = 0.2f;
    float resonance = 0.8f;
    float vibratoCents = 0.0f, vibratoHz = 5.5f, vibratoDelay = 0.2f;
    float scoopSemitones = 0.0f;  // the note starts this far below and slides up in 40 ms
    float gain = 0.3f;
    float pan = 0.0f;
};

// Plays `midiNote` from `frame`, held `gate` seconds, then released.
void RenderSynthNote(StereoBuffer& out, size_t frame, double gate, double midiNote,
                     const VoicePatch& patch);

}  // namespace songtool
