/*
 * Table-driven checks of the conversions between text and numbers. The two parsers return an
 * optional that is empty for refused text, and the output of the two formatters is compared
 * character by character. Float text is also parsed back, so formatter and parser have to agree on
 * one notation. The tables share no state, so a row can be added without touching the others.
 */
#include "foundation/number_text.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace br {
namespace {

TEST(NumberText, IntegersInDecimalWithSignAndWhiteSpace) {
    // The lowest int is spelled -2147483647 - 1 because C++ has no negative literals and
    // 2147483648 does not fit an int. As text, 2147483648 must give no value rather than wrap or
    // clamp.
    const std::vector<std::pair<const char*, std::optional<int>>> cases{
        {"0", 0},
        {"42", 42},
        {"+7", 7},
        {"-15", -15},
        {" \t12\n", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseInvariantInt(text), expected) << '"' << text << '"';
    }
}

TEST(NumberText, DecimalsInTheInvariantCulture) {
    // 1e39 is well formed but lies above the largest float, about 3.4e38, so it is refused instead
    // of becoming infinity.
    const std::vector<std::pair<const char*, std::optional<float>>> cases{
        {"9.5", 9.5f},
        {" -2.9 ", -2.9f},
        {"+0.175", 0.175f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"8", 8.0f},
        {"1,234.5", 1234.5f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"12,345,678.25", 12345678.25f},
        {"-1,000", -1000.0f},
        // "," only groups thousands: it is no decimal separator.
        {"9,5", std::nullopt},
        {"12,34", std::nullopt},
        {"1234,567", std::nullopt},
        {"1,234,", std::nullopt},
        {"1,,234", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {",5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"1e39", std::nullopt},
        {"fast", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<float> parsed = ParseInvariantFloat(text);
        // An assert, not an expect: past it both optionals are filled or both empty, so the
        // dereferences below need only one check.
        ASSERT_EQ(parsed.has_value(), expected.has_value()) << '"' << text << '"';
        if (parsed) {
            EXPECT_FLOAT_EQ(*parsed, *expected) << '"' << text << '"';
        }
    }
}

TEST(NumberText, FloatsPrintTheShortestTextThatReadsBack) {
    const std::vector<std::pair<float, const char*>> cases{
        {9.5f, "9.5"},
        {0.175f, "0.175"},
        {-2.9f, "-2.9"},
        {8.0f, "8"},
        {0.0f, "0"},
        {0.00001f, "0.00001"},
        {1.6f, "1.6"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1e+07"},
        {-3.5e9f, "-3.5e+09"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatInvariantFloat(value), text);
        // Exact equality on purpose: the shortest text must still identify the same float, not a
        // neighbour.
        EXPECT_EQ(ParseInvariantFloat(FormatInvariantFloat(value)), value);
    }
}

TEST(NumberText, DoublesPrintTheShortestTextThatReadsBackInFixedNotationBelow1e15) {
    const std::vector<std::pair<double, const char*>> cases{
        {1000, "1000"},  {12.5, "12.5"},        {-3, "-3"}, {0.1, "0.1"}, {12345678, "12345678"},
        {1e15, "1e+15"}, {-2.5e20, "-2.5e+20"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatInvariantDouble(value), text);
}

}  // namespace
}  // namespace br
