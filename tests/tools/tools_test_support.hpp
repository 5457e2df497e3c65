#pragma once
// Shared by the tools tests: where the fixtures and the generated content are, and a chart read
// the way the game reads it (short keys expanded, then parsed).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "charttool/short_keys.hpp"

namespace tools_test {

inline std::filesystem::path SourceDir() {
    return BR_SOURCE_DIR;
}
inline std::filesystem::path FixturePath(const std::string& name) {
    return SourceDir() / "tests/tools/fixtures" / name;
}
inline std::filesystem::path BuildAssetsDir() {
    return BR_BUILD_ASSETS_DIR;
}
inline std::filesystem::path ContentDir() {
    return BR_CONTENT_DIR;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline nlohmann::json ReadChartAsGame(const std::string& text) {
    return nlohmann::json::parse(charttool::ExpandShortKeys(text));
}

}  // namespace tools_test
