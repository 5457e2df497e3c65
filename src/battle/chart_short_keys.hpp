#pragma once
// Short keys of the chart format ("b1" for "start_time", ...) and their expansion.
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace br {

// In the order the expansion applies them.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kChartShortKeys{{
    {"a1", "singer"},
    {"b1", "start_time"},
    {"c1", "min_length"},
    {"d1", "max_length"},
    {"e1", "num_note"},
    {"f1", "mustHitSection"},
    {"g1", "track_1"},
    {"h1", "note_id"},
    {"i1", "sub_size_y"},
    {"k1", "size_y"},
    {"l1", "extra_notes"},
    {"n1", "length"},
    {"o1", "notes"},
    {"p1", "num"},
    {"q1", "note_tag"},
}};

// Replaces every occurrence of each short key by its long key, one key after the other, each over
// the result of the previous one. It is plain text replacement: values change too, so a name
// holding "p1" comes out holding "num". Charts rely on exactly this.
void ExpandShortKeys(std::string& text);

}  // namespace br
