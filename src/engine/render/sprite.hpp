#pragma once
// Sprites: a rectangle of a texture with a pivot, drawn at pixelsPerUnit texture pixels per world
// unit. The rectangle is in texture pixels measured from the bottom-left corner of the texture (as
// atlas converters produce them); the pivot is a fraction of the rectangle (0.5, 0 is the bottom
// centre). Plain data shared by reference; any thread.
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace eng {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;               // pixels, from the bottom-left of the texture
    Vec2 pivot{0.5f, 0.5f};  // fraction of rect
    float pixelsPerUnit = 100;
    // For a sprite trimmed out of a larger frame (sprite_atlas.hpp): that whole frame, in pixels
    // from the bottom-left of rect. Width 0 when the sprite is its whole frame.
    Rect frame;

    // Size in world units.
    Vec2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // The whole frame in pixels from the bottom-left of rect: `frame`, or rect itself.
    Rect WholeFrame() const {
        return frame.width > 0 ? frame : Rect{0, 0, rect.width, rect.height};
    }

    // The rectangle as texture coordinates for Renderer::DrawQuad (0..1, y down); empty without
    // a texture.
    Rect TextureUv() const;

    // A sprite covering a whole texture, pivot at its centre.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture,
                                         float pixelsPerUnit = 100);
};

}  // namespace eng
