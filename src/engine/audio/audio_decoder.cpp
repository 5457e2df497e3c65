/*
 * Turns sound files or bytes in memory into AudioClips, either fully decoded or still encoded for
 * streaming. Both kinds run the same read loop to the end, so the frame count comes from what was
 * really decoded. Failures to read or decode are logged and give null; a cancelled decode gives
 * null without a log line. The optional DecodeProgress carries the cancel flag in and the finished
 * share out while the loop runs.
 */
#include "engine/audio/audio_decoder.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/audio/sound_file_reader.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace {

// Frames asked for per read, which also sets how often cancellation is checked and progress
// reported.
constexpr std::int64_t kChunkFrames = 4096;
// 262144 samples hold exactly 32 full chunks of 2 * 4096 = 8192 samples, so full reads fill a
// block without waste.
constexpr std::size_t kBlockSamples = std::size_t{1} << 18;  // 512 KB of 16-bit samples

std::unique_ptr<SoundFileReader> OpenReader(const std::string& label,
                                            std::span<const std::byte> bytes) {
    // An empty file gets its own log line here, before the reader is asked to make sense of it.
    if (bytes.empty()) {
        Log::Warning("Audio clip :: empty file :: {}", label);
        return nullptr;
    }
    std::string error;
    auto reader = SoundFileReader::Open(bytes, SoundFileAccess::Sequential, error);
    if (!reader) Log::Warning("Audio clip :: not an audio file :: {} :: {}", label, error);
    return reader;
}

// Relaxed order is enough because the decode reads no other data on the strength of this flag;
// seeing it late only delays the stop.
bool Cancelled(const DecodeProgress* progress) {
    return progress && progress->cancelled.load(std::memory_order_relaxed);
}

void Report(DecodeProgress* progress, float share) {
    if (progress) progress->fraction.store(share, std::memory_order_relaxed);
}

// Reads to the end, handing each chunk of samples to `take`; the header's frame count is only a
// hint. False when cancelled or when nothing was read (logged).
template <class Take>
bool ReadThrough(SoundFileReader& reader, const std::string& label, DecodeProgress* progress,
                 Take take) {
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(2 * kChunkFrames));
    while (true) {
        if (Cancelled(progress)) return false;
        const std::int64_t n = reader.Read(chunk.data(), kChunkFrames);
        if (n <= 0) break;
        // The span points into the chunk buffer that the next read overwrites, so `take` must copy
        // whatever it wants to keep.
        take(std::span<const std::int16_t>(chunk.data(), static_cast<std::size_t>(2 * n)));
        // Held below 1 while reading, so that 1.0 is reported only after the loop has ended with
        // something decoded.
        Report(progress, std::min(reader.ShareRead(), 0.99f));
    }
    // A source that opens but yields no frames counts as a failure, whereas an error after some
    // frames is only a warning and the clip keeps what came before it.
    if (reader.Position() == 0) {
        Log::Warning("Audio clip :: no audio frames :: {}", label);
        return false;
    }
    if (const std::string error = reader.Error(); !error.empty())
        Log::Warning("Audio clip :: decoding stopped early, keeping what was read :: {} :: {}",
                     label, error);
    Report(progress, 1.0f);
    return true;
}

// The samples gather in blocks and are joined once at the end, each block freed as it is copied,
// so that the decode never holds much more than the clip itself.
std::shared_ptr<const AudioClip> Decode(std::string name, const std::string& label,
                                        std::span<const std::byte> bytes,
                                        DecodeProgress* progress) {
    const auto reader = OpenReader(label, bytes);
    if (!reader) return nullptr;
    std::vector<std::vector<std::int16_t>> blocks;
    std::size_t total = 0;
    const bool read = ReadThrough(*reader, label, progress, [&](std::span<const std::int16_t> s) {
        // A new block starts when the chunk would not fit, so a block never outgrows its
        // reservation and appending never reallocates. Short reads may leave the end of a block
        // unused.
        if (blocks.empty() || blocks.back().size() + s.size() > kBlockSamples) {
            blocks.emplace_back();
            blocks.back().reserve(kBlockSamples);
        }
        blocks.back().insert(blocks.back().end(), s.begin(), s.end());
        total += s.size();
    });
    if (!read) return nullptr;
    std::vector<std::int16_t> stereo;
    // Reserving the exact total means the joined vector is allocated once, with no growth copies
    // while the blocks are still held.
    stereo.reserve(total);
    for (std::vector<std::int16_t>& block : blocks) {
        stereo.insert(stereo.end(), block.begin(), block.end());
        // Swapping with an empty temporary releases the block's memory at once; clear() would keep
        // the capacity.
        std::vector<std::int16_t>().swap(block);
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(stereo),
                                             reader->SampleRate());
}

std::optional<std::vector<std::byte>> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    // With the error_code overload a failed lookup counts as not found instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Warning("Audio clip :: file not found :: {}", path.string());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::byte> bytes;
    if (in) {
        in.seekg(0, std::ios::end);
        // tellg returns -1 on failure, which would turn into a huge size when cast; the max makes
        // it 0.
        const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
        in.seekg(0, std::ios::beg);
        bytes.resize(size);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    }
    // A failed open, a failed seek and a short read all leave the stream in a failed state, so one
    // check covers them. An empty file passes here and is turned down by OpenReader.
    if (!in) {
        Log::Warning("Audio clip :: cannot read file :: {}", path.string());
        return std::nullopt;
    }
    return bytes;
}

// MPEG audio is sought by reading forward: libsndfile's own seek in a VBR MP3 can land some way
// off the frame asked for, and a stream must give exactly the samples a whole decode does.
SoundFileAccess StreamAccess(const SoundFileReader& reader) {
    return reader.IsMpeg() ? SoundFileAccess::Sequential : SoundFileAccess::Seekable;
}

}  // namespace

std::string ClipNameFromPath(const std::filesystem::path& path) {
    return path.stem().string();
}

std::shared_ptr<const AudioClip> DecodeAudioFile(const std::filesystem::path& path,
                                                 DecodeProgress* progress) {
    const auto bytes = ReadFile(path);
    if (!bytes) return nullptr;
    return Decode(ClipNameFromPath(path), path.string(), *bytes, progress);
}

std::shared_ptr<const AudioClip> DecodeAudioMemory(std::string name,
                                                   std::span<const std::byte> bytes,
                                                   DecodeProgress* progress) {
    // The label is built first because the call below moves `name` away.
    const std::string label = "memory :: " + name;
    return Decode(std::move(name), label, bytes, progress);
}

std::shared_ptr<const AudioClip> OpenStreamedAudioFile(const std::filesystem::path& path,
                                                       DecodeProgress* progress) {
    auto bytes = ReadFile(path);
    if (!bytes) return nullptr;
    // The bytes move into the shared object before the reader opens on them, since the reader is
    // given only a view and the clip will own this object.
    auto encoded = std::make_shared<EncodedAudio>();
    encoded->label = path.string();
    encoded->bytes = std::move(*bytes);
    const auto reader = OpenReader(encoded->label, encoded->bytes);
    // The whole file is decoded once and the samples discarded, because the clip needs an exact
    // length and the header cannot be relied on for it. The reader's position afterwards is that
    // length in frames.
    if (!reader || !ReadThrough(*reader, encoded->label, progress, [](auto) {})) return nullptr;
    const std::int64_t frames = reader->Position();
    encoded->access = StreamAccess(*reader);
    const int rate = reader->SampleRate();
    return std::make_shared<const AudioClip>(ClipNameFromPath(path), std::move(encoded), frames,
                                             rate);
}

}  // namespace eng
