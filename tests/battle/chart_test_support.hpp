#pragma once
// Chart fixtures and sources for the battle's chart tests.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "battle/chart_sources.hpp"
#include "battle/level_data.hpp"

namespace br::test {

inline const std::string kChartFixtures = "tests/fixtures/charts/";

inline std::string ReadFixture(const std::string& name) {
    std::ifstream file(kChartFixtures + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Files of a fake data folder and fake built-in resources, by path.
struct FakeChartStore {
    std::map<std::string, std::string, std::less<>> dataFiles;
    std::map<std::string, std::string, std::less<>> resources;

    ChartSources Sources() const {
        ChartSources sources;
        sources.readDataFile = [this](std::string_view path) { return Find(dataFiles, path); };
        sources.readResource = [this](std::string_view path) { return Find(resources, path); };
        return sources;
    }

private:
    static std::optional<std::string> Find(
        const std::map<std::string, std::string, std::less<>>& files, std::string_view path) {
        const auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
};

// Loads a chart text as the built-in resource "Level/song".
inline LevelData LoadChartText(const std::string& text, ChartProblems* problems = nullptr) {
    FakeChartStore store;
    store.resources["Level/song"] = text;
    return LevelData("song", "song", store.Sources(), problems);
}

}  // namespace br::test
