#include "engine/render/sprite.hpp"

namespace eng {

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
