#pragma once
// Content packs: a week's files gathered into one bundle folder with an index. The index,
// index.json at the folder's root, lists every asset by its resource path (the path the game
// loads it by, without extension) and its file (the path under the folder), with the file's size
// in bytes and its SHA-256 in lower-case hex, sorted by file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace packtool {

struct PackAsset {
    std::string path;  // "Level/gearwork_waltz"
    std::string file;  // "Level/gearwork_waltz.json"
    std::uintmax_t size = 0;
    std::string sha256;
};

// Every regular file under the roots, by its path under its root, sorted. Throws
// std::runtime_error naming both files when two roots hold the same path, and for a root that is
// not a folder.
std::vector<std::pair<std::string, std::filesystem::path>> CollectFiles(
    const std::vector<std::filesystem::path>& roots);

// The SHA-256 of a file's bytes in lower-case hex. Throws std::runtime_error when it cannot be
// read.
std::string FileSha256(const std::filesystem::path& file);

nlohmann::ordered_json IndexJson(const std::string& packName, const std::vector<PackAsset>& assets);

// Builds the pack `packName` from the files under `roots` into `outDir`: the folder is made
// beside it under a temporary name and then put in place of the old one, so a reader finds the
// old pack or the new one, never a half-built one. Returns the assets listed in the index.
std::vector<PackAsset> BuildPack(const std::string& packName,
                                 const std::vector<std::filesystem::path>& roots,
                                 const std::filesystem::path& outDir);

}  // namespace packtool
