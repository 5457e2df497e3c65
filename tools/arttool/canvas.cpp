/*
 * Stores a picture as premultiplied floats and converts at its borders: Blend takes a straight
 * colour and multiplies it by alpha, while At and ToRgba8 divide it out again. Between those
 * points pixels are copied and tinted without conversion, so repeated drawing adds no 8-bit
 * rounding. Blend and CopyFrom clip to the canvas, but At and AlphaAt trust their caller to stay
 * inside it.
 */
#include "canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace arttool {
namespace {

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// All zeros is transparent black. The cast makes the product a size_t from the first factor on, so
// a large picture does not overflow int.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

// Coverage scales the colour's own alpha, which is how soft edges come about. White at coverage
// 0.5 over opaque black gives alpha 0.5, so each channel becomes 0.5 and the pixel's alpha stays
// 0.5 + 1 * 0.5 = 1.
void Canvas::Blend(int x, int y, const Colour& colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float alpha = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    if (alpha <= 0) return;
    float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    const float keep = 1.0f - alpha;
    p[0] = colour.r * alpha + p[0] * keep;
    p[1] = colour.g * alpha + p[1] * keep;
    p[2] = colour.b * alpha + p[2] * keep;
    p[3] = alpha + p[3] * keep;
}

// The position is not checked, so x and y must lie on the canvas.
Colour Canvas::At(int x, int y) const {
    const float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would give
    // NaN.
    if (p[3] <= 0) return {0, 0, 0, 0};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

float Canvas::AlphaAt(int x, int y) const {
    return pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3];
}

bool Canvas::TouchesEdge() const {
    for (int x = 0; x < width_; ++x) {
        // The test is for alpha above 0, stricter than VisibleBounds: a trace too faint to survive
        // the 8-bit conversion still counts as touching.
        if (AlphaAt(x, 0) > 0 || AlphaAt(x, height_ - 1) > 0) return true;
    }
    for (int y = 0; y < height_; ++y) {
        if (AlphaAt(0, y) > 0 || AlphaAt(width_ - 1, y) > 0) return true;
    }
    return false;
}

void Canvas::Tint(const Colour& tint, float amount) {
    // Each channel is multiplied by a factor between 1 and the tint: a tint of 0.5 with amount 0.5
    // gives 0.75. Scaling premultiplied colour scales the straight colour equally, so there is no
    // need to divide by alpha first.
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] *= 1.0f + (tint.r - 1.0f) * amount;
        pixels_[i + 1] *= 1.0f + (tint.g - 1.0f) * amount;
        pixels_[i + 2] *= 1.0f + (tint.b - 1.0f) * amount;
    }
}

Canvas::Box Canvas::VisibleBounds() const {
    // The bounds start inside out, so the first visible pixel sets all four. If right is still -1
    // afterwards, no pixel was visible.
    int left = width_, top = height_, right = -1, bottom = -1;
    // Half of 1/255 is the alpha from which ToByte rounds up to 1, so the box holds just the
    // pixels that ToRgba8 keeps.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (AlphaAt(x, y) * 255.0f >= 0.5f) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    // Right and bottom are the last visible column and row, hence the + 1: columns 3 to 5 are 3
    // wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

Canvas Canvas::Cropped(const Box& box) const {
    Canvas part(box.width, box.height);
    // The negative offset moves the box's corner to (0, 0), and CopyFrom drops what falls outside.
    // Where the box reaches beyond this canvas, the result stays transparent.
    part.CopyFrom(*this, -box.x, -box.y);
    return part;
}

void Canvas::CopyFrom(const Canvas& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row) {
        const int targetRow = y + row;
        if (targetRow < 0 || targetRow >= height_) continue;
        for (int column = 0; column < source.width_; ++column) {
            const int targetColumn = x + column;
            if (targetColumn < 0 || targetColumn >= width_) continue;
            // The row stride is the source's width here and this canvas's width for the target, as
            // the two may differ.
            const float* from =
                &source.pixels_[(static_cast<std::size_t>(row) * source.width_ + column) * 4];
            float* to = &pixels_[(static_cast<std::size_t>(targetRow) * width_ + targetColumn) * 4];
            std::copy(from, from + 4, to);
        }
    }
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    // The bytes start at zero, so a pixel skipped below comes out as 0, 0, 0, 0.
    std::vector<std::uint8_t> bytes(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const float alpha = pixels_[i + 3];
        const std::uint8_t a = ToByte(alpha);
        // A pixel that rounds to transparent keeps no colour, so equal pictures give equal bytes.
        if (a == 0) continue;
        // The division is sound because a is at least 1 here, so alpha cannot be zero.
        bytes[i] = ToByte(pixels_[i] / alpha);
        bytes[i + 1] = ToByte(pixels_[i + 1] / alpha);
        bytes[i + 2] = ToByte(pixels_[i + 2] / alpha);
        bytes[i + 3] = a;
    }
    return bytes;
}

}  // namespace arttool
