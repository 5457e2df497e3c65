#pragma once
// Shared by the tools tests: where the fixtures and the generated content are, and a chart read
// the way the game reads it (short keys expanded, then parsed).
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>
#include <vector>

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
// Where the build made the content packs' songs and art, and where it built the packs.
inline std::filesystem::path PackContentDir() {
    return BR_PACK_CONTENT_DIR;
}
inline std::filesystem::path PacksDir() {
    return BR_PACKS_DIR;
}
// The content packs of the source, packs/<weekId>/, by week id, sorted.
inline std::vector<std::string> PackIds() {
    std::vector<std::string> ids;
    const std::filesystem::path root = SourceDir() / "packs";
    if (!std::filesystem::is_directory(root)) return ids;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        if (entry.is_directory()) ids.push_back(entry.path().filename().string());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A fresh folder under the system's temporary folder, removed with the object. The process id
// keeps test processes that ctest runs side by side (and the debug and sanitizer builds) apart.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("tools_test_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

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
