#pragma once
// A headless world drawn by the software renderer through a main camera, for pixel checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_view.hpp"

namespace eng::test {

// An image of w x h texels filled by fill(x, y) -> 0xRRGGBBAA, rows from the top.
template <class F>
PixelImage MakeImage(int w, int h, F fill) {
    PixelImage img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t c = fill(x, y);
            std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c >> 24;
            p[1] = (c >> 16) & 0xff;
            p[2] = (c >> 8) & 0xff;
            p[3] = c & 0xff;
        }
    return img;
}

inline std::shared_ptr<Texture> SolidTexture(std::uint32_t rgba, int w = 4, int h = 4) {
    return std::make_shared<Texture>("solid", MakeImage(w, h, [=](int, int) { return rgba; }));
}

// A renderer onto a graphics device, for the upload path: SDL's own software renderer on an
// offscreen surface stands in for a window's device.
class DeviceRenderer {
public:
    DeviceRenderer(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          device_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
        if (device_) renderer_ = std::make_unique<Renderer>(device_);
    }
    ~DeviceRenderer() {
        renderer_.reset();
        if (device_) SDL_DestroyRenderer(device_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    DeviceRenderer(const DeviceRenderer&) = delete;
    DeviceRenderer& operator=(const DeviceRenderer&) = delete;

    explicit operator bool() const { return renderer_ != nullptr; }
    Renderer* operator->() const { return renderer_.get(); }
    Renderer& operator*() const { return *renderer_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* device_;
    std::unique_ptr<Renderer> renderer_;
};

constexpr std::uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff,
                        kWhite = 0xffffffff, kBlack = 0x000000ff;

// 200 x 400 pixels; the camera at the origin with size 2 shows 2 x 4 units at 100 pixels each.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 200, kHeight = 400;

    RenderFixture() {
        view = std::make_unique<WorldView>(world, *renderer);
        SceneObject* o = world.CreateObject("Main Camera");
        o->SetTag(Camera::kMainCameraTag);
        camera = o->AddComponent<Camera>();
        camera->orthographicSize = 2;
    }

    SpriteRenderer* AddSprite(const char* name, std::shared_ptr<Sprite> sprite,
                              Vec3 position = {}) {
        SceneObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(position);
        return o->AddComponent<SpriteRenderer>(std::move(sprite));
    }

    PixelImage Frame() {
        world.Step(1.0 / 60);
        renderer->RenderFrame();
        return renderer->ReadPixels();
    }

    World world;
    std::unique_ptr<Renderer> renderer = Renderer::CreateSoftware(kWidth, kHeight);
    std::unique_ptr<WorldView> view;
    Camera* camera = nullptr;
};

}  // namespace eng::test
