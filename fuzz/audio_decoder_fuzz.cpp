// Downloaded audio through the engine's decoder: any bytes decode to a clip or to nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_decoder.hpp"
#include "engine/core/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    const auto clip =
        eng::DecodeAudioMemory("fuzz", std::as_bytes(std::span<const std::uint8_t>(data, size)));
    (void)clip;
    return 0;
}
