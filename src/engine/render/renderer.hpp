#pragma once
// The renderer: draws textured quads in screen pixels, y down, onto a window's graphics device
// (an SDL renderer) or onto the game's own software canvas (headless runs, tests, and windows on
// machines without a graphics device, where the canvas is copied onto the window each frame).
// Higher layers (world sprites under the camera, UI canvases) register passes, drawn in ascending
// order each frame in the world's Render phase. Main thread only.
#include <SDL2/SDL.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace eng {

class SoftwareCanvas;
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
    // A software canvas of the given size, drawn offscreen (headless runs, tests).
    static std::unique_ptr<Renderer> CreateSoftware(int width, int height);
    // A software canvas the window's size, copied onto the window (not owned, which must outlive
    // this object) at each Present.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The graphics device, or null for a software canvas (textures are then drawn from their
    // pixels, never uploaded).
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
    // The pixels drawn so far this frame (after DrawFrame), or, for a software canvas, the last
    // frame's (screenshots and tests).
    PixelImage ReadPixels() const;

private:
    struct Pass {
        int id;
        int order;
        std::function<void(Renderer&)> draw;
    };
    Renderer(std::unique_ptr<SoftwareCanvas> canvas, SDL_Window* window);
    void ApplyClip();

    SDL_Renderer* device_ = nullptr;
    std::unique_ptr<SoftwareCanvas> canvas_;  // instead of a device
    SDL_Window* window_ = nullptr;            // the window a canvas is shown in, if any
    bool warnedPresent_ = false;
    std::vector<Pass> passes_;
    std::vector<SDL_Rect> clips_;
    int nextPassId_ = 1;
};

}  // namespace eng
