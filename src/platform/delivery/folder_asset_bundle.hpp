#pragma once
// A content pack unpacked in the data folder: a folder whose index lists each asset's resource
// path and file. The engine's resource loader reads it as one more asset root (Root()); ReadBytes
// reads one asset's file. Main thread (const calls from any thread).
#include <filesystem>
#include <map>

#include "platform/delivery/asset_bundle.hpp"

namespace plat {

class FolderAssetBundle : public AssetBundle {
public:
    // files: resource path -> file under root, from the pack's index.
    FolderAssetBundle(std::string name, std::filesystem::path root,
                      std::map<std::string, std::string, std::less<>> files)
        : name_(std::move(name)), root_(std::move(root)), files_(std::move(files)) {}

    const std::string& Name() const override { return name_; }
    const std::filesystem::path& Root() const { return root_; }
    std::vector<std::string> AssetPaths() const override;
    bool Contains(std::string_view path) const override { return files_.contains(path); }
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view path) const override;

private:
    std::string name_;
    std::filesystem::path root_;
    std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace plat
