/*
 * Pins down the exact texts that TextUtil makes from numbers and durations, and its search for an
 * id regardless of case. Each formatting test is a table of inputs and expected texts, with the
 * border values and the largest int among them.
 */
#include "foundation/text_util.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/string_utils.hpp"

namespace br {
namespace {

TEST(TextUtil, NumbersGroupThousandsAndRoundHalfAwayFromZero) {
    // Rounding comes before grouping, so 999.5 becomes 1,000. Halves go away from zero and not to
    // the nearest even number: 2.5 gives 3 and -2.5 gives -3. A result of zero loses its sign, as
    // -0.4 shows.
    const std::vector<std::pair<double, const char*>> cases{
        {0, "0"},
        {-0.0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {100000, "100,000"},
        {-1234, "-1,234"},
        {-999999, "-999,999"},
        {0.5, "1"},
        {1.5, "2"},
        {2.5, "3"},
        {-2.5, "-3"},
        {-0.4, "0"},
        {-0.5, "-1"},
        {1234567.5, "1,234,568"},
        {999.49, "999"},
        {999.5, "1,000"},
        {2147483647.0, "2,147,483,647"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(TextUtil::FormatNumberDot(value), text) << value;
        // The older entry point has to give the same text for every value.
        EXPECT_EQ(StringUtils::getNumberDot(value), text) << value;
    }
}

constexpr int kDay = 86400;
constexpr int kHour = 3600;

TEST(TextUtil, ClockTexts) {
    // Seconds are kept, but an hour or minute part that is zero is left out once a larger part is
    // present: 3605 gives 1:05, and both an hour and a day give 1:00. Days and hours are not
    // padded. Negative input reads as zero.
    const std::vector<std::pair<int, const char*>> cases{
        {0, "00"},
        {5, "05"},
        {45, "45"},
        {60, "01:00"},
        {75, "01:15"},
        {600, "10:00"},
        {3599, "59:59"},
        {3600, "1:00"},
        {3605, "1:05"},
        {3725, "1:02:05"},
        {kDay, "1:00"},
        {kDay + kHour + 61, "1:1:01:01"},
        {10 * kDay + 23 * kHour + 59 * 60 + 59, "10:23:59:59"},
        {std::numeric_limits<int>::max(), "24855:3:14:07"},
        {-5, "00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TextUtil::FormatClock(seconds), text) << seconds;
    }
}

TEST(TextUtil, DurationTexts) {
    // Zero parts are dropped here too, except the seconds. Days are the largest unit, so 400 days
    // stay 400d.
    const std::vector<std::pair<int, const char*>> cases{
        {0, "0sec"},
        {59, "59sec"},
        {60, "1m 0sec"},
        {3725, "1h 2m 5sec"},
        {kHour, "1h 0sec"},
        {kDay, "1d 0sec"},
        {kDay + kHour + 61, "1d 1h 1m 1sec"},
        {400 * kDay + 5, "400d 5sec"},
        {std::numeric_limits<int>::max(), "24855d 3h 14m 7sec"},
        {-30, "0sec"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TextUtil::FormatDuration(seconds), text) << seconds;
    }
}

TEST(TextUtil, ContainsIgnoreCase) {
    const std::array<std::string_view, 3> ids{"Tutorial", "static_bloom", "Cá_Voi"};
    EXPECT_TRUE(TextUtil::ContainsIgnoreCase(ids, "tutorial"));
    EXPECT_TRUE(TextUtil::ContainsIgnoreCase(ids, "STATIC_BLOOM"));
    // Case is ignored for accented letters as well, but the accents count: "ca_voi" does not
    // match. Spaces are not trimmed either.
    EXPECT_TRUE(TextUtil::ContainsIgnoreCase(ids, "CÁ_VOI"));
    EXPECT_FALSE(TextUtil::ContainsIgnoreCase(ids, "ca_voi"));
    EXPECT_FALSE(TextUtil::ContainsIgnoreCase(ids, "tutorial "));
    EXPECT_FALSE(TextUtil::ContainsIgnoreCase(std::vector<std::string>{}, ""));
}

}  // namespace
}  // namespace br
