#pragma once
// The fast path of the chart loader: reads a clean chart straight from its expanded text into the
// model, without building a JSON document first. "Clean" means nothing the loader would report:
// every value of the kind expected and readable, no key twice in an object, no segment without
// rows, no row without a first chart note, and no array or object as a segment name or tag. On
// anything else it gives up, and the loader reads the chart through the document instead, which
// reports the problem and keeps what the format says. Both give the same chart for a clean text.
#include <string>
#include <string_view>

#include "battle/chart_sources.hpp"
#include "battle/level_data.hpp"

namespace br {

// Fills `data` and returns true for a clean chart; returns false otherwise, leaving `data` to be
// discarded. Logs each group as the loader does, only once the whole chart has been read.
bool ReadCleanChart(std::string_view expandedText, std::string songId, const ChartTuning& tuning,
                    LevelData& data);

}  // namespace br
