// Feeds arbitrary bytes to the chart loader as a chart text: the streamed and the document reading
// must agree, and the chart must play through the cursor. Seed corpus: tests/fixtures/charts/
// (scripts/fuzz-charts).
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
    br::ChartProblems problems, documentProblems;
    br::ChartCursor cursor(br::LevelData("fuzz", "fuzz", sources, &problems));
    const br::LevelData document("fuzz", "fuzz", sources, &documentProblems,
                                 br::ChartReading::Document);
    if (!(cursor.levelData == document) || problems != documentProblems) __builtin_trap();
    for (const br::ChartProblem& problem : problems)
        if (problem.message.empty()) __builtin_trap();
    while (br::RowData* row = cursor.GetNextNotesByData(std::numeric_limits<float>::max()))
        if (row->empty() || row->front().notes.empty()) __builtin_trap();
    return 0;
}
