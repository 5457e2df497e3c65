/*
 * Serves a bundle's assets from a sorted map, which gives the paths their order.
 */
#include "platform/delivery/asset_bundle.hpp"

namespace plat {

std::vector<std::string> MemoryAssetBundle::AssetPaths() const {
    std::vector<std::string> paths;
    paths.reserve(assets_.size());
    for (const auto& entry : assets_)
        paths.push_back(entry.first);
    return paths;
}

std::optional<std::vector<std::uint8_t>> MemoryAssetBundle::ReadBytes(std::string_view path) const {
    auto it = assets_.find(path);
    if (it == assets_.end()) return std::nullopt;
    // Returns a copy, so the bytes outlive the bundle; an empty asset differs from a missing one.
    return it->second;
}

}  // namespace plat
