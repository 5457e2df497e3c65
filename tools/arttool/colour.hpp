#pragma once
// Colours of the art tool: straight (not premultiplied) RGBA with channels from 0 to 1.
#include <optional>
#include <string_view>

namespace arttool {

struct Colour {
    float r = 0, g = 0, b = 0, a = 1;

    Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Colour> ParseHexColour(std::string_view text);

// Straight mix of the four channels, t = 0 gives a, t = 1 gives b.
Colour Mix(const Colour& a, const Colour& b, float t);
// Towards white (amount > 0) or black (amount < 0), alpha kept.
Colour Shade(const Colour& colour, float amount);

}  // namespace arttool
