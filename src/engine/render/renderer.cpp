/*
 * Draws coloured and textured quads through one of two back ends: an SDL device, or a software
 * canvas that may be copied to a window. Exactly one of `device_` and `canvas_` is meant to be
 * set, and the drawing methods branch on `canvas_`. DrawFrame clears the target, runs the
 * registered passes in order and resets the clip stack; Present then makes the result visible.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/render/software_canvas.hpp"
#include "engine/render/texture_uploads.hpp"

namespace eng {
namespace {

// About one character sheet: the loaded sheets reach the device a frame at a time.
constexpr std::size_t kUploadBytesPerFrame = 16u << 20;

// Clamps each channel, then adds 0.5 to round to nearest: 0.5 becomes 128, and 1.7 becomes 255.
SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* device) : device_(device) {}

Renderer::Renderer(std::unique_ptr<SoftwareCanvas> canvas, SDL_Window* window)
    : canvas_(std::move(canvas)), window_(window) {}

std::unique_ptr<Renderer> Renderer::CreateSoftware(int width, int height) {
    auto canvas = SoftwareCanvas::Create(width, height);
    if (!canvas) return nullptr;
    // Without a window, Present does nothing and the frame stays in the canvas for ReadPixels.
    return std::unique_ptr<Renderer>(new Renderer(std::move(canvas), nullptr));
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window) {
    // The window's surface in the windowing system's own memory: otherwise SDL may put a GL
    // texture behind it, which loads the very driver the canvas is there to do without.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) {
        Log::Error("Renderer :: the window has no surface to draw on: {}", SDL_GetError());
        return nullptr;
    }
    auto canvas = SoftwareCanvas::Create(target->w, target->h);
    if (!canvas) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(canvas), window));
}

Renderer::~Renderer() {
    // Whoever owns the device destroys it right after this object.
    if (device_) Texture::ReleaseDeviceTextures(device_);
}

Vec2 Renderer::OutputSize() const {
    if (canvas_)
        return {static_cast<float>(canvas_->Width()), static_cast<float>(canvas_->Height())};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::DrawQuad(Texture* texture, Rect uv, const std::array<Vec2, 4>& c, Color color) {
    if (canvas_) {
        if (texture)
            canvas_->DrawQuad(&texture->Pixels(), {texture->Serial(), texture->Version()}, uv, c,
                              color);
        else
            canvas_->DrawQuad(nullptr, {}, uv, c, color);
        return;
    }
    SDL_Texture* t = texture ? texture->DeviceTexture(device_) : nullptr;
    // A texture with no device copy is skipped; going on with null would draw a solid block of the
    // colour instead.
    if (texture && !t) return;
    SDL_Color col = ToSdl(color);
    float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    // bottom-left, bottom-right, top-right, top-left; v grows downwards.
    SDL_Vertex v[4] = {{{c[0].x, c[0].y}, col, {u0, v1}},
                       {{c[1].x, c[1].y}, col, {u1, v1}},
                       {{c[2].x, c[2].y}, col, {u1, v0}},
                       {{c[3].x, c[3].y}, col, {u0, v0}}};
    // Two triangles that share the diagonal from bottom-left to top-right.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(device_, t, v, 4, indices, 6);
}

void Renderer::FillRect(Rect r, Color color) {
    // With y down, the bottom corners are those at r.y + r.height; the order matches what DrawQuad
    // expects.
    DrawQuad(nullptr, {},
             {Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height},
              Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y}},
             color);
}

void Renderer::PushClipRect(Rect r) {
    // The casts drop fractions, so a clip edge at 10.9 lands on pixel 10.
    SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                  static_cast<int>(r.height)};
    if (!clips_.empty()) {
        SDL_Rect out;
        // Each entry is already cut to the ones below it, so only the top one matters: (50, 50,
        // 100, 100) inside (0, 0, 100, 100) becomes (50, 50, 50, 50). Without overlap an empty
        // rectangle is pushed, which keeps pushes and pops paired.
        if (!SDL_IntersectRect(&clips_.back(), &rect, &out)) out = {0, 0, 0, 0};
        rect = out;
    }
    clips_.push_back(rect);
    ApplyClip();
}

void Renderer::PopClipRect() {
    // A pop on an empty stack is harmless, and clipping is then switched off.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    // Null means no clipping for the device and is passed to the canvas in the same way.
    const SDL_Rect* clip = clips_.empty() ? nullptr : &clips_.back();
    if (canvas_)
        canvas_->SetClip(clip);
    else
        SDL_RenderSetClipRect(device_, clip);
}

int Renderer::AddPass(int order, std::function<void(Renderer&)> draw) {
    int id = nextPassId_++;
    passes_.push_back({id, order, std::move(draw)});
    // The stable sort keeps passes of equal order in the order they were added.
    std::stable_sort(passes_.begin(), passes_.end(),
                     [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void Renderer::RemovePass(int id) {
    // Only the function is cleared, because removal may come from a pass that is running; erasing
    // here would shift the entries under DrawFrame's loop. DrawFrame erases the emptied entries
    // afterwards, and an unknown id does nothing.
    for (auto& p : passes_)
        if (p.id == id) p.draw = nullptr;
}

void Renderer::RenderFrame(Color clear) {
    DrawFrame(clear);
    Present();
}

void Renderer::DrawFrame(Color clear) {
    if (canvas_) {
        // A resized window's surface is made again at its new size; the canvas follows it.
        if (SDL_Surface* target = window_ ? SDL_GetWindowSurface(window_) : nullptr)
            canvas_->Resize(target->w, target->h);
        canvas_->Clear(clear);
    } else {
        TextureUploads::Shared().Upload(device_, kUploadBytesPerFrame);
        SDL_Color c = ToSdl(clear);
        SDL_SetRenderDrawColor(device_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(device_);
    }
    // Indexed, because AddPass called from a pass may reallocate the vector. The function is
    // copied so that it stays alive while it runs, even if its pass removes itself.
    for (std::size_t i = 0; i < passes_.size(); ++i)
        if (auto draw = passes_[i].draw) draw(*this);
    std::erase_if(passes_, [](const Pass& p) { return !p.draw; });
    // A clip pushed but not popped by a pass ends here and cannot cut into the next frame.
    clips_.clear();
    ApplyClip();
    if (canvas_) canvas_->Flush();
}

void Renderer::Present() {
    if (!canvas_) {
        SDL_RenderPresent(device_);
        return;
    }
    if (!window_) return;
    // Fetched anew rather than kept, since a resize invalidates the window's earlier surface.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || SDL_BlitSurface(canvas_->Surface(), nullptr, target, nullptr) != 0 ||
        SDL_UpdateWindowSurface(window_) != 0) {
        // Logged once per renderer; a lasting failure would otherwise add a line every frame.
        if (!warnedPresent_)
            Log::Error("Renderer :: the frame could not be shown: {}", SDL_GetError());
        warnedPresent_ = true;
    }
}

PixelImage Renderer::ReadPixels() const {
    if (canvas_) return canvas_->ReadPixels();
    PixelImage img;
    Vec2 size = OutputSize();
    img.width = static_cast<int>(size.x);
    img.height = static_cast<int>(size.y);
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    // Rows are asked for at width * 4 bytes, matching the packed buffer sized just above.
    SDL_RenderReadPixels(device_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4);
    return img;
}

}  // namespace eng
