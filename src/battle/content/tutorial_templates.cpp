/*
 * Paints two small pictures pixel by pixel in memory and registers a template for each. Building a
 * template makes a Painter, lays a dark shape and then a smaller bright one over it so that a rim
 * stays visible, and turns the canvas into a sprite. BuildMarker then puts the sprite on the root
 * and starts its pulse. The painting is done when a template is built, not when it is registered.
 */
#include "battle/content/tutorial_templates.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/tween/tween_manager.hpp"

namespace br::content {
namespace {

constexpr int kSize = 96;
constexpr float kPixelsPerUnit = 84.375f;  // the battle art's own scale
constexpr int kInFrontOfNotes = 300;

struct Rgba {
    std::uint8_t r, g, b, a;
};
constexpr Rgba kInk{0x21, 0x17, 0x2e, 0xff};
constexpr Rgba kWhite{0xff, 0xff, 0xff, 0xff};
constexpr Rgba kSun{0xff, 0xc8, 0x3d, 0xff};

// A square canvas of pixels with the few shapes the markers need, in pixel coordinates from the
// top left.
class Painter {
public:
    // Zero alpha everywhere, so what no shape covers stays transparent.
    Painter() {
        image_.width = kSize;
        image_.height = kSize;
        image_.rgba.assign(static_cast<std::size_t>(kSize * kSize * 4), 0);
    }
    // x1 and y1 are exclusive: 36 to 60 fills columns 36 to 59. Parts outside the canvas are
    // clipped.
    void Rect(int x0, int y0, int x1, int y1, Rgba c) {
        for (int y = std::max(0, y0); y < std::min(kSize, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(kSize, x1); ++x)
                Put(x, y, c);
    }
    // The triangle through three corners, grown outwards by `grow` pixels (for an outline).
    void Triangle(float ax, float ay, float bx, float by, float cx, float cy, float grow, Rgba c) {
        const float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        auto edge = [area](float px, float py, float x0, float y0, float x1, float y1) {
            const float length = std::hypot(x1 - x0, y1 - y0);
            // Distance in pixels from the edge's line, turned by the sign of the area so that
            // inside is positive whichever way round the corners are listed. No two corners may
            // coincide, as the edge length divides.
            const float side = ((x1 - x0) * (py - y0) - (y1 - y0) * (px - x0)) / length;
            return area > 0 ? side : -side;
        };
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                const float py = static_cast<float>(y) + 0.5f;
                // A pixel passes when its centre is inside all three edges, each moved out by
                // grow; a negative grow shrinks the shape.
                if (edge(px, py, ax, ay, bx, by) >= -grow &&
                    edge(px, py, bx, by, cx, cy) >= -grow && edge(px, py, cx, cy, ax, ay) >= -grow)
                    Put(x, y, c);
            }
    }
    // Moves the pixels out, so this has to be the last call on a painter.
    std::shared_ptr<eng::Sprite> Sprite(const char* name) {
        auto texture = std::make_shared<eng::Texture>(name, std::move(image_));
        return eng::Sprite::Whole(std::move(texture), kPixelsPerUnit);
    }

private:
    // Does no bounds check: both callers keep x and y within 0 to 95. It overwrites without
    // blending, so later shapes cover earlier ones.
    void Put(int x, int y, Rgba c) {
        auto* p = &image_.rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    eng::PixelImage image_;
};

// A thick arrow pointing down at the note under it.
std::shared_ptr<eng::Sprite> HandSprite() {
    Painter p;
    p.Rect(30, 2, 66, 50, kInk);
    // Grown by 5 here and by -1 for the white one, which leaves a rim 6 pixels wide, as on the
    // shaft (30 to 36).
    p.Triangle(6, 42, 90, 42, 48, 94, 5, kInk);
    p.Rect(36, 8, 60, 50, kWhite);
    p.Triangle(6, 42, 90, 42, 48, 94, -1, kWhite);
    return p.Sprite("tutorial-hand");
}

// A warning triangle with an exclamation mark.
std::shared_ptr<eng::Sprite> WarningSprite() {
    Painter p;
    p.Triangle(48, 6, 92, 88, 4, 88, 4, kInk);
    p.Triangle(48, 6, 92, 88, 4, 88, -2, kSun);
    p.Rect(43, 32, 53, 64, kInk);
    p.Rect(43, 70, 53, 80, kInk);
    return p.Sprite("tutorial-warning");
}

void BuildMarker(eng::SceneObject& root, std::shared_ptr<eng::Sprite> sprite) {
    root.AddComponent<eng::SpriteRenderer>(std::move(sprite))->SetSortingOrder(kInFrontOfNotes);
    eng::Tweens()
        .Scale(root.GetTransform(), 1.15f, 0.35f)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace

void RegisterTutorialTemplates() {
    eng::TemplateLibrary::Register(
        {"tutorial-hand", [](eng::SceneObject& root) { BuildMarker(root, HandSprite()); }});
    eng::TemplateLibrary::Register(
        {"tutorial-warning", [](eng::SceneObject& root) { BuildMarker(root, WarningSprite()); }});
}

}  // namespace br::content
