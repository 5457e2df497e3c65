#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace eng {

void World::RegisterScene(std::string name, SceneRecipe recipe) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& s) { return s.first == name; });
    if (it != scenes_.end())
        it->second = std::move(recipe);
    else
        scenes_.emplace_back(std::move(name), std::move(recipe));
}

bool World::HasScene(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(),
                       [&](const auto& s) { return s.first == name; });
}

bool World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene :: '{}' is not in the build", name);
        return false;
    }
    DropPendingLoad();
    if (inFrame_)
        pendingScene_ = std::string(name);
    else
        ActivateScene(std::string(name));
    return true;
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene :: '{}' is not in the build", name);
        return nullptr;
    }
    DropPendingLoad();
    pendingScene_.clear();
    pendingLoad_ = std::make_unique<PendingLoad>();
    pendingLoad_->op = std::make_shared<SceneLoadOperation>(std::string(name));
    return pendingLoad_->op;
}

void World::DropPendingLoad() {
    if (!pendingLoad_) return;
    auto op = std::move(pendingLoad_->op);
    pendingLoad_.reset();
    op->Cancel();
}

void World::AdvancePendingLoad() {
    if (!pendingLoad_ || pendingLoad_->activating) return;
    SceneLoadOperation& op = *pendingLoad_->op;
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& s) { return s.first == op.SceneName(); });
    // Decoded off the main thread: the frames stay short while the load's progress moves, and
    // the build finds what it loads in the cache.
    if (!pendingLoad_->preload) pendingLoad_->preload = Resources::Preload(it->second.preload);
    const PreloadOperation& preload = *pendingLoad_->preload;
    const float before = op.Progress();
    op.SetProgress(0.9f * preload.Progress());
    // A load that had something to bring shows it all brought for a frame before the switch.
    if (!preload.IsDone() || (!it->second.preload.empty() && before < 0.9f)) return;
    if (op.AllowSceneActivation()) {
        pendingLoad_->activating = true;
        pendingScene_ = op.SceneName();
    }
}

void World::ActivateScene(const std::string& name) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& s) { return s.first == name; });
    if (it == scenes_.end()) return;
    std::shared_ptr<SceneLoadOperation> op;
    // What the background load brought is held until the new scene has taken it.
    std::shared_ptr<PreloadOperation> preloaded;
    if (pendingLoad_ && pendingLoad_->activating && pendingLoad_->op->SceneName() == name) {
        op = std::move(pendingLoad_->op);
        preloaded = std::move(pendingLoad_->preload);
        pendingLoad_.reset();
    }

    std::vector<Ref<SceneObject>> roots;
    for (const auto& r : active_->roots_)
        roots.emplace_back(r.get());
    for (auto& r : roots)
        if (r) NotifyDestroy(*r);
    active_ = std::make_unique<Scene>(*this, name);
    time_.timeSinceLevelLoad = 0;

    BeginBatch();
    if (it->second.build) it->second.build(*this);
    EndBatch();
    preloaded.reset();
    // What the old scene alone used goes now; what the new one shares with it stays loaded.
    Resources::UnloadUnused();
    if (op) op->Complete();
}

}  // namespace eng
