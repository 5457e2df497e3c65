#pragma once
// Short texts of stroke glyphs (digits, "Go") for the interface art: laid out side by side and
// painted with a thick outline over a soft drop shadow, so they read over any stage.
#include <string_view>

#include "canvas.hpp"
#include "shape.hpp"

namespace arttool {

// The glyphs of `text` centred on `centre`, `height` px tall, each advancing by `advance` of the
// height. Throws std::invalid_argument for a character without a glyph.
Shape Lettering(std::string_view text, Vec2 centre, float height, float stroke, float advance);

void PaintLettering(Canvas& canvas, std::string_view text, Vec2 centre, float height,
                    const Colour& fill, const Colour& outline, float outlineWidth,
                    float advance = 0.92f);

}  // namespace arttool
