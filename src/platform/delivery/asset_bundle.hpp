#pragma once
// An asset bundle: a named set of assets delivered with a content pack, read by path. The
// engine's resource loader reads a bundle's assets through it; unloading is the owner dropping
// it. Main thread (or a loader's thread for the const calls).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class AssetBundle {
public:
    virtual ~AssetBundle() = default;

    virtual const std::string& Name() const = 0;
    // Every asset's path, sorted.
    virtual std::vector<std::string> AssetPaths() const = 0;
    virtual bool Contains(std::string_view path) const = 0;
    virtual std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view path) const = 0;
};

// A bundle held in memory: the fake's, and a pack small enough to keep whole.
class MemoryAssetBundle : public AssetBundle {
public:
    using Assets = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;

    MemoryAssetBundle(std::string name, Assets assets)
        : name_(std::move(name)), assets_(std::move(assets)) {}

    const std::string& Name() const override { return name_; }
    std::vector<std::string> AssetPaths() const override;
    bool Contains(std::string_view path) const override { return assets_.contains(path); }
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view path) const override;

private:
    std::string name_;
    Assets assets_;
};

}  // namespace plat
