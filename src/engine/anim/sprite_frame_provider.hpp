#pragma once
// Where animation clips find their frames: a sprite by name in a sprite atlas given by its
// resource path. The atlas module installs the real provider; tests install a fake. Until one is
// installed, clips load without frames (with a log line). Main thread only.
#include <memory>
#include <string_view>

#include "engine/render/sprite.hpp"

namespace eng {

class SpriteFrameProvider {
public:
    virtual ~SpriteFrameProvider() = default;
    // The sprite named `sprite` in the atlas at `atlas`, or null when there is none.
    virtual std::shared_ptr<Sprite> FindSprite(std::string_view atlas, std::string_view sprite) = 0;
};

// Replaces the provider controllers use from now on (null removes it).
void SetSpriteFrameProvider(std::shared_ptr<SpriteFrameProvider> provider);
SpriteFrameProvider* CurrentSpriteFrameProvider();

}  // namespace eng
