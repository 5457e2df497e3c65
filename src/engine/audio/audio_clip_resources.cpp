#include "engine/audio/audio_clip_resources.hpp"

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_decoder.hpp"
#include "engine/core/resources.hpp"

namespace eng {

void RegisterAudioClipResources() {
    // Clips never change once made; the cache holds them as AudioClip only because its type
    // erasure can not carry const.
    Resources::RegisterLoader<AudioClip>(
        {".mp3", ".ogg", ".wav", ".flac"},
        [](const std::filesystem::path& path) {
            return std::const_pointer_cast<AudioClip>(DecodeAudioFile(path));
        },
        LoaderThreading::AnyThread);
}

}  // namespace eng
