#pragma once
// Reading and writing audio files through libsndfile: 16-bit WAV out (the encoder's input) and
// any format the library decodes in, MP3 included.
#include <filesystem>
#include <stdexcept>

#include "stereo_buffer.hpp"

namespace songtool {

class AudioFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void WriteWav16(const StereoBuffer& audio, const std::filesystem::path& path);

// Reads until the decoder gives no more frames (the header's count is not trusted). Mono files
// are spread to both channels; anything but 44.1 kHz is an error.
StereoBuffer ReadAudioFile(const std::filesystem::path& path);

}  // namespace songtool
