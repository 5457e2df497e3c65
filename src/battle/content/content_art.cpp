/*
 * Helpers that fetch atlas frames, adapt them and put them on scene objects. Sprites are shared,
 * so the adapting functions change a copy and leave the original as it was for its other users.
 * DrawTiled builds on Child and Draw to show one large sprite as a grid of smaller ones.
 */
#include "battle/content/content_art.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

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
    // When there is nothing to change, the same shared sprite comes back rather than a copy, so
    // callers should not modify the result.
    if (!sprite || !(pixelsPerUnit > 0.0f) || sprite->pixelsPerUnit == pixelsPerUnit) return sprite;
    auto copy = std::make_shared<eng::Sprite>(*sprite);
    copy->pixelsPerUnit = pixelsPerUnit;
    return copy;
}

std::shared_ptr<eng::Sprite> WithHeight(const std::shared_ptr<eng::Sprite>& sprite, float height) {
    if (!sprite || !(height > 0.0f) || !(sprite->rect.height > 0.0f)) return sprite;
    auto copy = std::make_shared<eng::Sprite>(*sprite);
    // More pixels per unit make a sprite smaller: 300 pixels at a wanted height of 2 give 150 per
    // unit. The width scales along with it.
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

std::vector<eng::SpriteRenderer*> DrawTiled(eng::SceneObject& object,
                                            const std::shared_ptr<eng::Sprite>& sprite,
                                            int sortingOrder) {
    // A missing or empty sprite would give no tiles, so a single renderer goes on the object
    // itself; the list returned is never empty.
    if (!sprite || !(sprite->rect.width > 0.0f) || !(sprite->rect.height > 0.0f))
        return {Draw(object, sprite, sortingOrder)};
    const eng::Rect whole = sprite->rect;
    // The pivot in pixels of the whole sprite, the common point from which each tile's own pivot
    // is worked out.
    const eng::Vec2 pivot{sprite->pivot.x * whole.width, sprite->pivot.y * whole.height};
    const int columns = static_cast<int>(std::ceil(whole.width / kMaxTile));
    const int rows = static_cast<int>(std::ceil(whole.height / kMaxTile));
    std::vector<eng::SpriteRenderer*> tiles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto tile = std::make_shared<eng::Sprite>(*sprite);
            const float x = static_cast<float>(column) * kMaxTile;
            const float y = static_cast<float>(row) * kMaxTile;
            // The last column and row take what remains. Rounding the counts up leaves that
            // remainder above zero, so the pivot division below is sound.
            tile->rect = {whole.x + x, whole.y + y, std::min(kMaxTile, whole.width - x),
                          std::min(kMaxTile, whole.height - y)};
            // Expresses the same pixel as a fraction of this tile, so tiles at one position join
            // into the whole picture. Values outside 0 to 1 are normal: were kMaxTile 1000, a
            // sprite 2500 wide with its pivot at 1250 would get 1.25, 0.25 and -1.5 across its
            // three columns.
            tile->pivot = {(pivot.x - x) / tile->rect.width, (pivot.y - y) / tile->rect.height};
            eng::SceneObject* child =
                Child(object, fmt::format("{}_{}_{}", object.Name(), column, row));
            tiles.push_back(Draw(*child, std::move(tile), sortingOrder));
        }
    }
    return tiles;
}

}  // namespace br::content
