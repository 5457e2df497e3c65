#pragma once
// Stroke glyphs for the battle countdown, drawn as shapes: "3", "2", "1", "G" and "o". A glyph
// is laid out on a box one unit tall centred on its origin (y from -0.5 to 0.5).
#include "shape.hpp"

namespace arttool {

// The glyph's strokes, `height` px tall and `stroke` px wide, centred on `centre`. Throws
// std::invalid_argument for a character without a glyph.
Shape Glyph(char character, Vec2 centre, float height, float stroke);

}  // namespace arttool
