#pragma once
// Audio decoding: a file or a byte buffer (WAV, FLAC, Ogg, MP3 and whatever else libsndfile reads)
// becomes an AudioClip of interleaved stereo 16-bit PCM at the file's own rate, or a streamed clip
// of the same samples. Mono becomes two
// equal channels; beyond two channels the first two are kept. Any thread: the loader calls these on
// its worker. A missing, empty or unreadable input logs one warning and gives no clip.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace eng {

// Shared between a decode and whoever waits for it on another thread.
struct DecodeProgress {
    std::atomic<float> fraction{0.0f};   // share of the input read so far, 0 to 1
    std::atomic<bool> cancelled{false};  // set to stop a decode early; it then gives no clip
};

std::shared_ptr<const AudioClip> DecodeAudioFile(const std::filesystem::path& path,
                                                 DecodeProgress* progress = nullptr);

std::shared_ptr<const AudioClip> DecodeAudioMemory(std::string name,
                                                   std::span<const std::byte> bytes,
                                                   DecodeProgress* progress = nullptr);

// A song track to play streamed (see AudioClip): the file's bytes, read through once here for the
// exact length and to find a file that does not decode, keeping no samples.
std::shared_ptr<const AudioClip> OpenStreamedAudioFile(const std::filesystem::path& path,
                                                       DecodeProgress* progress = nullptr);

// A clip's name from its file: the file name without folder and extension.
std::string ClipNameFromPath(const std::filesystem::path& path);

}  // namespace eng
