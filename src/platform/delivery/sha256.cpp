/*
 * Hashes the whole span in one OpenSSL call and writes each digest byte as two hex digits, so 32
 * bytes give 64 characters.
 */
#include "platform/delivery/sha256.hpp"

#include <openssl/evp.h>

#include <array>

#include <fmt/format.h>

namespace plat {

std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // Failure gives an empty string, which never equals a real digest.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        return {};
    std::string hex;
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

}  // namespace plat
