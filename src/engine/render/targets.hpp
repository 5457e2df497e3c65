#pragma once
// Small interfaces that let animation and tweens drive drawable components without knowing their
// kind: world sprites and UI images take a sprite; sprites, images and texts take a colour.
// A component implements them beside eng::Component; find them with GetComponent<SpriteTarget>().
// Main thread only.
#include <memory>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace eng {

class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    virtual std::shared_ptr<Sprite> GetSprite() const = 0;
    virtual void SetSprite(std::shared_ptr<Sprite> sprite) = 0;
};

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace eng
