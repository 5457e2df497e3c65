/*
 * Takes a picture from encoded bytes or plain pixels to an SDL texture, and keeps a locked set of
 * the textures now on a device. DeviceTexture decodes, creates, fills and registers; DropDevice
 * undoes that for one texture and ReleaseDeviceTextures for all of one renderer's. A version
 * number raised by each in-place edit tells DeviceTexture when the device copy is stale.
 */
#include "engine/render/texture.hpp"

#include <SDL2/SDL.h>

#include <atomic>
#include <mutex>
#include <unordered_set>

#include "engine/core/log.hpp"
#include "engine/render/image_io.hpp"

namespace eng {
namespace {

// The textures that hold a device texture. Uploads happen on the main thread, but the last
// holder of a texture may let it go on a loading thread, hence the lock.
struct DeviceTextures {
    std::mutex lock;
    std::unordered_set<Texture*> textures;
};

DeviceTextures& Uploaded() {
    static DeviceTextures uploaded;
    return uploaded;
}

std::uint64_t NextSerial() {
    // Atomic because textures are made on any thread.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

std::uint32_t PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    // Rows are packed without padding: in an image 4 wide, the pixel (1, 2) starts at byte (2 * 4
    // + 1) * 4 = 36.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

Texture::Texture(std::string name, PixelImage pixels, TexturePixels keep)
    : name_(std::move(name)), pixels_(std::move(pixels)), keep_(keep), serial_(NextSerial()) {}

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> encoded)
    : name_(std::move(name)),
      encoded_(std::move(encoded)),
      keep_(TexturePixels::FreedOnUpload),
      serial_(NextSerial()) {
    // Known before any decoding, so Width and Height can answer at once; Decode checks the picture
    // against them.
    pixels_.width = width;
    pixels_.height = height;
}

void Texture::Decode() const {
    // Threads that read the pixels together get one decode: the others wait here until it has
    // finished. A texture made from plain pixels has no encoded bytes and passes through.
    std::call_once(decoded_, [this] {
        if (encoded_.empty()) return;
        std::optional<PixelImage> decoded = DecodeImageBytes(encoded_, name_);
        // Swapping with an empty vector gives the memory back, which clear() need not do. It
        // happens after a failed decode too, as there is no second try.
        std::vector<std::uint8_t>().swap(encoded_);
        // The size was read when the texture was made; a picture that decodes otherwise now is
        // not the one that was loaded, and drawing it would cut its sprites wrong.
        if (!decoded || decoded->width != pixels_.width || decoded->height != pixels_.height) {
            if (decoded) Log::Error("Texture :: {} changed size since it was loaded", name_);
            undecodable_ = true;
            return;
        }
        pixels_.rgba = std::move(decoded->rgba);
    });
}

const PixelImage& Texture::Pixels() const {
    Decode();
    return pixels_;
}

Texture::~Texture() {
    DropDevice();
}

void Texture::DropDevice() {
    if (!device_) return;
    SDL_DestroyTexture(device_);
    device_ = nullptr;
    DeviceTextures& uploaded = Uploaded();
    const std::lock_guard guard(uploaded.lock);
    uploaded.textures.erase(this);
}

void Texture::ReleaseDeviceTextures(SDL_Renderer* renderer) {
    DeviceTextures& uploaded = Uploaded();
    const std::lock_guard guard(uploaded.lock);
    for (auto it = uploaded.textures.begin(); it != uploaded.textures.end();) {
        Texture* t = *it;
        if (t->deviceOwner_ != renderer) {
            ++it;
            continue;
        }
        // Destroyed and erased here rather than through DropDevice, which would lock the same
        // mutex again and invalidate the iterator.
        SDL_DestroyTexture(t->device_);
        t->device_ = nullptr;
        it = uploaded.textures.erase(it);
    }
}

SDL_Texture* Texture::DeviceTexture(SDL_Renderer* renderer) {
    if (device_ && deviceOwner_ == renderer) {
        if (deviceVersion_ == version_) return device_;
        // Pixels edited at an unchanged size overwrite the device texture in place; a new size or
        // another renderer falls through to a new one.
        if (deviceWidth_ == pixels_.width && deviceHeight_ == pixels_.height) {
            SDL_UpdateTexture(device_, nullptr, pixels_.rgba.data(), pixels_.width * 4);
            deviceVersion_ = version_;
            return device_;
        }
    }
    DropDevice();
    deviceOwner_ = renderer;
    // Must come before the test for empty pixels: an encoded texture has a size but no pixels
    // until now, and would be taken for one already uploaded and freed.
    Decode();
    if (undecodable_) return nullptr;  // logged when it was decoded
    if (pixels_.width <= 0 || pixels_.height <= 0) return nullptr;
    if (pixels_.rgba.empty()) {
        // Uploaded to a renderer that has gone: the pixels went with the upload.
        if (!warnedNoPixels_) Log::Error("Texture :: {} was uploaded to another renderer", name_);
        warnedNoPixels_ = true;
        return nullptr;
    }
    device_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                pixels_.width, pixels_.height);
    if (!device_) {
        Log::Error("Texture :: {} could not be uploaded: {}", name_, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(device_, nullptr, pixels_.rgba.data(), pixels_.width * 4);
    deviceWidth_ = pixels_.width;
    deviceHeight_ = pixels_.height;
    deviceVersion_ = version_;
    SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
    {
        DeviceTextures& uploaded = Uploaded();
        const std::lock_guard guard(uploaded.lock);
        uploaded.textures.insert(this);
    }
    // Reached only after a successful creation, so a failed one leaves the pixels for the next
    // call to try again. Width and height stay set.
    if (keep_ == TexturePixels::FreedOnUpload) std::vector<std::uint8_t>().swap(pixels_.rgba);
    return device_;
}

}  // namespace eng
