// arttool: draws the game's sprite sheets from art descriptions.
//
//   arttool --palette PALETTE.json --out-dir DIR DESCRIPTION.json...
//
// Writes each description's sheets as DIR/<path>.png with its atlas text DIR/<path>.xml (see
// art_set.hpp for the paths).
#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "art_set.hpp"
#include "palette.hpp"

namespace {

struct Options {
    std::filesystem::path palette;
    std::filesystem::path outDir;
    std::vector<std::filesystem::path> descriptions;
};

// Returns nothing unless a palette, an output directory and at least one description are given.
// Options and descriptions may be mixed in any order; a repeated option keeps its last value.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        // The next argument is taken as the value whatever it looks like, and ++i keeps the loop
        // from reading it again.
        if (argument == "--palette" && hasValue) {
            options.palette = argv[++i];
        } else if (argument == "--out-dir" && hasValue) {
            options.outDir = argv[++i];
        } else if (!argument.starts_with("--")) {
            options.descriptions.emplace_back(argument);
        } else {
            // Reached by an unknown option and also by a known one that comes last, without its
            // value.
            return std::nullopt;
        }
    }
    if (options.palette.empty() || options.outDir.empty() || options.descriptions.empty())
        return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        fmt::print(stderr,
                   "usage: arttool --palette PALETTE.json --out-dir DIR DESCRIPTION.json...\n");
        // Exit code 2 means a wrong command line, 1 a failure while loading, drawing or writing.
        return 2;
    }
    try {
        const arttool::Palette palette = arttool::Palette::Load(options->palette);
        // Descriptions are handled in order and the first exception ends the run, so sheets
        // written before it stay on disk.
        for (const std::filesystem::path& description : options->descriptions) {
            for (const arttool::SheetOutput& output : arttool::BuildArt(description, palette)) {
                arttool::WriteSheet(output, options->outDir);
                fmt::print("arttool :: {} :: {} frames\n", output.path, output.frames.size());
            }
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "arttool :: error :: {}\n", error.what());
        return 1;
    }
}
