#include "engine/render/sprite_renderer.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/renderer.hpp"

namespace eng {

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
    const Affine m = GetTransform().LocalToWorld();
    if (!sprite_) {
        Vec2 at = m.Apply(Vec3::Zero()).XY();
        return {at, at, at, at};
    }
    Vec2 size = sprite_->WorldSize();
    float left = -sprite_->pivot.x * size.x, right = left + size.x;
    float bottom = -sprite_->pivot.y * size.y, top = bottom + size.y;
    // A flip mirrors the sprite about its pivot, the object's origin.
    if (flipX_) {
        left = -left;
        right = -right;
    }
    if (flipY_) {
        bottom = -bottom;
        top = -top;
    }
    auto world = [&](float x, float y) { return m.Apply(Vec3{x, y, 0}).XY(); };
    return {world(left, bottom), world(right, bottom), world(right, top), world(left, top)};
}

Rect SpriteRenderer::Bounds() const {
    return BoundingRect(WorldCorners());
}

void SpriteRenderer::Draw(Renderer& renderer, const CameraView& view) {
    if (!sprite_ || !sprite_->texture || color_.a <= 0) return;
    const Texture& texture = *sprite_->texture;
    if (texture.Width() <= 0 || texture.Height() <= 0) return;

    std::array<Vec2, 4> corners = WorldCorners();
    for (Vec2& p : corners)
        p = view.WorldToScreen(p);
    const Rect onScreen = BoundingRect(corners);
    if (onScreen.x + onScreen.width < 0 || onScreen.y + onScreen.height < 0 ||
        onScreen.x > view.screenSize.x || onScreen.y > view.screenSize.y)
        return;
    renderer.DrawQuad(sprite_->texture.get(), sprite_->TextureUv(), corners, color_);
}

}  // namespace eng
