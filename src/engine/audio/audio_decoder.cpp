#include "engine/audio/audio_decoder.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace eng {
namespace {

constexpr sf_count_t kChunkFrames = 4096;
constexpr std::size_t kBlockSamples = std::size_t{1} << 18;  // 512 KB of 16-bit samples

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

// Reads until libsndfile gives no more frames; the header's frame count is only a hint. The
// samples gather in blocks and are joined once at the end, each block freed as it is copied, so
// that the decode never holds much more than the clip itself.
// Dither of one 16-bit step for sources finer than 16 bits, from a fixed sequence so
// that decodes repeat exactly: without it the rounding follows the signal, and a fading tail
// turns into flickering steps that onset analysis takes for attacks. Sources of 16 bits or fewer
// convert exactly, undithered.
class Dither {
public:
    explicit Dither(const SF_INFO& info) {
        const int subtype = info.format & SF_FORMAT_SUBMASK;
        on_ = subtype != SF_FORMAT_PCM_16 && subtype != SF_FORMAT_PCM_S8 &&
              subtype != SF_FORMAT_PCM_U8;
    }
    float Next() { return on_ ? (Uniform() - 0.5f) * AudioClip::kSampleScale : 0.0f; }

private:
    float Uniform() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1 << 24);
    }
    std::uint64_t state_ = 0x5EED;
    bool on_ = true;
};

template <class BytesRead>
std::vector<std::int16_t> ReadStereo(SNDFILE* file, const SF_INFO& info, std::size_t totalBytes,
                                     BytesRead bytesRead, DecodeProgress* progress) {
    const int channels = std::max(info.channels, 1);
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    std::vector<std::vector<std::int16_t>> blocks;
    std::size_t total = 0;
    Dither dither(info);
    while (true) {
        if (progress && progress->cancelled.load(std::memory_order_relaxed)) return {};
        const sf_count_t n = sf_readf_float(file, chunk.data(), kChunkFrames);
        if (n <= 0) break;
        if (blocks.empty() || blocks.back().size() + 2 * n > kBlockSamples) {
            blocks.emplace_back();
            blocks.back().reserve(kBlockSamples);
        }
        std::vector<std::int16_t>& block = blocks.back();
        for (sf_count_t i = 0; i < n; ++i) {
            const float* frame = chunk.data() + i * channels;
            const float left = frame[0], right = channels > 1 ? frame[1] : frame[0];
            block.push_back(AudioClip::ToSample(left + dither.Next()));
            block.push_back(AudioClip::ToSample(right + dither.Next()));
        }
        total += static_cast<std::size_t>(2 * n);
        if (progress && totalBytes > 0) {
            const float share = static_cast<float>(bytesRead()) / static_cast<float>(totalBytes);
            progress->fraction.store(std::min(share, 0.99f), std::memory_order_relaxed);
        }
    }
    std::vector<std::int16_t> stereo;
    stereo.reserve(total);
    for (std::vector<std::int16_t>& block : blocks) {
        stereo.insert(stereo.end(), block.begin(), block.end());
        std::vector<std::int16_t>().swap(block);
    }
    return stereo;
}

bool IsMpeg(const SF_INFO& info) {
    return (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
}

std::shared_ptr<const AudioClip> Decode(std::string name, const std::string& label,
                                        std::span<const std::byte> bytes,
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
    std::vector<std::int16_t> stereo = ReadStereo(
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
    if (progress) progress->fraction.store(1.0f, std::memory_order_relaxed);
    return std::make_shared<const AudioClip>(std::move(name), std::move(stereo), info.samplerate);
}

}  // namespace

std::string ClipNameFromPath(const std::filesystem::path& path) {
    return path.stem().string();
}

std::shared_ptr<const AudioClip> DecodeAudioFile(const std::filesystem::path& path,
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
    return Decode(ClipNameFromPath(path), path.string(), bytes, progress);
}

std::shared_ptr<const AudioClip> DecodeAudioMemory(std::string name,
                                                   std::span<const std::byte> bytes,
                                                   DecodeProgress* progress) {
    const std::string label = "memory :: " + name;
    return Decode(std::move(name), label, bytes, progress);
}

}  // namespace eng
