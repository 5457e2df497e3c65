#pragma once
// Image files: decoding PNG and JPEG (no other format) into CPU pixels and writing PNG
// (screenshots, tools). No renderer is needed; decoding may run on any thread, once InitImageCodecs
// has run on the main thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/texture.hpp"

namespace eng {

// Loads the image codecs; call once on the main thread before decoding on others.
void InitImageCodecs();

// The decoded pixels, or nothing with a log line naming the file and the reason.
std::optional<PixelImage> DecodeImageFile(const std::filesystem::path& file);

// The decoded pixels of a picture held in memory (a download), or nothing with a log line that
// names it by `name`.
std::optional<PixelImage> DecodeImageBytes(std::span<const std::uint8_t> bytes,
                                           std::string_view name);

// A texture of the picture file that holds only its encoded bytes until it is first used (drawn
// or read), for runs that draw few of the pictures they load. The file is decoded once here, so
// that a damaged one is refused at load as DecodeImageFile refuses it: null with a log line.
std::shared_ptr<Texture> LoadTextureDecodedOnUse(const std::filesystem::path& file);

// The pixels encoded as a PNG file's bytes, or nothing with a log line.
std::optional<std::vector<std::uint8_t>> EncodePng(const PixelImage& image);

// Writes the pixels as a PNG file through a temporary file renamed into place, so that a failed
// write never leaves half a file. False, with a log line, when it could not be written.
bool SavePng(const PixelImage& image, const std::filesystem::path& file);

}  // namespace eng
