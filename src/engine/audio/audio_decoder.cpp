#include "engine/audio/audio_decoder.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/audio/resample.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace {

constexpr sf_count_t kChunkFrames = 4096;
// Reserving from a header guards against nothing; cap it so a lying header cannot ask for
// gigabytes.
constexpr sf_count_t kMaxReserveFrames = sf_count_t{48000} * 60 * 20;

// libsndfile's virtual input over a byte buffer.
//
// With hideEnd set it refuses seeks from the end. That matters for MPEG audio: libsndfile stops
// reading at the frame count it has, and when the decoder can seek to the end of a file without a
// length tag it estimates that count from the file size and the first frame, which for a VBR file
// can be a fraction of the real length. Unable to see the end, it reads until the data runs out;
// a tagged file still reports its exact (gapless) length.
struct MemoryInput {
    std::span<const std::byte> bytes;
    bool hideEnd = false;
    sf_count_t position = 0;

    static sf_count_t Length(void* self) {
        return static_cast<sf_count_t>(static_cast<MemoryInput*>(self)->bytes.size());
    }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        auto& in = *static_cast<MemoryInput*>(self);
        if (whence == SEEK_END && in.hideEnd) return -1;
        const auto size = static_cast<sf_count_t>(in.bytes.size());
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? in.position : size;
        const sf_count_t target = base + offset;
        if (target < 0 || target > size) return -1;
        in.position = target;
        return target;
    }
    static sf_count_t Read(void* out, sf_count_t count, void* self) {
        auto& in = *static_cast<MemoryInput*>(self);
        const auto size = static_cast<sf_count_t>(in.bytes.size());
        const sf_count_t n = std::clamp<sf_count_t>(size - in.position, 0, count);
        std::memcpy(out, in.bytes.data() + in.position, static_cast<std::size_t>(n));
        in.position += n;
        return n;
    }
    static sf_count_t Tell(void* self) { return static_cast<MemoryInput*>(self)->position; }
};

SF_VIRTUAL_IO MemoryIo() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = &MemoryInput::Length;
    io.seek = &MemoryInput::Seek;
    io.read = &MemoryInput::Read;
    io.tell = &MemoryInput::Tell;
    return io;
}

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// Reads until libsndfile gives no more frames; the header's frame count is only a hint.
template <class BytesRead>
std::vector<float> ReadStereo(SNDFILE* file, const SF_INFO& info, std::size_t totalBytes,
                              BytesRead bytesRead, DecodeProgress* progress) {
    const int channels = std::max(info.channels, 1);
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    std::vector<float> stereo;
    stereo.reserve(
        static_cast<std::size_t>(std::clamp<sf_count_t>(info.frames, 0, kMaxReserveFrames)) * 2);
    while (true) {
        if (progress && progress->cancelled.load(std::memory_order_relaxed)) return {};
        const sf_count_t n = sf_readf_float(file, chunk.data(), kChunkFrames);
        if (n <= 0) break;
        for (sf_count_t i = 0; i < n; ++i) {
            const float* frame = chunk.data() + i * channels;
            stereo.push_back(frame[0]);
            stereo.push_back(channels > 1 ? frame[1] : frame[0]);
        }
        if (progress && totalBytes > 0) {
            const float share = static_cast<float>(bytesRead()) / static_cast<float>(totalBytes);
            progress->fraction.store(std::min(share, 0.99f), std::memory_order_relaxed);
        }
    }
    return stereo;
}

bool IsMpeg(const SF_INFO& info) {
    return (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
}

std::shared_ptr<const AudioClip> Decode(std::string name, const std::string& label,
                                        std::span<const std::byte> bytes, int sampleRate,
                                        DecodeProgress* progress) {
    if (bytes.empty()) {
        Log::Warning("Audio clip :: empty file :: {}", label);
        return nullptr;
    }
    MemoryInput input{bytes};
    SF_VIRTUAL_IO io = MemoryIo();
    SF_INFO info{};
    SndfileHandle file(sf_open_virtual(&io, SFM_READ, &info, &input));
    if (!file) {
        Log::Warning("Audio clip :: not an audio file :: {} :: {}", label, sf_strerror(nullptr));
        return nullptr;
    }

    MemoryInput mpegInput{bytes, true};
    const MemoryInput* reading = &input;
    if (IsMpeg(info)) {
        SF_INFO mpegInfo{};
        SndfileHandle mpegFile(sf_open_virtual(&io, SFM_READ, &mpegInfo, &mpegInput));
        if (mpegFile) {
            file = std::move(mpegFile);
            info = mpegInfo;
            reading = &mpegInput;
        }
    }
    std::vector<float> stereo = ReadStereo(
        file.get(), info, bytes.size(), [&] { return static_cast<std::size_t>(reading->position); },
        progress);
    const std::string readError =
        sf_error(file.get()) != SF_ERR_NO_ERROR ? sf_strerror(file.get()) : "";
    file.reset();

    if (progress && progress->cancelled.load(std::memory_order_relaxed)) return nullptr;
    if (stereo.empty()) {
        Log::Warning("Audio clip :: no audio frames :: {}", label);
        return nullptr;
    }
    if (!readError.empty())
        Log::Warning("Audio clip :: decoding stopped early, keeping what was read :: {} :: {}",
                     label, readError);
    if (info.samplerate != sampleRate) stereo = ResampleStereo(stereo, info.samplerate, sampleRate);
    if (progress) progress->fraction.store(1.0f, std::memory_order_relaxed);
    return std::make_shared<const AudioClip>(std::move(name), std::move(stereo), sampleRate);
}

}  // namespace

std::string ClipNameFromPath(const std::filesystem::path& path) {
    return path.stem().string();
}

std::shared_ptr<const AudioClip> DecodeAudioFile(const std::filesystem::path& path, int sampleRate,
                                                 DecodeProgress* progress) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Warning("Audio clip :: file not found :: {}", path.string());
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::byte> bytes;
    if (in) {
        in.seekg(0, std::ios::end);
        const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
        in.seekg(0, std::ios::beg);
        bytes.resize(size);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    }
    if (!in) {
        Log::Warning("Audio clip :: cannot read file :: {}", path.string());
        return nullptr;
    }
    return Decode(ClipNameFromPath(path), path.string(), bytes, sampleRate, progress);
}

std::shared_ptr<const AudioClip> DecodeAudioMemory(std::string name,
                                                   std::span<const std::byte> bytes, int sampleRate,
                                                   DecodeProgress* progress) {
    const std::string label = "memory :: " + name;
    return Decode(std::move(name), label, bytes, sampleRate, progress);
}

}  // namespace eng
