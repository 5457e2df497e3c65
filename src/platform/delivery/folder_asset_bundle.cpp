/*
 * Lists a pack's assets from its index map and reads each file from disk when asked, caching
 * nothing.
 */
#include "platform/delivery/folder_asset_bundle.hpp"

#include <fstream>
#include <iterator>

namespace plat {

std::vector<std::string> FolderAssetBundle::AssetPaths() const {
    std::vector<std::string> paths;
    for (const auto& entry : files_)
        paths.push_back(entry.first);
    return paths;
}

std::optional<std::vector<std::uint8_t>> FolderAssetBundle::ReadBytes(std::string_view path) const {
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    // The map leads from resource path to file, so a file that cannot be opened reads as missing,
    // like an unlisted path.
    std::ifstream in(root_ / it->second, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace plat
