/*
 * Moves audio between interleaved stereo float buffers and files through libsndfile. Both
 * directions hold the handle in a SoundFile, so it is closed on return and on throw alike, and
 * report failures as AudioFileError.
 */
#include "audio_file.hpp"

#include <fmt/format.h>
#include <sndfile.h>

#include <memory>

namespace songtool {

namespace {

struct FileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, FileCloser>;

}  // namespace

void WriteWav16(const StereoBuffer& audio, const std::filesystem::path& path) {
    // Zeroed because libsndfile looks at the format field when opening, even for reading.
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SoundFile file(sf_open(path.c_str(), SFM_WRITE, &info));
    // With no handle to ask, sf_strerror(nullptr) gives the reason for the failed open.
    if (!file)
        throw AudioFileError(
            fmt::format("{}: cannot be written: {}", path.string(), sf_strerror(nullptr)));
    // Samples beyond full scale are held at the 16-bit limits instead of wrapping round to the
    // other sign.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto frames = static_cast<sf_count_t>(audio.Frames());
    if (sf_writef_float(file.get(), audio.samples.data(), frames) != frames) {
        throw AudioFileError(
            fmt::format("{}: short write: {}", path.string(), sf_strerror(file.get())));
    }
}

StereoBuffer ReadAudioFile(const std::filesystem::path& path) {
    SF_INFO info{};
    SoundFile file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        throw AudioFileError(
            fmt::format("{}: cannot be decoded: {}", path.string(), sf_strerror(nullptr)));
    // Checked before the block is sized; the indexing below relies on one or two channels, and
    // nothing here resamples.
    if (info.samplerate != kSampleRate || info.channels < 1 || info.channels > 2) {
        throw AudioFileError(fmt::format("{}: {} Hz with {} channels, expected 44100 Hz stereo",
                                         path.string(), info.samplerate, info.channels));
    }
    StereoBuffer audio;
    std::vector<float> block(4096 * static_cast<size_t>(info.channels));
    sf_count_t read = 0;
    while ((read = sf_readf_float(file.get(), block.data(), 4096)) > 0) {
        for (sf_count_t i = 0; i < read; ++i) {
            const float left = block[static_cast<size_t>(i * info.channels)];
            // Adding channels - 1 picks the last channel: frame 5 reads items 10 and 11 in stereo,
            // but item 5 twice in mono.
            const float right = block[static_cast<size_t>(i * info.channels + info.channels - 1)];
            audio.samples.push_back(left);
            audio.samples.push_back(right);
        }
    }
    return audio;
}

}  // namespace songtool
