#pragma once
// Encodes a track as MP3 with the lame command and proves the result: the file is decoded again
// and must have the track's length and start on the track's first frame (lame's gapless header
// tells the decoder how many frames of encoder delay and padding to drop).
#include <filesystem>
#include <stdexcept>
#include <string>

#include "stereo_buffer.hpp"

namespace songtool {

class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most a decoded track may differ from the original in length and in start.
inline constexpr double kMaxLengthErrorSeconds = 0.005;
inline constexpr double kMaxStartShiftSeconds = 0.001;

// Writes `out` only once the check passes; on any failure no file is left behind.
void EncodeMp3(const StereoBuffer& track, const std::filesystem::path& out,
               const std::string& lame);

}  // namespace songtool
