/*
 * Turns PNG and JPEG data into tightly packed RGBA pixels, and such pixels back into PNG, with SDL
 * surfaces as the step in between. Both decoding routes wrap their input in an SDL stream, let
 * LoadPngOrJpeg check the format and decode, and end in ToPixels, which settles the pixel layout.
 * Encoding lends the image's own memory to a surface and writes it to a growing buffer or to a
 * temporary file. Failures come back as an empty optional, null or false.
 */
#include "engine/render/image_io.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "engine/core/log.hpp"

namespace eng {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes over the surface. A null one passes through without a log line, because LoadPngOrJpeg has
// already logged why.
std::optional<PixelImage> ToPixels(SurfacePtr loaded, std::string_view name) {
    if (!loaded) return std::nullopt;
    // A picture decoded as RGBA already is copied out as it is: a converted copy would be one
    // more whole image in memory while it loads.
    SurfacePtr rgba =
        loaded->format->format == SDL_PIXELFORMAT_RGBA32
            ? std::move(loaded)
            : SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Error("Images :: {} could not be converted: {}", name, SDL_GetError());
        return std::nullopt;
    }
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    SDL_LockSurface(rgba.get());
    // Copied row by row because a surface's pitch may be larger than width * 4, while the result
    // has no padding: at 3 pixels wide a row takes 12 bytes, so row 2 starts at byte 24.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * image.width * 4],
                    static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(image.width) * 4);
    SDL_UnlockSurface(rgba.get());
    return image;
}

// Only the two codecs the game's pictures use: the library's other loaders (vector pictures
// among them) are not meant for data from outside and leak on damaged ones. Takes the source.
SurfacePtr LoadPngOrJpeg(SDL_RWops* source, std::string_view name) {
    if (!source) {
        Log::Error("Images :: {} could not be read: {}", name, SDL_GetError());
        return nullptr;
    }
    // Both checks put the stream back where it was, so the second check and the decoder still
    // start at the picture's first byte.
    if (!IMG_isPNG(source) && !IMG_isJPG(source)) {
        // Closed by hand only on this path; below, the 1 given to IMG_Load_RW makes the library
        // close the stream, whether or not it can decode it.
        SDL_RWclose(source);
        Log::Error("Images :: {} could not be decoded: not a PNG or JPEG picture", name);
        return nullptr;
    }
    SurfacePtr loaded(IMG_Load_RW(source, 1));
    if (!loaded) Log::Error("Images :: {} could not be decoded: {}", name, IMG_GetError());
    return loaded;
}

// A surface over the pixels, which SDL only reads; null when the image is empty.
SurfacePtr SurfaceOver(const PixelImage& image) {
    // The size check keeps SDL from reading past the vector: a 10 x 10 image needs at least 400
    // bytes. The cast comes first so that the product is not computed in int.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return nullptr;
    // The surface borrows the vector's memory, so the image must outlive it; freeing the surface
    // leaves the pixels alone.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

void InitImageCodecs() {
    // The static's initialiser runs once, even if several threads arrive together; later calls do
    // nothing. A missing codec is only a warning here.
    static const bool done = [] {
        int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted)
            Log::Warning("Images :: not every codec loaded: {}", IMG_GetError());
        return true;
    }();
    (void)done;
}

std::optional<PixelImage> DecodeImageFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    return ToPixels(LoadPngOrJpeg(SDL_RWFromFile(name.c_str(), "rb"), name), name);
}

std::optional<PixelImage> DecodeImageBytes(std::span<const std::uint8_t> bytes,
                                           std::string_view name) {
    // SDL takes the length as an int, so a larger buffer is refused before the cast below could
    // change its value.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::Error("Images :: {} could not be decoded: no picture data", name);
        return std::nullopt;
    }
    return ToPixels(
        LoadPngOrJpeg(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name),
        name);
}

std::shared_ptr<Texture> LoadTextureDecodedOnUse(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Images :: {} could not be read", name);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    // Decoded to prove the picture is sound and to learn its size; the pixels are dropped on
    // return, and the texture receives only the encoded bytes.
    std::optional<PixelImage> pixels = DecodeImageBytes(bytes, name);
    if (!pixels) return nullptr;
    return std::make_shared<Texture>(file.stem().string(), pixels->width, pixels->height,
                                     std::move(bytes));
}

std::optional<std::vector<std::uint8_t>> EncodePng(const PixelImage& image) {
    SurfacePtr surface = SurfaceOver(image);
    if (!surface) {
        Log::Error("Images :: no PNG made: the image is empty");
        return std::nullopt;
    }
    // A growing buffer that SDL writes into through a stream of our own.
    std::vector<std::uint8_t> out;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return std::nullopt;
    // The stream keeps a plain pointer to the buffer, so `out` has to stay in place until the
    // stream is closed.
    sink->hidden.unknown.data1 = &out;
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // Writes only append, so the position reported is the buffer's end, whatever move was asked
    // for.
    sink->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto* buffer = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        buffer->insert(buffer->end(), bytes, bytes + size * count);
        // SDL counts written objects, not bytes: 4 objects of 8 bytes add 32 bytes and return 4.
        return count;
    };
    sink->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    // The final 1 has the library close the sink, which runs the close function above and frees
    // the stream.
    if (IMG_SavePNG_RW(surface.get(), sink, 1) != 0) {
        Log::Error("Images :: no PNG made: {}", IMG_GetError());
        return std::nullopt;
    }
    return out;
}

bool SavePng(const PixelImage& image, const std::filesystem::path& file) {
    SurfacePtr surface = SurfaceOver(image);
    if (!surface) {
        Log::Error("Images :: {} not written: the image is empty", file.string());
        return false;
    }
    // The temporary sits beside the target, "shot.png.part" for "shot.png", so the rename stays
    // within one directory.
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
        // Reuses `ec`, which is fine only because its message has been logged by now.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace eng
