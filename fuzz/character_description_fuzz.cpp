// Character descriptions (chars/*.character.json): any text is read or refused with its problems
// logged, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "battle/content/character_description.hpp"
#include "engine/core/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    br::content::ReadCharacterDescription("fuzz",
                                          std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
