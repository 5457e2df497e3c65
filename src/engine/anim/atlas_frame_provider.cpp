/*
 * Loads the atlas through Resources on each lookup and asks it for the sprite, so the provider
 * itself holds no state. An atlas that does not load gives null, the interface's answer for a
 * missing sprite.
 */
#include "engine/anim/atlas_frame_provider.hpp"

#include <memory>

#include "engine/anim/sprite_frame_provider.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/sprite_atlas.hpp"

namespace eng {
namespace {

class AtlasFrameProvider final : public SpriteFrameProvider {
public:
    std::shared_ptr<Sprite> FindSprite(std::string_view atlas, std::string_view sprite) override {
        auto sheet = Resources::Load<SpriteAtlas>(atlas);
        return sheet ? sheet->Find(sprite) : nullptr;
    }
};

}  // namespace

void InstallAtlasFrameProvider() {
    SetSpriteFrameProvider(std::make_shared<AtlasFrameProvider>());
}

}  // namespace eng
