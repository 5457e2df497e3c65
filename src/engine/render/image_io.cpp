#include "engine/render/image_io.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>
#include <system_error>

#include "engine/core/log.hpp"

namespace eng {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

void InitImageCodecs() {
    static const bool done = [] {
        int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted)
            Log::Warning("Images :: not every codec loaded: {}", IMG_GetError());
        return true;
    }();
    (void)done;
}

std::optional<PixelImage> DecodeImageFile(const std::filesystem::path& file) {
    SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!source) {
        Log::Error("Images :: {} could not be read: {}", file.string(), SDL_GetError());
        return std::nullopt;
    }
    // Only the two codecs the game's pictures use: the library's other loaders (vector
    // pictures among them) are not meant for files from outside and leak on damaged ones.
    if (!IMG_isPNG(source) && !IMG_isJPG(source)) {
        SDL_RWclose(source);
        Log::Error("Images :: {} could not be decoded: not a PNG or JPEG picture", file.string());
        return std::nullopt;
    }
    SurfacePtr loaded(IMG_Load_RW(source, 1));
    if (!loaded) {
        Log::Error("Images :: {} could not be decoded: {}", file.string(), IMG_GetError());
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Error("Images :: {} could not be converted: {}", file.string(), SDL_GetError());
        return std::nullopt;
    }
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * image.width * 4],
                    static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(image.width) * 4);
    SDL_UnlockSurface(rgba.get());
    return image;
}

bool SavePng(const PixelImage& image, const std::filesystem::path& file) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        Log::Error("Images :: {} not written: the image is empty", file.string());
        return false;
    }
    // SDL only reads the pixels here; the surface does not own them.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error("Images :: {} not written: {}", file.string(), SDL_GetError());
        return false;
    }
    std::filesystem::path temporary = file;
    temporary += ".part";
    if (IMG_SavePNG(surface.get(), temporary.string().c_str()) != 0) {
        Log::Error("Images :: {} not written: {}", file.string(), IMG_GetError());
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        Log::Error("Images :: {} not written: {}", file.string(), ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace eng
