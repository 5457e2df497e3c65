/*
 * Turns an image's settings into one textured quad. Draw takes the rectangle from the
 * RectTransform, narrows it to the sprite's aspect ratio if asked, cuts rectangle and texture
 * coordinates by the same fraction for a filled image, and hands both to the renderer. Without a
 * sprite texture it passes a null texture, so only the colour shows.
 */
#include "engine/ui/image.hpp"

#include <algorithm>

#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::ui {
namespace {

// The sprite's part of its texture in the renderer's terms (0..1, y down).
Rect SpriteUv(const Sprite& s) {
    float w = static_cast<float>(s.texture->Width());
    float h = static_cast<float>(s.texture->Height());
    if (w <= 0 || h <= 0) return {0, 0, 1, 1};
    // Sprite rectangles count y from the bottom, so it is flipped: y 10 and height 20 in a texture
    // 100 high start at (100 - 10 - 20) / 100 = 0.7.
    return {s.rect.x / w, (h - s.rect.y - s.rect.height) / h, s.rect.width / w, s.rect.height / h};
}

// The largest rectangle of the given width-to-height ratio that fits in r, centred: 200 x 100 with
// aspect 1 becomes 100 x 100, moved right by 50.
Rect FitAspect(Rect r, float aspect) {
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(const DrawContext& context) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Color color = DrawColor(context);
    if (color.a <= 0) return;
    const bool textured = sprite_ && sprite_->texture;
    Rect r = rt->GetRect();
    if (textured && preserveAspect_ == PreserveAspect::Yes && sprite_->rect.height > 0)
        r = FitAspect(r, sprite_->rect.width / sprite_->rect.height);
    Rect uv = textured ? SpriteUv(*sprite_) : Rect{0, 0, 1, 1};

    if (type_ == ImageType::Filled) {
        const float f = fillAmount_;
        if (f <= 0) return;
        const bool fromEnd = fillOrigin_ == FillOrigin::RightOrTop;
        if (fillMethod_ == FillMethod::Horizontal) {
            if (fromEnd) {
                // With f = 0.25 the right quarter stays; moving uv equally crops the sprite
                // instead of squeezing it.
                r.x += r.width * (1 - f);
                uv.x += uv.width * (1 - f);
            }
            r.width *= f;
            uv.width *= f;
        } else {
            // Canvas space is y up, texture space y down: the bottom of the rectangle shows the
            // bottom rows of the sprite.
            if (fromEnd)
                r.y += r.height * (1 - f);
            else
                uv.y += uv.height * (1 - f);
            r.height *= f;
            uv.height *= f;
        }
    }
    context.renderer.DrawQuad(textured ? sprite_->texture.get() : nullptr, uv,
                              ScreenQuad(r, context), color);
}

}  // namespace eng::ui
