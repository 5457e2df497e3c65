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
    preloadedAssets_.clear();
    op->Cancel();
}

void World::AdvancePendingLoad() {
    if (!pendingLoad_ || pendingLoad_->activating) return;
    SceneLoadOperation& op = *pendingLoad_->op;
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& s) { return s.first == op.SceneName(); });
    const std::vector<std::string>& preload = it->second.preload;
    // One resource a frame: the load's progress moves and the frame stays short.
    if (pendingLoad_->preloaded < preload.size()) {
        const std::string& path = preload[pendingLoad_->preloaded++];
        if (auto asset = Resources::LoadAny(path)) preloadedAssets_.push_back(std::move(asset));
        op.SetProgress(0.9f * static_cast<float>(pendingLoad_->preloaded) /
                       static_cast<float>(preload.size()));
        return;
    }
    op.SetProgress(0.9f);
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
    if (pendingLoad_ && pendingLoad_->activating && pendingLoad_->op->SceneName() == name) {
        op = std::move(pendingLoad_->op);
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
    preloadedAssets_.clear();
    // What the old scene alone used goes now; what the new one shares with it stays loaded.
    Resources::UnloadUnused();
    if (op) op->Complete();
}

}  // namespace eng
