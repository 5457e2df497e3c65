#pragma once
// The SHA-256 of bytes in memory, in lower-case hex, as a content pack's index lists it. Any
// thread.
#include <cstdint>
#include <span>
#include <string>

namespace plat {

std::string Sha256Hex(std::span<const std::uint8_t> bytes);

}  // namespace plat
