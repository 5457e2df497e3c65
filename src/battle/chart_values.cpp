/*
 * Turns single JSON values of a chart into ints, floats, flags and text, pairing each result with
 * a ValueIssue that tells why a value could not be read. JSON integers are converted directly,
 * while fractions and numbers held in strings become a double first and then pass through
 * IntFromDouble or FloatFromDouble. A failed read returns zero, false or no text beside its issue,
 * so the value can be used even when the issue is ignored. DescribeWrongKind and DescribeIssue
 * word the problem for a report.
 */
#include "battle/chart_values.hpp"

#include "foundation/json_depth.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace br {
namespace {

using json = ChartJson;

// Deeper tags are not printed: writing JSON text recurses once per level.
constexpr int kMaxTagDepth = 64;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

ValueRead<int> IntFromDouble(double number) {
    // Must come first: NaN compares false with both limits below, so it would slip past them into
    // a cast that is undefined.
    if (!std::isfinite(number)) return {0, ValueIssue::NotFinite};
    // Truncating before the range check lets 2147483647.9 through as 2147483647, and turns -3.9
    // into -3.
    const double truncated = std::trunc(number);
    if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max())
        return {0, ValueIssue::DoesNotFit};
    return {static_cast<int>(truncated), ValueIssue::None};
}

ValueRead<float> FloatFromDouble(double number) {
    if (!std::isfinite(number)) return {0.0f, ValueIssue::NotFinite};
    // Compared as doubles, because converting a number beyond the float range is undefined
    // behaviour. Numbers too small for a float are not refused; they round to 0 or to a tiny
    // value.
    if (std::fabs(number) > std::numeric_limits<float>::max())
        return {0.0f, ValueIssue::DoesNotFit};
    return {static_cast<float>(number), ValueIssue::None};
}

// The number a value holds, when it is a number or a string holding one.
template <class T>
ValueRead<T> ReadNumber(const json* value, ValueRead<T> (*fromDouble)(double)) {
    // Missing and null are not problems: the result is 0 with ValueIssue::None.
    if (value == nullptr || value->is_null()) return {};
    switch (value->type()) {
        case json::value_t::number_integer: {
            const auto number = value->get<std::int64_t>();
            if constexpr (std::is_same_v<T, int>) {
                if (number < std::numeric_limits<int>::min() ||
                    number > std::numeric_limits<int>::max())
                    return {0, ValueIssue::DoesNotFit};
                return {static_cast<int>(number), ValueIssue::None};
            } else {
                return {static_cast<T>(number), ValueIssue::None};
            }
        }
        // The JSON parser stores whole numbers without a minus sign as unsigned, so ordinary
        // positive values arrive here and negative ones in the case above.
        case json::value_t::number_unsigned: {
            const auto number = value->get<std::uint64_t>();
            if constexpr (std::is_same_v<T, int>) {
                // The limit is cast up to 64 bits rather than the number down to int, so a huge
                // value cannot wrap into range.
                if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                    return {0, ValueIssue::DoesNotFit};
                return {static_cast<int>(number), ValueIssue::None};
            } else {
                return {static_cast<T>(number), ValueIssue::None};
            }
        }
        case json::value_t::number_float:
            return fromDouble(value->get<double>());
        case json::value_t::string: {
            const auto number = ParseInvariantNumber(value->get_ref<const std::string&>());
            // T{} keeps the value at zero, so text such as "abc" gives 0 together with NotANumber.
            if (!number) return {T{}, ValueIssue::NotANumber};
            return fromDouble(*number);
        }
        default:
            return {T{}, ValueIssue::WrongKind};
    }
}

// Folds only the ASCII letters of `text`, so `word` has to be given in lower case. Differing
// lengths compare unequal.
bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

// The value as a problem report quotes it, shortened when long.
std::string Shown(const json& value) {
    constexpr std::size_t kLongest = 40;
    // The replace handler substitutes invalid UTF-8, where the default one would throw while a
    // problem is being reported. A string keeps its quotes here, and they count toward the 40
    // bytes.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

}  // namespace

