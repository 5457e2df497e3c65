// charttool: writes a song's three charts from the note events that songtool wrote.
//
//   charttool EVENTS.json --out-dir DIR
//
// Writes DIR/<fileId>-easy.json, DIR/<fileId>.json and DIR/<fileId>-hard.json.
#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "chart_builder.hpp"
#include "chart_writer.hpp"
#include "songtool/note_events.hpp"
#include "songtool/text_file.hpp"

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[2]) != "--out-dir") {
        fmt::print(stderr, "usage: charttool EVENTS.json --out-dir DIR\n");
        return 2;
    }
    try {
        const songtool::NoteEvents events = songtool::LoadNoteEvents(argv[1]);
        const std::filesystem::path outDir = argv[3];
        std::filesystem::create_directories(outDir);
        // Every chart is built and checked before the first one is written.
        std::vector<std::pair<std::string, std::string>> charts;
        for (charttool::Difficulty difficulty : charttool::kDifficulties) {
            const charttool::Chart chart = charttool::BuildChart(events, difficulty);
            charts.emplace_back(charttool::ChartName(events.fileId, difficulty),
                                charttool::ChartText(chart));
            fmt::print("charttool :: {} :: {} notes\n", charts.back().first, chart.NoteCount());
        }
        for (const auto& [name, text] : charts)
            songtool::WriteTextFileAtomically(outDir / (name + ".json"), text);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "charttool :: error :: {}\n", error.what());
        return 1;
    }
}
