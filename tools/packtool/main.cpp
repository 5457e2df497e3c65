// packtool: builds a content pack, a bundle folder with an index of its assets.
//
//   packtool NAME --out-dir DIR ROOT...
//
// Copies every file under the roots into DIR (a path found under two roots is an error) and
// writes DIR/index.json. See pack_builder.hpp for the index.
#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "pack_builder.hpp"

int main(int argc, char** argv) {
    std::string name;
    std::filesystem::path outDir;
    std::vector<std::filesystem::path> roots;
    bool usage = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--out-dir" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (argument.starts_with("--")) {
            usage = true;
        } else if (name.empty()) {
            name = argument;
        } else {
            roots.emplace_back(argument);
        }
    }
    if (usage || name.empty() || outDir.empty() || roots.empty()) {
        fmt::print(stderr, "usage: packtool NAME --out-dir DIR ROOT...\n");
        return 2;
    }
    try {
        const auto assets = packtool::BuildPack(name, roots, outDir);
        fmt::print("packtool :: {} :: {} assets\n", name, assets.size());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "packtool :: error :: {}\n", error.what());
        return 1;
    }
}