std::optional<double> ParseInvariantNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        // from_chars does not accept a leading plus, so it is dropped here. The check after it
        // refuses "+-5", which would otherwise read as -5.
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    // Drop the thousands separators of the whole part; each must stand between two digits.
    std::string plain;
    plain.reserve(text.size());
    bool inWholePart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
        if (c == ',') {
            // Group sizes are not checked: "1,234" becomes 1234 and "1,2" becomes 12. A comma at
            // either end, next to another comma, or after the point or exponent makes the whole
            // text unreadable.
            const bool between = inWholePart && i > 0 && IsDigit(text[i - 1]) &&
                                 i + 1 < text.size() && IsDigit(text[i + 1]);
            if (!between) return std::nullopt;
            continue;
        }
        plain.push_back(c);
    }
    if (plain.empty()) return std::nullopt;
    double number = 0.0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, number);
    // The whole text must be used up, so "12abc" is refused rather than read as 12.
    if (stop != end) return std::nullopt;
    // from_chars leaves `number` untouched when the result is out of range, so strtod supplies it:
    // "1e999" becomes infinity, which the callers report as NotFinite, and "1e-999" becomes 0.
    if (error == std::errc::result_out_of_range) return std::strtod(plain.c_str(), nullptr);
    if (error != std::errc{}) return std::nullopt;
    return number;
}

ValueRead<int> ReadInt(const json* value) {
    return ReadNumber<int>(value, IntFromDouble);
}

ValueRead<float> ReadFloat(const json* value) {
    return ReadNumber<float>(value, FloatFromDouble);
}

ValueRead<bool> ReadBool(const json* value) {
    if (value == nullptr || value->is_null()) return {};
    switch (value->type()) {
        case json::value_t::boolean:
            return {value->get<bool>(), ValueIssue::None};
        case json::value_t::string: {
            const auto& text = value->get_ref<const std::string&>();
            // The text is not trimmed, so "false" with a space around it counts as any other
            // non-empty text and reads as true.
            if (EqualsIgnoreCase(text, "false")) return {false, ValueIssue::None};
            return {!text.empty(), ValueIssue::None};
        }
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return {true, ValueIssue::None};
        default:
            return {false, ValueIssue::WrongKind};
    }
}

ValueRead<std::optional<std::string>> ReadText(const json* value) {
    if (value == nullptr || value->is_null()) return {};
    if (value->is_string()) return {value->get<std::string>(), ValueIssue::None};
    // Arrays and objects are turned away before the dump below, which therefore never recurses
    // into nested values.
    if (value->is_structured()) return {std::nullopt, ValueIssue::WrongKind};
    return {value->dump(), ValueIssue::None};
}

ValueRead<std::string> ReadTagText(const json* value) {
    if (value == nullptr || value->is_null()) return {};
    // The depth is checked before dump, whose recursion grows with the nesting. A depth of exactly
    // 64 is still printed; 65 gives TooDeep and an empty text.
    if (value->is_structured() && JsonDepth(*value, kMaxTagDepth) > kMaxTagDepth)
        return {"", ValueIssue::TooDeep};
    return {value->dump(-1, ' ', false, json::error_handler_t::replace), ValueIssue::None};
}

std::string DescribeWrongKind(const json& value, std::string_view expected) {
    // Null gets its own wording, since the general form would say "is a null".
    if (value.is_null()) return fmt::format("is null, not {}", expected);
    return fmt::format("is {} {}, not {}", value.is_structured() ? "an" : "a", value.type_name(),
                       expected);
}

std::string DescribeIssue(ValueIssue issue, const json& value, std::string_view expected) {
    // ValueIssue::None falls out of the switch and gives an empty string. The cases that quote the
    // value through Shown are the ones the readers raise for numbers and strings, so no nested
    // value is printed there.
    switch (issue) {
        case ValueIssue::None:
            break;
        case ValueIssue::NotANumber:
            return fmt::format("{} is not a number", Shown(value));
        case ValueIssue::NotFinite:
            return fmt::format("{} is not a finite number", Shown(value));
        case ValueIssue::DoesNotFit:
            return fmt::format("{} does not fit {}", Shown(value), expected);
        case ValueIssue::WrongKind:
            return fmt::format("is {} {}, not {}", value.is_structured() ? "an" : "a",
                               value.type_name(), expected);
        case ValueIssue::TooDeep:
            return fmt::format("is an {} nested more than {} deep", value.type_name(),
                               kMaxTagDepth);
    }
    return {};
}

}  // namespace br
