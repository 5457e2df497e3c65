/*
 * Parses hex colour texts and blends colours channel by channel, with Shade built on Mix.
 */
#include "colour.hpp"

#include <algorithm>
#include <charconv>

namespace arttool {

std::optional<Colour> ParseHexColour(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text.front() != '#') return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    // Seven characters give three rounds and leave alpha at 1; nine give a fourth round for alpha.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // Parsing stops quietly at a bad second digit, as in "1g", so the end must be checked too.
        if (error != std::errc() || end != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

Colour Mix(const Colour& a, const Colour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Colour Shade(const Colour& colour, float amount) {
    const Colour target = amount >= 0 ? Colour{1, 1, 1, colour.a} : Colour{0, 0, 0, colour.a};
    // Mix does not limit t, so the clamp keeps larger amounts at pure white or black.
    return Mix(colour, target, std::clamp(amount < 0 ? -amount : amount, 0.0f, 1.0f));
}

}  // namespace arttool
