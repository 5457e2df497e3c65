#include "battle/chart_short_keys.hpp"

#include <climits>

namespace br {
namespace {

// Order of each short key's letter in the expansion (1-based), 0 for letters without one.
constexpr std::array<unsigned char, UCHAR_MAX + 1> KeyOrders() {
    std::array<unsigned char, UCHAR_MAX + 1> orders{};
    for (std::size_t i = 0; i < kChartShortKeys.size(); ++i)
        orders[static_cast<unsigned char>(kChartShortKeys[i].first[0])] =
            static_cast<unsigned char>(i + 1);
    return orders;
}
constexpr auto kKeyOrders = KeyOrders();

}  // namespace

// One pass that gives exactly what the key-by-key replacement gives. A short key is a letter and
// "1"; no long key holds a letter followed by "1" and none starts with "1", so the only keys a
// replacement can make are its own last letter with a "1" that follows the replaced key, and only
// keys later in the order are then still replaced ("b11" gives "start_time1", then "e1" in it gives
// "start_timnum_note"). Each such chain is followed here as it would unfold.
void ExpandShortKeys(std::string& text) {
    const std::size_t size = text.size();
    std::size_t keys = 0;
    for (std::size_t i = 0; i + 1 < size; ++i)
        if (text[i + 1] == '1' && kKeyOrders[static_cast<unsigned char>(text[i])] != 0) ++keys;
    if (keys == 0) return;

    std::string expanded;
    expanded.reserve(size + keys * 12);
    std::size_t i = 0;
    while (i < size) {
        unsigned order = i + 1 < size && text[i + 1] == '1'
                             ? kKeyOrders[static_cast<unsigned char>(text[i])]
                             : 0;
        if (order == 0) {
            expanded += text[i++];
            continue;
        }
        expanded += kChartShortKeys[order - 1].second;
        i += 2;
        while (i < size && text[i] == '1') {
            const unsigned made = kKeyOrders[static_cast<unsigned char>(expanded.back())];
            if (made <= order) break;
            expanded.pop_back();
            expanded += kChartShortKeys[made - 1].second;
            order = made;
            ++i;
        }
    }
    text.swap(expanded);
}

}  // namespace br
