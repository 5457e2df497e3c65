/*
 * Loads an icon atlas through the engine's resources and picks one frame from it; a missing atlas
 * and a missing frame end in the same warning.
 */
#include "screens/icon_sprite.hpp"

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_atlas.hpp"

namespace br {

std::shared_ptr<eng::Sprite> LoadIconSprite(std::string_view atlasPath) {
    if (atlasPath.empty()) return nullptr;
    const auto atlas = eng::Resources::Load<eng::SpriteAtlas>(atlasPath);
    auto sprite = atlas ? atlas->Find("icon") : nullptr;
    if (!sprite) eng::Log::Warning("Icon :: {} has no frame \"icon\"", atlasPath);
    return sprite;
}

}  // namespace br
