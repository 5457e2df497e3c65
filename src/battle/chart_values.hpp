#pragma once
// The chart format's reading rules for single values. A missing key or a null reads as 0, false
// or no text. A number may also be written as a string in invariant notation. Anything that
// cannot be read (another string, a number that is not finite or does not fit, an array or an
// object) reads as missing too, and says why so that the loader can report it.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace br {

// The parsed chart document. (Not the ordered kind: it copies whole values when an object grows,
// which recurses once per level of nesting.)
using ChartJson = nlohmann::json;

enum class ValueIssue { None, NotANumber, NotFinite, DoesNotFit, WrongKind, TooDeep };

template <class T>
struct ValueRead {
    T value{};
    ValueIssue issue = ValueIssue::None;
};

// A number as the invariant culture writes it: optional sign, digits with "," between thousands,
// a decimal point, an exponent; white space around it is allowed. Infinity and NaN come back as
// such; no value when the text is not a number at all.
std::optional<double> ParseInvariantNumber(std::string_view text);

// `value` may be null (the key is missing). An int is the number truncated toward zero.
ValueRead<int> ReadInt(const ChartJson* value);
ValueRead<float> ReadFloat(const ChartJson* value);
// true for true, "true" in any letter case and any other non-empty value (the number 0 too);
// false for false, "false", an empty string, null or a missing key.
ValueRead<bool> ReadBool(const ChartJson* value);
// A string's value, or a number's or flag's JSON text; no text when missing or null.
ValueRead<std::optional<std::string>> ReadText(const ChartJson* value);
// The JSON text of the value, so a string keeps its quotes and escapes; empty when missing or
// null.
ValueRead<std::string> ReadTagText(const ChartJson* value);

// "is an array, not an object": `expected` names the kind wanted.
std::string DescribeWrongKind(const ChartJson& value, std::string_view expected);

// "is not a number", "is not finite", ... for a problem report; `expected` names the kind wanted.
std::string DescribeIssue(ValueIssue issue, const ChartJson& value, std::string_view expected);

}  // namespace br
