#pragma once
// Numbers read from and written to text in the invariant culture: a decimal point, "," between
// thousands, whatever the machine's locale says.
#include <optional>
#include <string>
#include <string_view>

namespace br {

// A 32-bit integer in decimal: surrounding white space and a leading sign allowed; nothing else.
// Out of range is not a number.
std::optional<int> ParseInvariantInt(std::string_view text);

// A decimal number: surrounding white space, a leading sign, "," between the thousands of the whole
// part ("1,234.5"; groups of three only), a decimal point and an exponent allowed. A value that is
// not finite (written as such, or too large for a float) is not a number: no tuning value or chart
// time can use one.
std::optional<float> ParseInvariantFloat(std::string_view text);

// The shortest text that reads back as the same float; fixed notation below 1e7, scientific from
// there on ("1e+07").
std::string FormatInvariantFloat(float value);

// The same for a double: the shortest text that reads back as the same value, in fixed notation
// below 1e15 (a double's default text), scientific from there on ("1e+15").
std::string FormatInvariantDouble(double value);

}  // namespace br
