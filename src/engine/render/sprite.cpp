#include "engine/render/sprite.hpp"

namespace eng {

Rect Sprite::TextureUv() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {};
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    // Sprite rectangles count from the bottom of the texture, texture coordinates from the top.
    return {rect.x / w, (h - rect.y - rect.height) / h, rect.width / w, rect.height / h};
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->name = texture ? texture->Name() : "";
    s->rect = {0, 0, texture ? static_cast<float>(texture->Width()) : 0,
               texture ? static_cast<float>(texture->Height()) : 0};
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace eng
