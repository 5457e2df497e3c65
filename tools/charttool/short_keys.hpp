#pragma once
// The chart format's two-character short keys. The game expands them by plain text replacement
// in a fixed order over the whole chart text, values included, before it parses the JSON; the
// chart writer uses the same table and the same expansion to check what it writes.
#include <string>
#include <string_view>

namespace charttool {

struct ShortKey {
    std::string_view shortForm;
    std::string_view longForm;
};

// In the game's replacement order.
inline constexpr ShortKey kShortKeys[] = {
    {"a1", "singer"},     {"b1", "start_time"},  {"c1", "min_length"},
    {"d1", "max_length"}, {"e1", "num_note"},    {"f1", "mustHitSection"},
    {"g1", "track_1"},    {"h1", "note_id"},     {"i1", "sub_size_y"},
    {"k1", "size_y"},     {"l1", "extra_notes"}, {"n1", "length"},
    {"o1", "notes"},      {"p1", "num"},         {"q1", "note_tag"},
};

// The short form of a key, or the key itself when it has none.
std::string_view ShortFormOf(std::string_view longKey);

// Replaces every short key by its long key, one after the other, exactly as the game does.
std::string ExpandShortKeys(std::string text);

}  // namespace charttool
