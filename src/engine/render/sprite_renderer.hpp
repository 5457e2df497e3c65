#pragma once
// World sprites: draws a sprite at its object's transform, tinted by a colour (alpha included),
// mirrored about its pivot by the flips, in the order of its sorting layer and order. Animators
// and tweens drive it through SpriteTarget and ColorTarget. Main thread only; drawn in the
// world's Render phase.
#include <array>
#include <memory>

#include "engine/render/targets.hpp"
#include "engine/render/world_drawable.hpp"

namespace eng {

class SpriteRenderer final : public Cloneable<SpriteRenderer, WorldDrawable>,
                             public SpriteTarget,
                             public ColorTarget {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

    std::shared_ptr<Sprite> GetSprite() const override { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) override { sprite_ = std::move(sprite); }
    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }

    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // The sprite's corners in world units: bottom-left, bottom-right, top-right, top-left of the
    // unflipped sprite. All at the object's position when there is no sprite.
    std::array<Vec2, 4> WorldCorners() const;
    // The world-axis box around the sprite's whole frame (x, y: its bottom-left corner, y up):
    // for a trimmed sprite the frame it was cut from, so that poses of one size have one box.
    Rect Bounds() const;

    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace eng
