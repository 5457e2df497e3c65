// Feeds arbitrary bytes to the chart loader as a chart text, then plays the chart through the
// cursor. Seed corpus: tests/fixtures/charts/ (scripts/fuzz-charts).
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/chart_cursor.hpp"
#include "battle/level_data.hpp"
#include "engine/core/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    const std::string text(reinterpret_cast<const char*>(data), size);
    br::ChartSources sources;
    sources.readResource = [&text](std::string_view) { return text; };
    br::ChartProblems problems;
    br::ChartCursor cursor(br::LevelData("fuzz", "fuzz", sources, &problems));
    for (const br::ChartProblem& problem : problems)
        if (problem.message.empty()) __builtin_trap();
    while (br::RowData* row = cursor.GetNextNotesByData(std::numeric_limits<float>::max()))
        if (row->empty() || row->front().notes.empty()) __builtin_trap();
    return 0;
}
