#pragma once
// Number, clock and duration texts, and a case-insensitive look-up in a list of texts. Numbers are
// written in the invariant culture. Stateless; any thread.
#include <string>
#include <string_view>

namespace br {

class TextUtil {
public:
    TextUtil() = delete;

    // A whole number with "," between thousands, rounded half away from zero: 1234567.5 gives
    // "1,234,568", -1234 gives "-1,234", -0.4 gives "0".
    static std::string FormatNumberDot(double value);

    // A clock: [days:][hours:][mm:]ss, a part left out when it is zero (other than the seconds),
    // minutes and seconds in two digits: 75 gives "01:15", 3725 gives "1:02:05". Negative times
    // read as 0.
    static std::string FormatClock(int seconds);

    // A duration: [Nd ][Nh ][Nm ]Nsec, a part left out when it is zero (other than the seconds):
    // 3725 gives "1h 2m 5sec". Negative times read as 0.
    static std::string FormatDuration(int seconds);

    // True when some element equals the value, both lower-cased; false for an empty list.
    template <class Range>
    static bool ContainsIgnoreCase(const Range& list, std::string_view value) {
        for (const auto& element : list) {
            if (EqualsIgnoreCase(element, value)) return true;
        }
        return false;
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace br
