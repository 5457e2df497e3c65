#pragma once
// Reading a JSON file for the content tools: a file that cannot be read, is not JSON or fails
// `parse` gives a DescriptionError that starts with the file's path.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "song_description.hpp"

namespace songtool {

template <class Parse>
auto ReadJsonFile(const std::filesystem::path& path, Parse parse) {
    std::ifstream file(path);
    if (!file) throw DescriptionError(fmt::format("{}: cannot be read", path.string()));
    try {
        return parse(nlohmann::json::parse(file));
    } catch (const nlohmann::json::exception& error) {
        throw DescriptionError(fmt::format("{}: not valid JSON: {}", path.string(), error.what()));
    } catch (const DescriptionError& error) {
        throw DescriptionError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

}  // namespace songtool
