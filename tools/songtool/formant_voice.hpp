#pragma once
// The sung lead: a pulse source with vibrato and a little breath, shaped by three formant
// band-pass filters into a vowel ('a', 'e', 'i', 'o' or 'u'), so the line sounds like a voice.
#include <cstddef>
#include <cstdint>

#include "stereo_buffer.hpp"

namespace songtool {

void RenderSungNote(StereoBuffer& out, size_t frame, double gate, double midiNote, char vowel,
                    float gain, std::uint64_t seed);

}  // namespace songtool
