#pragma once
// Stroke glyphs drawn as shapes: the digits "0" to "9" (the countdown, the week banners), "G" and
// "o", and the capitals of the judgement labels (A B C D E F L O P R T). A glyph is laid out on a
// box one unit tall centred on its origin (y from -0.5 to 0.5).
#include "shape.hpp"

namespace arttool {

// The glyph's strokes, `height` px tall and `stroke` px wide, centred on `centre`. Throws
// std::invalid_argument for a character without a glyph.
Shape Glyph(char character, Vec2 centre, float height, float stroke);

}  // namespace arttool
