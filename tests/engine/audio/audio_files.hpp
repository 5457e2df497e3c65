/*
 * Makes valid sound files with a predictable signal and moves raw bytes in and out of files. Tests
 * combine the two: write a sine, read its bytes, damage them and write them back. WriteSine
 * reports failure through its result, while the byte helpers report nothing.
 */
#pragma once
// Test audio written with libsndfile into a temporary folder: sines in any format libsndfile
// writes.
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../temp_folder.hpp"

namespace eng::testing {

class TempAudioFolder : public TempFolder {
public:
    TempAudioFolder() : TempFolder("br_audio_test_") {}
};

// Tests fill this by position, so the order of the fields matters; the last two may be left out.
struct SineSpec {
    int format;  // SF_FORMAT_*
    int sampleRate;
    int channels;
    double seconds;
    double frequency = 440.0;
    float amplitude = 0.5f;
};

// Channel 0 is the sine, channel 1 (if any) the sine inverted. True when written.
inline bool WriteSine(const std::filesystem::path& path, const SineSpec& spec) {
    SF_INFO info{};
    info.samplerate = spec.sampleRate;
    info.channels = spec.channels;
    info.format = spec.format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    // The mask strips the encoding bits and leaves the container type. The bitrate mode has to be
    // chosen before any samples are written.
    if ((spec.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) {
        int mode = SF_BITRATE_MODE_VARIABLE;
        sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    }
    // The cast drops a partial frame: 0.5 s at 44100 Hz gives 22050 frames.
    const auto frames = static_cast<std::int64_t>(spec.seconds * spec.sampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames * spec.channels));
    for (std::int64_t i = 0; i < frames; ++i) {
        const auto value =
            static_cast<float>(spec.amplitude * std::sin(2.0 * M_PI * spec.frequency *
                                                         static_cast<double>(i) / spec.sampleRate));
        for (int c = 0; c < spec.channels; ++c)
            samples[static_cast<std::size_t>(i * spec.channels + c)] = c == 0 ? value : -value;
    }
    // The call counts frames, not floats, so a stereo second at 48000 Hz returns 48000 for 96000
    // values. The file is closed even after a short write.
    const bool ok = sf_writef_float(file, samples.data(), frames) == frames;
    sf_close(file);
    return ok;
}

// A file that cannot be opened gives an empty vector.
inline std::vector<char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read straight away. Existing content is replaced.
inline void WriteBytes(const std::filesystem::path& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace eng::testing
