/*
 * Turns text into numbers and numbers into text without asking the machine's locale. Both parsers
 * trim white space, then walk through the rest and give nothing at the first character that does
 * not fit, so no half-read number gets out. The float parser copies what it accepts into a plain
 * form and leaves the value itself to from_chars. The two formatters share one template that picks
 * the notation by size.
 */
#include "foundation/number_text.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace br {
namespace {

bool IsWhite(char c) {
    // The range from '\t' to '\r' covers the control characters 9 to 13: tab, line feed, vertical
    // tab, form feed and carriage return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<int> ParseInvariantInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // The bound is one above the largest int so that the digits of "-2147483648" get through;
        // the same digits without the minus are refused after the loop. Testing at each digit also
        // keeps a long row of digits from overflowing the long long.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<float> ParseInvariantFloat(std::string_view text) {
    text = Trim(text);
    // The number is copied without its group separators and handed to from_chars, which neither
    // takes a '+' nor looks at the locale.
    std::string plain;
    plain.reserve(text.size());
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain.push_back('-');
        ++i;
    }
    // The whole part: digits, or groups of three digits after a first group of one to three,
    // joined by ",". "9,5" is no number rather than 95, which a typo would make of it.
    int mantissaDigits = 0;
    int groupDigits = 0;
    bool grouped = false;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == ',')) {
        if (text[i] == ',') {
            // Each comma closes the group before it. "1,234,567" closes groups of 1 and 3 digits
            // and passes; ",5" closes an empty group and "1234,567" a first group of four, so both
            // fail.
            if (groupDigits == 0 || (grouped ? groupDigits != 3 : groupDigits > 3))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else {
            plain.push_back(text[i]);
            ++mantissaDigits;
            ++groupDigits;
        }
        ++i;
    }
    // No comma closes the last group, so its length is tested here: "1,23" fails.
    if (grouped && groupDigits != 3) return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        plain.push_back('.');
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            plain.push_back(text[i++]);
            ++mantissaDigits;
        }
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." are numbers while
    // "." and "-" are not.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
        const size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i]))
            plain.push_back(text[i++]);
        if (i == exponentStart) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    float value = 0.0f;
    const char* end = plain.data() + plain.size();
    const auto [ptr, ec] = std::from_chars(plain.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

namespace {

template <class T>
std::string FormatShortest(T value, T fixedBelow) {
    char buffer[400];  // the longest fixed double below the bound, with room to spare
    // Without the isfinite test infinity would ask for scientific notation. There is no lower
    // bound, so 1e-10 is written out with all its zeros.
    const auto format = std::fabs(value) < fixedBelow || !std::isfinite(value)
                            ? std::chars_format::fixed
                            : std::chars_format::scientific;
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}

}  // namespace

std::string FormatInvariantFloat(float value) {
    return FormatShortest(value, 1e7f);
}

std::string FormatInvariantDouble(double value) {
    return FormatShortest(value, 1e15);
}

}  // namespace br
