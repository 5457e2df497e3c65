/*
 * Runs the colour parser over a table of texts, where std::nullopt marks a text it must refuse.
 */
#include "foundation/color.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace br {
namespace {

TEST(Color, HtmlColourText) {
    // Short forms double each digit: f80 reads as ff 88 00, which is 255, 136, 0. Counts of five
    // or seven digits are refused, as is a leading space.
    const std::vector<std::pair<const char*, std::optional<Color>>> cases{
        {"#A0DDFF", ColorFromBytes(160, 221, 255)},
        {"#a0ddff", ColorFromBytes(160, 221, 255)},
        {"#00000080", ColorFromBytes(0, 0, 0, 128)},
        {"#f80", ColorFromBytes(255, 136, 0)},
        {"#f808", ColorFromBytes(255, 136, 0, 136)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"A0DDFF", std::nullopt},
        {"#A0DDF", std::nullopt},
        {"#A0DDFFF", std::nullopt},
        {"#GGGGGG", std::nullopt},
        {" #A0DDFF", std::nullopt},
        {"blue", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseHtmlColor(text), expected) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace br
