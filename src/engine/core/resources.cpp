#include "engine/core/resources.hpp"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/loader_pool.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace fs = std::filesystem;
namespace {

struct LoaderEntry {
    std::type_index type;
    std::vector<std::string> extensions;
    Resources::AnyLoader load;
    LoaderThreading threading;
    Resources::NamedLoader named;  // set for assets found by name instead of as files
};

// A load queued on the loader pool. It runs once: on a loader, or on the main thread when the main
// thread needs the asset before a loader has taken the job up.
class BackgroundLoad {
public:
    BackgroundLoad(Resources::AnyLoader load, fs::path file)
        : load_(std::move(load)), file_(std::move(file)) {}

    // True for the one caller that is to run the load.
    bool Claim() {
        std::lock_guard lock(mutex_);
        if (stage_ != Stage::Queued) return false;
        stage_ = Stage::Running;
        return true;
    }
    void Run() {
        std::shared_ptr<void> asset;
        std::exception_ptr error;
        try {
            asset = load_(file_);
        } catch (...) {
            error = std::current_exception();
        }
        {
            std::lock_guard lock(mutex_);
            asset_ = std::move(asset);
            error_ = error;
            stage_ = Stage::Done;
        }
        done_.notify_all();
    }
    bool Ready() {
        std::lock_guard lock(mutex_);
        return stage_ == Stage::Done;
    }
    // The asset once the load has run (a loader's exception comes out here, on the main thread).
    std::shared_ptr<void> Wait() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return stage_ == Stage::Done; });
        if (error_) std::rethrow_exception(error_);
        return asset_;
    }

private:
    enum class Stage { Queued, Running, Done };
    const Resources::AnyLoader load_;
    const fs::path file_;
    std::mutex mutex_;
    std::condition_variable done_;
    Stage stage_ = Stage::Queued;
    std::shared_ptr<void> asset_;
    std::exception_ptr error_;
};

struct Pending {
    std::shared_ptr<AsyncOperation> op;
    std::function<void(std::shared_ptr<void>)> deliver;
    std::type_index type;
    std::string path;
    std::optional<fs::path> file;
    std::shared_ptr<BackgroundLoad> work;  // null when the load runs at poll time
};

struct State {
    std::vector<fs::path> roots;
    std::vector<LoaderEntry> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    std::vector<Pending> pending;
    std::size_t mainThreadReads = 0;
    bool deterministic = false;
    // Made on the first background load; last, so that it ends (dropping what is queued) first.
    std::unique_ptr<LoaderPool> pool;
};

State& S() {
    static State state = [] {
        State s;
        s.loaders.push_back({typeid(TextAsset),
                             {".json", ".txt", ".xml", ".bytes", ".csv", ""},
                             [](const fs::path& p) -> std::shared_ptr<void> {
                                 std::ifstream in(p, std::ios::binary);
                                 if (!in) return nullptr;
                                 std::ostringstream buffer;
                                 buffer << in.rdbuf();
                                 return std::make_shared<TextAsset>(TextAsset{buffer.str()});
                             },
                             LoaderThreading::AnyThread,
                             {}});
        return s;
    }();
    return state;
}

// Asset paths are the game's own, but a name inside one can come from data: no part may climb
// out of the roots.
bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

const LoaderEntry* FindLoader(std::type_index type) {
    for (const auto& l : S().loaders)
        if (l.type == type) return &l;
    return nullptr;
}

std::optional<fs::path> Locate(const LoaderEntry& loader, std::string_view path) {
    if (!SafePath(path)) return std::nullopt;
    // A named asset has no file; it stands where its lookup finds it.
    if (loader.named)
        return loader.named(path) ? std::optional<fs::path>(fs::path(path)) : std::nullopt;
    for (const fs::path& root : S().roots)
        for (const std::string& ext : loader.extensions) {
            fs::path candidate = root / (std::string(path) + ext);
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    return std::nullopt;
}

}  // namespace

void Resources::SetRoots(std::vector<fs::path> roots) {
    S().roots = std::move(roots);
    S().cache.clear();
}

const std::vector<fs::path>& Resources::Roots() {
    return S().roots;
}
void Resources::SetDeterministic(bool deterministic) {
    S().deterministic = deterministic;
}

bool Resources::IsDeterministic() {
    return S().deterministic;
}

void Resources::RegisterAny(std::type_index type, std::vector<std::string> extensions,
                            AnyLoader load, LoaderThreading threading) {
    for (auto& l : S().loaders)
        if (l.type == type) {
            l = {type, std::move(extensions), std::move(load), threading, {}};
            return;
        }
    S().loaders.push_back({type, std::move(extensions), std::move(load), threading, {}});
}

void Resources::RegisterNamed(std::type_index type, NamedLoader find) {
    for (auto& l : S().loaders)
        if (l.type == type) {
            l = {type, {}, {}, LoaderThreading::MainThread, std::move(find)};
            return;
        }
    S().loaders.push_back({type, {}, {}, LoaderThreading::MainThread, std::move(find)});
}

