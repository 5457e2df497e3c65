#pragma once
// Textures: decoded RGBA pixels, made on the CPU so that loads can run on any thread and tools and
// tests can read them without a display, uploaded to the renderer's device on first draw. Once
// uploaded the CPU copy is freed (a texture lives on the device from then on; its size stays
// readable), so a texture drawn in a window is held once, not twice; a texture whose pixels change
// while it is shown (a video) keeps them. A texture made from an encoded picture decodes it on
// first use (its upload or a read of its pixels), so a run that never draws it never holds its
// pixels. Create and read on any thread; upload and draw on the main thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

// Straight (not premultiplied) RGBA8 pixels, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint32_t At(int x, int y) const;  // 0xRRGGBBAA
};

// Whether the CPU pixels outlive the upload.
enum class TexturePixels { FreedOnUpload, Kept };

class Texture {
public:
    Texture(std::string name, PixelImage pixels, TexturePixels keep = TexturePixels::FreedOnUpload);
    // A texture of the size given whose pixels are decoded from the PNG or JPEG bytes on first
    // use, then freed on upload like any other's.
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> encoded);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return name_; }
    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    // The CPU pixels; empty once the texture has been uploaded, unless they are kept.
    const PixelImage& Pixels() const;
    // Whether decoded pixels are held on the CPU now.
    bool HoldsPixels() const { return !pixels_.rgba.empty(); }
    // The pixels to change in place (a video frame), on a texture that keeps them; the device
    // copy is updated on its next use. Main thread only.
    PixelImage& EditPixels() {
        ++version_;
        return pixels_;
    }
    // Keeps the CPU pixels from now on, for a texture found to change after all (a text).
    void KeepPixels() { keep_ = TexturePixels::Kept; }
    // How many times the pixels were changed in place.
    unsigned Version() const { return version_; }
    // A number no other texture of this run has, so that a texture is told from one made later
    // at the same address.
    std::uint64_t Serial() const { return serial_; }

    // The device texture for this renderer, made on first use (main thread).
    SDL_Texture* DeviceTexture(SDL_Renderer* renderer);
    bool OnDevice() const { return device_ != nullptr; }
    // The bytes an upload copies to the device.
    std::size_t UploadBytes() const { return pixels_.rgba.size(); }

    // Destroys every device texture made for the renderer, which is about to go: textures are
    // held by sprites and resources that can outlive it, and a device texture must not.
    static void ReleaseDeviceTextures(SDL_Renderer* renderer);

private:
    void DropDevice();
    void Decode() const;

    std::string name_;
    // Mutable: a texture made from an encoded picture fills them in on its first read.
    mutable PixelImage pixels_;
    mutable std::vector<std::uint8_t> encoded_;
    mutable std::once_flag decoded_;
    mutable bool undecodable_ = false;
    SDL_Texture* device_ = nullptr;
    SDL_Renderer* deviceOwner_ = nullptr;
    TexturePixels keep_;
    bool warnedNoPixels_ = false;
    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
    unsigned version_ = 0;
    std::uint64_t serial_;
    unsigned deviceVersion_ = 0;
};

}  // namespace eng
