#pragma once
// A picture being drawn: premultiplied float RGBA pixels, row 0 at the top. Shapes are blended
// over it source-over; frames are copied into a sheet and turned into 8-bit RGBA for the PNG.
#include <cstdint>
#include <vector>

#include "colour.hpp"

namespace arttool {

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Blends the colour over pixel (x, y) with the given coverage (0 to 1); outside is ignored.
    void Blend(int x, int y, const Colour& colour, float coverage);
    // The straight colour of a pixel (transparent black when fully transparent).
    Colour At(int x, int y) const;
    float AlphaAt(int x, int y) const;

    // Whether any pixel of the outermost rows or columns is not fully transparent.
    bool TouchesEdge() const;
    // Every pixel's colour multiplied towards `tint` by `amount`, alpha kept.
    void Tint(const Colour& tint, float amount);
    // The smallest rectangle holding every pixel that is not transparent once made 8-bit, as
    // {x, y, width, height}; all zero for a canvas with no such pixel.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
    };
    Box VisibleBounds() const;
    // The part of the canvas inside the box.
    Canvas Cropped(const Box& box) const;
    // Copies the canvas with its top-left corner at (x, y), replacing what was there.
    void CopyFrom(const Canvas& source, int x, int y);
    // Rows from the top, four bytes per pixel, straight alpha, rounded to nearest.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> pixels_;  // premultiplied r, g, b, a
};

}  // namespace arttool
