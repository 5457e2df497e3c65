/*
 * Feeds literal texts and JSON values to the chart value readers and pins down what comes back.
 * ParseInvariantNumber turns a text into an optional double; the other readers take a pointer to a
 * JSON value and return a value together with a ValueIssue that tells why a fallback was used. The
 * cases are plain calls that share no state, so the tests can run in any order.
 */
#include "battle/chart_values.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace br {
namespace {

using json = ChartJson;

// Commas are dropped wherever they stand between digits before the decimal point, not just in
// groups of three: "1,2" is 12 and "1,5e3" is 15 x 1000 = 15000. A comma at either end or in the
// fraction rejects the whole text.
TEST(ChartValues, ParsesNumbersInInvariantNotation) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    const std::vector<Case> cases = {
        {"12", 12.0},
        {"-0.5", -0.5},
        {"+1.5", 1.5},
        {" 3 ", 3.0},
        {"1,000.25", 1000.25},
        {"2e3", 2000.0},
        {"1,2", 12.0},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.5x", std::nullopt},
        {",1", std::nullopt},
        {"1,", std::nullopt},
        {"1.0,5", std::nullopt},
        {"+-1", std::nullopt},
        {"0x10", std::nullopt},
        {"1,5e3", 15000.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseInvariantNumber(c.text), c.number) << c.text;
    // Texts beyond the range of a double still parse, to infinity or to zero rather than nullopt,
    // so a caller that needs a finite number has to check for that itself.
    EXPECT_TRUE(std::isinf(*ParseInvariantNumber("1e999")));
    EXPECT_TRUE(std::isnan(*ParseInvariantNumber("NaN")));
    EXPECT_EQ(*ParseInvariantNumber("1e-999"), 0.0);
}

// An int is cut toward zero and its range is judged on the cut value: -2147483648.5 becomes
// -2147483648 and fits, while 2147483648 is one past the largest int and reads as 0 with
// DoesNotFit. Null counts as missing, which is 0 without an issue.
TEST(ChartValues, ReadsNumbersTruncatedOrAsMissing) {
    struct Case {
        json value;
        int asInt;
        ValueIssue intIssue;
        float asFloat;
        ValueIssue floatIssue;
    };
    const std::vector<Case> cases = {
        {json(7), 7, ValueIssue::None, 7.0f, ValueIssue::None},
        {json(-2.9), -2, ValueIssue::None, -2.9f, ValueIssue::None},
        {json("4.5"), 4, ValueIssue::None, 4.5f, ValueIssue::None},
        {json(nullptr), 0, ValueIssue::None, 0.0f, ValueIssue::None},
        {json("soon"), 0, ValueIssue::NotANumber, 0.0f, ValueIssue::NotANumber},
        {json("Infinity"), 0, ValueIssue::NotFinite, 0.0f, ValueIssue::NotFinite},
        {json(2147483648LL), 0, ValueIssue::DoesNotFit, 2147483648.0f, ValueIssue::None},
        {json(18446744073709551615ULL), 0, ValueIssue::DoesNotFit, 1.8446744e19f, ValueIssue::None},
        {json(-2147483648.5), -2147483647 - 1, ValueIssue::None, -2147483648.0f, ValueIssue::None},
        {json(1e39), 0, ValueIssue::DoesNotFit, 0.0f, ValueIssue::DoesNotFit},
        {json(true), 0, ValueIssue::WrongKind, 0.0f, ValueIssue::WrongKind},
        {json::array({1}), 0, ValueIssue::WrongKind, 0.0f, ValueIssue::WrongKind},
    };
    for (const Case& c : cases) {
        const auto asInt = ReadInt(&c.value);
        EXPECT_EQ(asInt.value, c.asInt) << c.value;
        EXPECT_EQ(asInt.issue, c.intIssue) << c.value;
        const auto asFloat = ReadFloat(&c.value);
        // The tolerance is relative, a millionth of the expected value, because the cases reach up
        // to 1.8e19. For an expected 0 it is 0 as well, so a fallback must be exactly 0.
        EXPECT_NEAR(asFloat.value, c.asFloat, std::fabs(c.asFloat) * 1e-6f) << c.value;
        EXPECT_EQ(asFloat.issue, c.floatIssue) << c.value;
    }
    EXPECT_EQ(ReadInt(nullptr).value, 0);
    EXPECT_EQ(ReadInt(nullptr).issue, ValueIssue::None);
}

TEST(ChartValues, ReadsFlagsTextsAndTags) {
    EXPECT_TRUE(ReadBool(nullptr).value == false);
    // This is not C++ truth: the numbers 0 and 0.0 and the text "no" all read as true.
    for (const json& value : {json(true), json("True"), json(0), json(0.0), json("no"), json("1")})
        EXPECT_TRUE(ReadBool(&value).value) << value;
    for (const json& value : {json(false), json("fAlSe"), json(""), json(nullptr)})
        EXPECT_FALSE(ReadBool(&value).value) << value;
    const json list = json::array();
    EXPECT_EQ(ReadBool(&list).issue, ValueIssue::WrongKind);

    const json name = "Night \"Run\"";
    EXPECT_EQ(ReadText(&name).value, "Night \"Run\"");
    // The tag form is the value's JSON text, so a string keeps its quotes and escapes where
    // ReadText gives the bare characters. Null is the exception below: its tag is an empty text,
    // not the word null.
    EXPECT_EQ(ReadTagText(&name).value, R"("Night \"Run\"")");
    const json number = 3;
    EXPECT_EQ(ReadText(&number).value, "3");
    EXPECT_EQ(ReadTagText(&number).value, "3");
    const json null = nullptr;
    EXPECT_EQ(ReadText(&null).value, std::nullopt);
    EXPECT_EQ(ReadTagText(&null).value, "");
    const json object = {{"a", 1}};
    // An object has no plain text and is the wrong kind for ReadText, but it still has a tag, its
    // compact JSON.
    EXPECT_EQ(ReadText(&object).issue, ValueIssue::WrongKind);
    EXPECT_EQ(ReadTagText(&object).value, R"({"a":1})");
}

}  // namespace
}  // namespace br
