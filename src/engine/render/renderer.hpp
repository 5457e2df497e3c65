#pragma once
// The renderer: draws textured quads onto an SDL renderer (a window's, or a software one for
// headless runs and tests) in screen pixels, y down. Higher layers (world sprites under the
// camera, UI canvases) register passes, drawn in ascending order each frame in the world's Render
// phase. Main thread only.
#include <SDL2/SDL.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace eng {

class World;

// Pass orders used by the engine; games may add their own in between.
namespace RenderOrder {
constexpr int kWorld = 0;        // sprites under the camera
constexpr int kScreenUi = 1000;  // UI canvases, by their sort order within
constexpr int kOverlay = 2000;   // debug text, console
}  // namespace RenderOrder

class Renderer {
public:
    // Draws into the given SDL renderer (not owned), which must outlive this object.
    explicit Renderer(SDL_Renderer* device);
    // A renderer of its own onto a software surface of the given size (headless runs, tests).
    static std::unique_ptr<Renderer> CreateSoftware(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Device() const { return device_; }
    Vec2 OutputSize() const;  // pixels

    // Draws a quad. corners: bottom-left, bottom-right, top-right, top-left in screen pixels.
    // uv: the part of the texture to use, in 0..1 with y down (0,0 is the top-left texel).
    // A null texture fills the quad with the colour.
    void DrawQuad(Texture* texture, Rect uv, const std::array<Vec2, 4>& corners, Color color);
    void FillRect(Rect screenRect, Color color);
    // Clips later draws to the rectangle (screen pixels); nested clips intersect.
    void PushClipRect(Rect screenRect);
    void PopClipRect();

    // Passes run in ascending order every frame; the returned id removes the pass.
    int AddPass(int order, std::function<void(Renderer&)> draw);
    void RemovePass(int id);

    // One frame: DrawFrame, then Present.
    void RenderFrame(Color clear = Color::Black());
    // Clears and runs every pass; what is drawn shows at Present. Read a window's pixels in
    // between: after presenting, its back buffer holds nothing defined.
    void DrawFrame(Color clear = Color::Black());
    void Present();
    // The pixels drawn so far this frame (after DrawFrame), or, for a software renderer, the
    // last frame's (screenshots and tests).
    PixelImage ReadPixels() const;

private:
    struct Pass {
        int id;
        int order;
        std::function<void(Renderer&)> draw;
    };
    SDL_Renderer* device_;
    bool software_ = false;  // its quads go through DrawSoftwareQuad (software_geometry.hpp)
    SDL_Surface* ownedSurface_ = nullptr;  // set for software renderers
    bool ownsDevice_ = false;
    std::vector<Pass> passes_;
    std::vector<SDL_Rect> clips_;
    int nextPassId_ = 1;
};

}  // namespace eng
