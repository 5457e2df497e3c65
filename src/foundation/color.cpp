/*
 * Turns a "#" hex text into a colour with four components from 0 to 1, and gives no colour at all
 * when the length or a digit is wrong.
 */
#include "foundation/color.hpp"

#include <array>

namespace br {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;

    // One digit per component is that digit repeated ("#f80" is "#ff8800").
    const size_t width = (n == 3 || n == 4) ? 1 : 2;
    // Alpha starts at 1, so texts of three or six digits come out opaque.
    std::array<float, 4> components{0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i * width < n; ++i) {
        int value = 0;
        for (size_t k = 0; k < 2; ++k) {
            const int d = HexDigit(digits[i * width + (width == 1 ? 0 : k)]);
            if (d < 0) return std::nullopt;
            value = value * 16 + d;
        }
        // For "80" the value is 8 * 16 + 0 = 128, which becomes about 0.502.
        components[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{components[0], components[1], components[2], components[3]};
}

}  // namespace br
