#pragma once
// Painting shapes onto a canvas. Edges are smoothed over one pixel from the shape's distance
// field. The cartoon look is an outline of a set width around the fill and, optionally, a
// darker crescent on the side away from the light (top left).
#include "canvas.hpp"
#include "shape.hpp"

namespace arttool {

struct Look {
    Colour fill;
    Colour outline{0, 0, 0, 0};
    float outlineWidth = 0;
    Colour shade{0, 0, 0, 0};
    float shadeOffset = 0;  // how far the lit part is moved towards the light; 0: no shade
};

void Fill(Canvas& canvas, const Shape& shape, const Colour& colour);
void Paint(Canvas& canvas, const Shape& shape, const Look& look);
// A fill that runs from `top` at height topY to `bottom` at height bottomY.
void FillVertical(Canvas& canvas, const Shape& shape, const Colour& top, const Colour& bottom,
                  float topY, float bottomY);

}  // namespace arttool
