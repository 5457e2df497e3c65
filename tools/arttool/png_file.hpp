#pragma once
// PNG files through SDL2_image. A picture is written to a temporary name beside the target and
// renamed, so no reader sees half a file.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "canvas.hpp"

namespace arttool {

struct Rgba8Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // rows from the top, r g b a, straight alpha
};

// Throws std::runtime_error naming the path when the file cannot be written.
void WritePng(const Canvas& canvas, const std::filesystem::path& path);
// Throws std::runtime_error naming the path when the file cannot be read as a picture.
Rgba8Image ReadPng(const std::filesystem::path& path);

}  // namespace arttool
