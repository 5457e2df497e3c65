#pragma once
// Textures: decoded RGBA pixels (kept on the CPU so that loads can run on any thread and tools
// and tests can read them without a display), uploaded to the renderer's device on first draw.
// Create and read on any thread; upload and draw on the main thread.
#include <cstdint>
#include <memory>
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

class Texture {
public:
    Texture(std::string name, PixelImage pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return name_; }
    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    const PixelImage& Pixels() const { return pixels_; }

    // The device texture for this renderer, made on first use (main thread).
    SDL_Texture* DeviceTexture(SDL_Renderer* renderer);

private:
    std::string name_;
    PixelImage pixels_;
    SDL_Texture* device_ = nullptr;
    SDL_Renderer* deviceOwner_ = nullptr;
};

}  // namespace eng
