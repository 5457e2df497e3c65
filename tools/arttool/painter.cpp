/*
 * Paints shapes by asking for the signed distance at each pixel centre, negative inside, and
 * turning it into an opacity for Blend. The three painters share one pixel loop and differ only in
 * what they blend.
 */
#include "painter.hpp"

#include <algorithm>
#include <cmath>

namespace arttool {
namespace {

// Distances of -0.5, 0 and 0.5 give 1, 0.5 and 0.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Calls paint(x, y, centre) for every pixel of the canvas that the extent (grown) touches.
template <class PaintPixel>
void ForEachPixel(const Canvas& canvas, const Bounds& extent, PaintPixel paint) {
    // One extra pixel leaves room for the soft edge. Clamping to the canvas lets shapes run past
    // it, and one wholly outside gives an empty loop.
    const int left = std::max(0, static_cast<int>(std::floor(extent.left)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(extent.top)) - 1);
    const int right = std::min(canvas.Width() - 1, static_cast<int>(std::ceil(extent.right)) + 1);
    const int bottom =
        std::min(canvas.Height() - 1, static_cast<int>(std::ceil(extent.bottom)) + 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            paint(x, y, Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    }
}

}  // namespace

void Fill(Canvas& canvas, const Shape& shape, const Colour& colour) {
    ForEachPixel(canvas, shape.Extent(), [&](int x, int y, Vec2 p) {
        canvas.Blend(x, y, colour, Coverage(shape.Distance(p)));
    });
}

void Paint(Canvas& canvas, const Shape& shape, const Look& look) {
    const Vec2 towardsLight{-look.shadeOffset, -look.shadeOffset};
    // Without growing the extent, the outline would be cut off.
    ForEachPixel(canvas, shape.Extent().Grown(look.outlineWidth), [&](int x, int y, Vec2 p) {
        const float distance = shape.Distance(p);
        // Subtracting the width moves the edge outwards. The outline also goes under the fill, so
        // the fill's soft edge blends into it.
        if (look.outlineWidth > 0)
            canvas.Blend(x, y, look.outline, Coverage(distance - look.outlineWidth));
        const float inside = Coverage(distance);
        if (inside <= 0) return;
        canvas.Blend(x, y, look.fill, inside);
        if (look.shadeOffset > 0) {
            // Tests the shape moved towards the light: with an offset of 4 the pixel looks 4 px
            // right and down, and is shaded if that point lies outside. The minimum keeps the
            // shade within the soft edge.
            const float lit = Coverage(shape.Distance(p - towardsLight));
            canvas.Blend(x, y, look.shade, std::min(inside, 1.0f - lit));
        }
    });
}

void FillVertical(Canvas& canvas, const Shape& shape, const Colour& top, const Colour& bottom,
                  float topY, float bottomY) {
    const float span = bottomY - topY;
    ForEachPixel(canvas, shape.Extent(), [&](int x, int y, Vec2 p) {
        // Rows beyond the two heights keep the end colours; equal heights give `top` throughout.
        const float t = span != 0 ? std::clamp((p.y - topY) / span, 0.0f, 1.0f) : 0.0f;
        canvas.Blend(x, y, Mix(top, bottom, t), Coverage(shape.Distance(p)));
    });
}

}  // namespace arttool
