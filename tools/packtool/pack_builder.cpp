/*
 * Gathers the files of several roots into a staging folder, indexes them and swaps the result into
 * place. BuildPack drives the rest: CollectFiles fixes the sorted list of names, each file is
 * copied and then hashed by FileSha256, and IndexJson turns the collected records into the index,
 * which is written last. Errors travel as exceptions, and BuildPack removes the staging folder
 * before passing them on.
 */
#include "pack_builder.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

#include "songtool/text_file.hpp"

namespace packtool {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, fs::path>> CollectFiles(const std::vector<fs::path>& roots) {
    // Keyed by the path under the root, so the map both sorts the result and exposes clashes:
    // a/Level/x.json and b/Level/x.json, under roots a and b, share the key Level/x.json.
    std::map<std::string, fs::path> files;
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root))
            throw std::runtime_error(fmt::format("{}: not a folder", root.string()));
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().lexically_relative(root).generic_string();
            const auto [at, added] = files.emplace(name, entry.path());
            if (!added) {
                throw std::runtime_error(fmt::format("{} and {} would both be {} in the pack",
                                                     at->second.string(), entry.path().string(),
                                                     name));
            }
        }
    }
    return {files.begin(), files.end()};
}

std::string FileSha256(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    std::array<char, 1 << 16> buffer{};
    // The last read comes up short and sets the fail bit, but gcount still tells how many bytes
    // arrived: a file of 70000 bytes is hashed as 65536 and then 4464. The bad() test below picks
    // out real read errors from this normal end.
    while (in) {
        in.read(buffer.data(), buffer.size());
        EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest.data(), &length);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

nlohmann::ordered_json IndexJson(const std::string& packName,
                                 const std::vector<PackAsset>& assets) {
    nlohmann::ordered_json index;
    index["pack"] = packName;
    // Starts as an explicit array so that an empty asset list gives [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PackAsset& asset : assets) {
        list.push_back({{"path", asset.path},
                        {"file", asset.file},
                        {"size", asset.size},
                        {"sha256", asset.sha256}});
    }
    index["assets"] = std::move(list);
    return index;
}

std::vector<PackAsset> BuildPack(const std::string& packName, const std::vector<fs::path>& roots,
                                 const fs::path& outDir) {
    const std::vector<std::pair<std::string, fs::path>> files = CollectFiles(roots);
    if (files.empty()) throw std::runtime_error(fmt::format("pack {} has no files", packName));
    // For out/week1 this is out/week1.part. Leftovers of an interrupted run are cleared first,
    // because copy_file refuses an existing target.
    const fs::path building = outDir.string() + ".part";
    fs::remove_all(building);
    std::vector<PackAsset> assets;
    try {
        for (const auto& [name, source] : files) {
            // Only the top-level name clashes with the generated index; Level/index.json is
            // allowed.
            if (name == "index.json")
                throw std::runtime_error(
                    fmt::format("{}: index.json is the pack's own", source.string()));
            const fs::path target = building / name;
            fs::create_directories(target.parent_path());
            fs::copy_file(source, target);
            PackAsset asset;
            asset.file = name;
            asset.path = (fs::path(name).parent_path() / fs::path(name).stem()).generic_string();
            // Size and hash are taken from the copy, so the index describes the bytes in the pack.
            asset.size = fs::file_size(target);
            asset.sha256 = FileSha256(target);
            assets.push_back(std::move(asset));
        }
        songtool::WriteTextFileAtomically(building / "index.json",
                                          IndexJson(packName, assets).dump(1) + "\n");
        fs::remove_all(outDir);
        fs::rename(building, outDir);
    } catch (...) {
        // The error_code overload keeps a failed clean-up from replacing the exception being
        // rethrown.
        std::error_code ignored;
        fs::remove_all(building, ignored);
        throw;
    }
    return assets;
}

}  // namespace packtool
