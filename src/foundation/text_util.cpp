/*
 * Writes numbers, clocks and durations as text and compares texts without regard to case.
 * FormatClock and FormatDuration share SplitSeconds, which does the arithmetic, and each then
 * joins the non-zero parts in its own style. Every method builds its result from its arguments
 * alone.
 */
#include "foundation/text_util.hpp"

#include <fmt/format.h>

#include <cmath>

#include "foundation/string_utils.hpp"

namespace br {
namespace {

struct ClockParts {
    int days;
    int hours;
    int minutes;
    int seconds;
};

// Each remainder drops the larger units first: 90061 gives 1 day, 1 hour, 1 minute and 1 second.
ClockParts SplitSeconds(int total) {
    const int t = total < 0 ? 0 : total;
    return {t / 86400, t % 86400 / 3600, t % 3600 / 60, t % 60};
}

}  // namespace

std::string TextUtil::FormatNumberDot(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const double rounded = std::round(value);
    if (rounded == 0.0) return "0";

    const std::string digits = fmt::format("{:.0f}", std::fabs(rounded));
    std::string text = rounded < 0 ? "-" : "";
    text.reserve(digits.size() + digits.size() / 3 + 1);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, it included, are a multiple of three:
        // 1234567 takes one at i = 1 (six left) and i = 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

std::string TextUtil::FormatClock(int seconds) {
    const ClockParts p = SplitSeconds(seconds);
    std::string text;
    if (p.days > 0) text += fmt::format("{}:", p.days);
    if (p.hours > 0) text += fmt::format("{}:", p.hours);
    if (p.minutes > 0) text += fmt::format("{:02}:", p.minutes);
    text += fmt::format("{:02}", p.seconds);
    return text;
}

std::string TextUtil::FormatDuration(int seconds) {
    const ClockParts p = SplitSeconds(seconds);
    std::string text;
    if (p.days > 0) text += fmt::format("{}d ", p.days);
    if (p.hours > 0) text += fmt::format("{}h ", p.hours);
    if (p.minutes > 0) text += fmt::format("{}m ", p.minutes);
    text += fmt::format("{}sec", p.seconds);
    return text;
}

bool TextUtil::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Identical bytes need no lower-cased copies.
    return a == b || StringUtils::ToLowerInvariant(a) == StringUtils::ToLowerInvariant(b);
}

}  // namespace br
