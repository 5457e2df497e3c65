#include "battle/content/content_art.hpp"

#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace br::content {

std::shared_ptr<eng::Sprite> Frame(std::string_view atlas, std::string_view name) {
    auto sheet = eng::Resources::Load<eng::SpriteAtlas>(atlas);
    return sheet ? sheet->Find(name) : nullptr;
}

std::shared_ptr<eng::Sprite> Centred(const std::shared_ptr<eng::Sprite>& sprite) {
    if (!sprite) return nullptr;
    auto copy = std::make_shared<eng::Sprite>(*sprite);
    copy->pivot = {0.5f, 0.5f};
    return copy;
}

std::shared_ptr<eng::Sprite> AtDensity(const std::shared_ptr<eng::Sprite>& sprite,
                                       float pixelsPerUnit) {
    if (!sprite || !(pixelsPerUnit > 0.0f) || sprite->pixelsPerUnit == pixelsPerUnit) return sprite;
    auto copy = std::make_shared<eng::Sprite>(*sprite);
    copy->pixelsPerUnit = pixelsPerUnit;
    return copy;
}

std::shared_ptr<eng::Sprite> WithHeight(const std::shared_ptr<eng::Sprite>& sprite, float height) {
    if (!sprite || !(height > 0.0f) || !(sprite->rect.height > 0.0f)) return sprite;
    auto copy = std::make_shared<eng::Sprite>(*sprite);
    copy->pixelsPerUnit = sprite->rect.height / height;
    return copy;
}

eng::SceneObject* Child(eng::SceneObject& parent, std::string name, eng::Vec3 position,
                        eng::Vec3 scale) {
    eng::SceneObject* o = parent.GetWorld().CreateObject(std::move(name), &parent);
    o->GetTransform().SetLocalPosition(position);
    o->GetTransform().SetLocalScale(scale);
    return o;
}

eng::SpriteRenderer* Draw(eng::SceneObject& object, std::shared_ptr<eng::Sprite> sprite,
                          int sortingOrder) {
    auto* renderer = object.AddComponent<eng::SpriteRenderer>(std::move(sprite));
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

}  // namespace br::content
