#pragma once
// Writes a chart as the game reads it: JSON with the two-character short keys wherever a key has
// one. Before the text is handed out it is expanded as the game expands it and parsed back; the
// result must equal the chart in long keys, so a song or section name that happens to hold a
// short key (and would be rewritten by the game's expansion) is refused instead of shipped.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "chart_builder.hpp"

namespace charttool {

class ChartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The chart in long keys, in the game's key order.
nlohmann::ordered_json ChartToJson(const Chart& chart);

// The chart text in short keys, one line; throws ChartError when it would not read back.
std::string ChartText(const Chart& chart);

}  // namespace charttool
