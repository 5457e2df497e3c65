/*
 * Places a sprite's rectangle in the world and hands it to the renderer as one textured quad.
 * CornersOf does the geometry for both drawing and Bounds; the two differ only in the area they
 * pass, the cut rectangle for the one and the whole frame for the other.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/renderer.hpp"

namespace eng {

namespace {

// The corners of `area` (pixels from the bottom-left of the sprite's rect) in world space.
std::array<Vec2, 4> CornersOf(const Sprite& sprite, const Rect& area, const Affine& m, bool flipX,
                              bool flipY) {
    // Moves the area's origin to the pivot and turns pixels into units. A 100 by 50 sprite with
    // pivot (0.5, 0) at 100 pixels per unit spans -0.5 to 0.5 across and 0 to 0.5 up.
    const float ppu = sprite.pixelsPerUnit;
    const Vec2 pivot{sprite.pivot.x * sprite.rect.width, sprite.pivot.y * sprite.rect.height};
    float left = (area.x - pivot.x) / ppu, right = left + area.width / ppu;
    float bottom = (area.y - pivot.y) / ppu, top = bottom + area.height / ppu;
    // A flip mirrors the sprite about its pivot, the object's origin.
    if (flipX) {
        // Left now lies right of right. The corners are still returned in the unflipped order, so
        // the same texture coordinates come out mirrored.
        left = -left;
        right = -right;
    }
    if (flipY) {
        bottom = -bottom;
        top = -top;
    }
    auto world = [&](float x, float y) { return m.Apply(Vec3{x, y, 0}).XY(); };
    return {world(left, bottom), world(right, bottom), world(right, top), world(left, top)};
}

}  // namespace

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
    const Affine m = GetTransform().LocalToWorld();
    if (!sprite_) {
        Vec2 at = m.Apply(Vec3::Zero()).XY();
        return {at, at, at, at};
    }
    return CornersOf(*sprite_, {0, 0, sprite_->rect.width, sprite_->rect.height}, m, flipX_,
                     flipY_);
}

Rect SpriteRenderer::Bounds() const {
    const Affine m = GetTransform().LocalToWorld();
    if (!sprite_) return BoundingRect(WorldCorners());
    return BoundingRect(CornersOf(*sprite_, sprite_->WholeFrame(), m, flipX_, flipY_));
}

void SpriteRenderer::Draw(Renderer& renderer, const CameraView& view) {
    if (!sprite_ || !sprite_->texture || color_.a <= 0) return;
    const Texture& texture = *sprite_->texture;
    if (texture.Width() <= 0 || texture.Height() <= 0) return;

    std::array<Vec2, 4> corners = WorldCorners();
    for (Vec2& p : corners)
        p = view.WorldToScreen(p);
    // A rotated sprite is tested by its enclosing box, so one just past a screen corner may still
    // be drawn.
    const Rect onScreen = BoundingRect(corners);
    if (onScreen.x + onScreen.width < 0 || onScreen.y + onScreen.height < 0 ||
        onScreen.x > view.screenSize.x || onScreen.y > view.screenSize.y)
        return;
    renderer.DrawQuad(sprite_->texture.get(), sprite_->TextureUv(), corners, color_);
}

}  // namespace eng
