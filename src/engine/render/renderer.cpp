#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/render/software_geometry.hpp"
#include "engine/render/texture_uploads.hpp"

namespace eng {
namespace {

// About one character sheet: the loaded sheets reach the device a frame at a time.
constexpr std::size_t kUploadBytesPerFrame = 16u << 20;

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* device) : device_(device) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(device_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::unique_ptr<Renderer> Renderer::CreateSoftware(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Renderer :: no offscreen surface: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* device = SDL_CreateSoftwareRenderer(surface);
    if (!device) {
        Log::Error("Renderer :: no software renderer: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
    auto r = std::make_unique<Renderer>(device);
    r->ownedSurface_ = surface;
    r->ownsDevice_ = true;
    return r;
}

Renderer::~Renderer() {
    // Whoever owns the device destroys it right after this object.
    Texture::ReleaseDeviceTextures(device_);
    if (ownsDevice_) SDL_DestroyRenderer(device_);
    if (ownedSurface_) SDL_FreeSurface(ownedSurface_);
}

Vec2 Renderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::DrawQuad(Texture* texture, Rect uv, const std::array<Vec2, 4>& c, Color color) {
    SDL_Texture* t = texture ? texture->DeviceTexture(device_) : nullptr;
    if (texture && !t) return;
    SDL_Color col = ToSdl(color);
    float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    // bottom-left, bottom-right, top-right, top-left; v grows downwards.
    SDL_Vertex v[4] = {{{c[0].x, c[0].y}, col, {u0, v1}},
                       {{c[1].x, c[1].y}, col, {u1, v1}},
                       {{c[2].x, c[2].y}, col, {u1, v0}},
                       {{c[3].x, c[3].y}, col, {u0, v0}}};
    if (software_) {
        DrawSoftwareQuad(device_, t, texture ? std::max(texture->Width(), texture->Height()) : 0,
                         v);
        return;
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(device_, t, v, 4, indices, 6);
}

void Renderer::FillRect(Rect r, Color color) {
    DrawQuad(nullptr, {},
             {Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height},
              Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y}},
             color);
}

void Renderer::PushClipRect(Rect r) {
    SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                  static_cast<int>(r.height)};
    if (!clips_.empty()) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&clips_.back(), &rect, &out)) out = {0, 0, 0, 0};
        rect = out;
    }
    clips_.push_back(rect);
    SDL_RenderSetClipRect(device_, &rect);
}

void Renderer::PopClipRect() {
    if (!clips_.empty()) clips_.pop_back();
    SDL_RenderSetClipRect(device_, clips_.empty() ? nullptr : &clips_.back());
}

int Renderer::AddPass(int order, std::function<void(Renderer&)> draw) {
    int id = nextPassId_++;
    passes_.push_back({id, order, std::move(draw)});
    std::stable_sort(passes_.begin(), passes_.end(),
                     [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void Renderer::RemovePass(int id) {
    for (auto& p : passes_)
        if (p.id == id) p.draw = nullptr;
}

void Renderer::RenderFrame(Color clear) {
    DrawFrame(clear);
    Present();
}

void Renderer::DrawFrame(Color clear) {
    TextureUploads::Shared().Upload(device_, kUploadBytesPerFrame);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(device_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(device_);
    for (std::size_t i = 0; i < passes_.size(); ++i)
        if (auto draw = passes_[i].draw) draw(*this);
    std::erase_if(passes_, [](const Pass& p) { return !p.draw; });
    clips_.clear();
    SDL_RenderSetClipRect(device_, nullptr);
}

void Renderer::Present() {
    SDL_RenderPresent(device_);
}

PixelImage Renderer::ReadPixels() const {
    PixelImage img;
    Vec2 size = OutputSize();
    img.width = static_cast<int>(size.x);
    img.height = static_cast<int>(size.y);
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    if (ownedSurface_) {
        // A software renderer draws straight into its surface; present does not clear it.
        SDL_LockSurface(ownedSurface_);
        for (int y = 0; y < img.height; ++y)
            std::memcpy(&img.rgba[static_cast<std::size_t>(y) * img.width * 4],
                        static_cast<Uint8*>(ownedSurface_->pixels) + y * ownedSurface_->pitch,
                        img.width * 4);
        SDL_UnlockSurface(ownedSurface_);
    } else {
        SDL_RenderReadPixels(device_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                             img.width * 4);
    }
    return img;
}

}  // namespace eng
