#pragma once
// Resources: assets of the application package, loaded by path without extension ("Level/intro",
// "Audio/click") from the asset roots (the source assets/ folder, then the generated assets of the
// build). Loads are cached; what nothing holds any more is released by UnloadUnused. Background
// loads run on a small shared pool of loader threads when the loader allows it, or on the next
// frame in deterministic runs (headless and tests); either way they complete on the main thread,
// in the world's Load phase, in the order they were asked for. Main thread only, except the loader
// functions marked thread-safe.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/async_operation.hpp"

namespace eng {

// A text or binary file as it stands (charts, song lists, atlas texts, dialogue).
struct TextAsset {
    std::string text;
};

enum class LoaderThreading { MainThread, AnyThread };

// An asset named by its kind and path, for lists of what a recipe will load.
struct AssetRef {
    std::type_index type;
    std::string path;

    template <class T>
    static AssetRef Of(std::string path) {
        return {typeid(T), std::move(path)};
    }
    bool operator==(const AssetRef&) const = default;
};

// Several background loads as one: done once every asset has arrived (a missing one is logged
// and skipped), and while it lives it holds what it loaded, so nothing is released before the
// caller has used it.
class PreloadOperation : public AsyncOperation {
public:
    const std::vector<std::shared_ptr<void>>& Held() const { return held_; }

private:
    friend class Resources;
    std::vector<std::shared_ptr<void>> held_;
    std::size_t waiting_ = 0;
    std::size_t total_ = 0;
};

template <class T>
class ResourceRequest : public AsyncOperation {
public:
    std::shared_ptr<T> Asset() const { return asset_; }
    void SetAsset(std::shared_ptr<T> a) { asset_ = std::move(a); }

private:
    std::shared_ptr<T> asset_;
};

class Resources {
public:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
    using NamedLoader = std::function<std::shared_ptr<void>(std::string_view path)>;

    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    // Deterministic runs finish background loads on the next frame instead of on a thread.
    static void SetDeterministic(bool deterministic);
    static bool IsDeterministic();

    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions,
                               std::function<std::shared_ptr<T>(const std::filesystem::path&)> load,
                               LoaderThreading threading = LoaderThreading::MainThread) {
        RegisterAny(
            typeid(T), std::move(extensions),
            [load = std::move(load)](const std::filesystem::path& p) -> std::shared_ptr<void> {
                return load(p);
            },
            threading);
    }

    // Assets that stand by name rather than as files (recipes registered in code): the lookup
    // answers a path with the asset, or null when there is none. Runs on the main thread.
    template <class T>
    static void RegisterNamedLoader(std::function<std::shared_ptr<T>(std::string_view path)> find) {
        RegisterNamed(typeid(T),
                      [find = std::move(find)](std::string_view path) -> std::shared_ptr<void> {
                          return find(path);
                      });
    }

    // The asset, or null with a log line when no file of a known kind is at the path.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadTyped(typeid(T), path));
    }
    // Like Load, but quiet when the asset is missing (for optional content).
    template <class T>
    static std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(LoadTyped(typeid(T), path, Missing::Quiet));
    }
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        StartAsync(typeid(T), path, request, [request](std::shared_ptr<void> a) {
            request->SetAsset(std::static_pointer_cast<T>(a));
        });
        return request;
    }
    // Loads every asset in the background (on the loader threads where their loaders allow it), so
    // that building what uses them afterwards finds them in the cache instead of decoding on the
    // main thread.
    static std::shared_ptr<PreloadOperation> Preload(const std::vector<AssetRef>& assets);
    // Loads whatever kind of asset is at the path (the first kind whose file exists).
    static std::shared_ptr<void> LoadAny(std::string_view path);
    static bool Exists(std::string_view path);

    // Drops every cached asset that nothing else holds; returns how many went.
    static int UnloadUnused();
    static void ClearCache();
    // How many asset files have been read on the main thread so far (loads that did not find
    // their asset cached or loaded in the background), to check that a build decodes nothing.
    static std::size_t MainThreadReads();
    // Completes background loads; the world calls it once a frame. A load that must run on the
    // main thread waits while background loads are running: it may need what they decode.
    static void Poll();

private:
    enum class Missing { Log, Quiet };
    static void RegisterAny(std::type_index type, std::vector<std::string> extensions,
                            AnyLoader load, LoaderThreading threading);
    static void RegisterNamed(std::type_index type, NamedLoader find);
    static std::shared_ptr<void> LoadTyped(std::type_index type, std::string_view path,
                                           Missing missing = Missing::Log);
    static void StartAsync(std::type_index type, std::string_view path,
                           std::shared_ptr<AsyncOperation> op,
                           std::function<void(std::shared_ptr<void>)> deliver);
};

}  // namespace eng