std::shared_ptr<void> Resources::LoadTyped(std::type_index type, std::string_view path,
                                           Missing missing) {
    auto key = std::make_pair(type, std::string(path));
    if (auto it = S().cache.find(key); it != S().cache.end()) return it->second;
    const LoaderEntry* loader = FindLoader(type);
    if (!loader) {
        Log::Error("Resources :: no loader for the kind of '{}'", path);
        return nullptr;
    }
    if (loader->named) {
        std::shared_ptr<void> asset = SafePath(path) ? loader->named(path) : nullptr;
        if (!asset) {
            if (missing == Missing::Log) Log::Warning("Resources :: '{}' not found", path);
            return nullptr;
        }
        S().cache[key] = asset;
        return asset;
    }
    // Already on its way on a loading thread: waiting for that load is never slower than a
    // second one, and two loads of one path would hold two copies of it.
    for (Pending& p : S().pending)
        if (p.work && p.type == type && p.path == path) {
            // Still queued behind other loads: it runs here rather than waiting for them.
            if (p.work->Claim()) {
                ++S().mainThreadReads;
                p.work->Run();
            }
            std::shared_ptr<void> asset = p.work->Wait();
            p.work.reset();
            if (!asset) return nullptr;  // its poll tries again and logs the failure
            S().cache[key] = asset;
            return asset;
        }
    std::optional<fs::path> file = Locate(*loader, path);
    if (!file) {
        if (missing == Missing::Log) Log::Warning("Resources :: '{}' not found", path);
        return nullptr;
    }
    ++S().mainThreadReads;
    std::shared_ptr<void> asset = loader->load(*file);
    if (!asset) {
        Log::Error("Resources :: '{}' could not be read", file->string());
        return nullptr;
    }
    S().cache[key] = asset;
    return asset;
}

std::shared_ptr<void> Resources::LoadAny(std::string_view path) {
    for (const auto& l : S().loaders)
        if (Locate(l, path)) return LoadTyped(l.type, path);
    Log::Warning("Resources :: '{}' not found", path);
    return nullptr;
}

bool Resources::Exists(std::string_view path) {
    for (const auto& l : S().loaders)
        if (Locate(l, path)) return true;
    return false;
}

void Resources::StartAsync(std::type_index type, std::string_view path,
                           std::shared_ptr<AsyncOperation> op,
                           std::function<void(std::shared_ptr<void>)> deliver) {
    Pending p{std::move(op), std::move(deliver), type, std::string(path), std::nullopt, {}};
    auto key = std::make_pair(type, p.path);
    const LoaderEntry* loader = FindLoader(type);
    bool cached = S().cache.contains(key);
    if (!cached && loader) p.file = Locate(*loader, path);
    if (!cached && loader && p.file && loader->threading == LoaderThreading::AnyThread &&
        !S().deterministic) {
        if (!S().pool) S().pool = std::make_unique<LoaderPool>(LoaderPool::DefaultThreads());
        p.work = std::make_shared<BackgroundLoad>(loader->load, *p.file);
        S().pool->Submit([work = p.work] {
            if (work->Claim()) work->Run();
        });
    }
    S().pending.push_back(std::move(p));
}

std::shared_ptr<PreloadOperation> Resources::Preload(const std::vector<AssetRef>& assets) {
    auto op = std::make_shared<PreloadOperation>();
    op->total_ = op->waiting_ = assets.size();
    if (assets.empty()) {
        op->SetProgress(1.0f);
        op->Complete();
        return op;
    }
    // Each part reports to the whole through a weak link: a dropped preload frees at once.
    std::weak_ptr<PreloadOperation> whole = op;
    for (const AssetRef& asset : assets) {
        StartAsync(asset.type, asset.path, std::make_shared<AsyncOperation>(),
                   [whole](std::shared_ptr<void> loaded) {
                       auto preload = whole.lock();
                       if (!preload) return;
                       if (loaded) preload->held_.push_back(std::move(loaded));
                       --preload->waiting_;
                       preload->SetProgress(1.0f - static_cast<float>(preload->waiting_) /
                                                       static_cast<float>(preload->total_));
                       if (preload->waiting_ == 0) preload->Complete();
                   });
    }
    return op;
}

void Resources::Poll() {
    auto& pending = S().pending;
    // Taken out of the list before it is delivered: a delivery may start more loads.
    const auto finish = [&pending](std::size_t i) {
        Pending done = std::move(pending[i]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        std::shared_ptr<void> asset;
        if (done.work) {
            asset = done.work->Wait();
            // Loaded meanwhile by another request: everyone shares the copy already handed out.
            if (auto it = S().cache.find({done.type, done.path}); it != S().cache.end())
                asset = it->second;
            else if (asset)
                S().cache[{done.type, done.path}] = asset;
            else
                Log::Error("Resources :: '{}' could not be read", done.path);
        } else {
            asset = LoadTyped(done.type, done.path);
        }
        done.deliver(asset);
        if (asset)
            done.op->Complete();
        else
            done.op->Fail();
    };
    // Background loads are delivered in the order they were asked for: one that finished early
    // waits for those before it.
    for (std::size_t i = 0; i < pending.size();) {
        if (!pending[i].work)
            ++i;
        else if (pending[i].work->Ready())
            finish(i);
        else
            break;
    }
    // A main-thread load (an animator controller) may load what a background one is decoding (its
    // sheet), and would decode it again, on the main thread: it waits for the background to end.
    const auto running = [&] {
        return std::any_of(pending.begin(), pending.end(),
                           [](const Pending& p) { return p.work && !p.work->Ready(); });
    };
    while (!pending.empty() && !running())
        finish(0);
}

int Resources::UnloadUnused() {
    int released = 0;
    // A cached asset can hold another (a recipe its sheet): once the holder goes, the held one
    // may be free too, wherever it sorts, so passes repeat until one frees nothing.
    for (int freed = -1; freed != 0;) {
        freed = 0;
        for (auto it = S().cache.begin(); it != S().cache.end();) {
            if (it->second.use_count() == 1) {
                it = S().cache.erase(it);
                ++freed;
            } else {
                ++it;
            }
        }
        released += freed;
    }
    return released;
}

std::size_t Resources::MainThreadReads() {
    return S().mainThreadReads;
}

void Resources::ClearCache() {
    S().cache.clear();
}

}  // namespace eng
