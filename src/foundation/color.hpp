#pragma once
// Colours and three-float vectors of the tuning table, and the HTML colour text that remote
// tuning values are written in.
#include <optional>
#include <string_view>

#include "engine/core/math.hpp"

namespace br {

// The engine's colour and vector types: the tuning table's colours feed drawing directly.
using Color = eng::Color;
using Vector3 = eng::Vec3;

// Component-wise sum and difference of a colour's red, green and blue with a vector; alpha is kept
// and nothing is clamped.
constexpr Color operator+(const Color& c, const Vector3& v) {
    return {c.r + v.x, c.g + v.y, c.b + v.z, c.a};
}
constexpr Color operator-(const Color& c, const Vector3& v) {
    return {c.r - v.x, c.g - v.y, c.b - v.z, c.a};
}

// A colour from 0-255 components, as the tuning table writes its defaults.
constexpr Color ColorFromBytes(float r, float g, float b, float a = 255.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" in hexadecimal digits of either case; alpha is 1 when
// it is not written. Anything else (colour names included) is not a colour.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace br
