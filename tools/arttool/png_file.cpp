/*
 * Moves pictures between memory and PNG files through SDL surfaces. The surfaces are held by smart
 * pointers, so the throwing paths free them too.
 */
#include "png_file.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <system_error>

namespace arttool {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Appends SDL_image's last error, so call it straight after the SDL call that failed.
[[noreturn]] void Fail(const std::filesystem::path& path, const char* what) {
    throw std::runtime_error(fmt::format("{}: {}: {}", path.string(), what, IMG_GetError()));
}

}  // namespace

void WritePng(const Canvas& canvas, const std::filesystem::path& path) {
    // The surface made below borrows these pixels without copying them, so the vector must outlive
    // it; being declared first, it is destroyed last.
    std::vector<std::uint8_t> pixels = canvas.ToRgba8();
    SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), canvas.Width(), canvas.Height(), 32,
                                           canvas.Width() * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) Fail(path, "cannot make a picture");
    const std::filesystem::path temporary = path.string() + ".part";
    if (IMG_SavePNG(surface.get(), temporary.string().c_str()) != 0) {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed clean-up cannot hide the
        // write error reported next.
        std::filesystem::remove(temporary, ignored);
        Fail(path, "cannot be written");
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    }
}

Rgba8Image ReadPng(const std::filesystem::path& path) {
    SurfacePointer loaded(IMG_Load(path.string().c_str()), SDL_FreeSurface);
    if (!loaded) Fail(path, "cannot be read");
    SurfacePointer rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                        SDL_FreeSurface);
    if (!rgba) Fail(path, "cannot be converted");
    Rgba8Image image{rgba->w, rgba->h, {}};
    image.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // SDL may pad its rows, so the source steps by pitch while the packed result steps by width *
    // 4.
    for (int row = 0; row < rgba->h; ++row) {
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        std::copy(from, from + rgba->w * 4, image.pixels.begin() + row * rgba->w * 4);
    }
    return image;
}

}  // namespace arttool
