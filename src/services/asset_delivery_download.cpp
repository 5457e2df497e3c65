/*
 * Runs one pack fetch at a time as a coroutine and swaps the loaded pack. A request starts a
 * fetch, joins the running one or waits in queue_; StartFetch first drops the old pack, so none is
 * loaded while a fetch runs. LoadPackRoutine polls the delivery service, mounts a folder pack as
 * an asset root, answers those who joined and then starts the front of the queue.
 */
#include "services/asset_delivery_download.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "battle/content/stage_templates.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "platform/delivery/asset_delivery_service.hpp"
#include "platform/delivery/folder_asset_bundle.hpp"

namespace br {

void AssetDeliveryDownload::LoadPack(const Song& song, std::function<void()> onSuccess,
                                     std::function<void()> onFail) {
    Callbacks callbacks{std::move(onSuccess), std::move(onFail)};
    if (fetching_ == song.weekId) {
        joined_.push_back(std::move(callbacks));
        return;
    }
    if (fetching_) {
        queue_.push_back({song.weekId, std::move(callbacks)});
        isDone = false;
        return;
    }
    StartFetch(song.weekId, std::move(callbacks));
}

void AssetDeliveryDownload::StartFetch(std::string week, Callbacks callbacks) {
    isDone = false;
    weekId.clear();
    Unload();
    // Copied, not moved, because the routine below still needs the name.
    fetching_ = week;
    joined_.assign(1, std::move(callbacks));
    StartRoutine(LoadPackRoutine(std::move(week)));
}

eng::Routine AssetDeliveryDownload::LoadPackRoutine(std::string week) {
    plat::AssetDeliveryService& delivery = plat::AssetDelivery();
    const plat::PackRequestId request = delivery.RetrievePack(week);
    while (!delivery.State(request).IsDone()) {
        const plat::PackState state = delivery.State(request);
        // Whole percent, cut rather than rounded: progress 0.456 gives 4560, and 4560 / 100 is 45.
        const int percent = static_cast<int>(state.progress * 10000.0f) / 100;
        statusText = fmt::format("Downloading data...{}%", percent);
        // Any answer ends the wait; the status is then read again, and the question is shown anew
        // if it still waits for Wi-Fi.
        while (delivery.State(request).status == plat::PackStatus::WaitingForWifi) {
            // Shared: the answer may come after this routine has ended with its object.
            auto answered = std::make_shared<bool>(false);
            delivery.ShowCellularDataConfirmation(
                [answered](plat::CellularAnswer) { *answered = true; });
            auto wait = eng::WaitUntil::Owning([answered] { return *answered; });
            co_await wait;
        }
        co_await eng::NextFrame{};
    }
    const plat::PackState state = delivery.State(request);
    isDone = true;
    fetching_.reset();
    // Moved out before any callback runs, since a callback may call LoadPack and that can write to
    // joined_.
    std::vector<Callbacks> callbacks = std::move(joined_);
    joined_.clear();
    if (state.status == plat::PackStatus::Failed) {
        eng::Log::Error("Couldn't load pack {} : {}", week, plat::PackErrorName(state.error));
        delivery.Forget(request);
        for (auto& c : callbacks)
            if (c.onFail) c.onFail();
    } else {
        currentAsset = delivery.TakeBundle(request);
        // Only a folder bundle has a root to add; for another kind root_ stays empty and Unload
        // leaves the roots alone.
        if (auto* folder = dynamic_cast<const plat::FolderAssetBundle*>(currentAsset.get())) {
            root_ = folder->Root();
            auto roots = eng::Resources::Roots();
            roots.push_back(root_);
            eng::Resources::SetRoots(std::move(roots));
            content::RegisterPackStages(root_);
        }
        weekId = week;
        for (auto& c : callbacks)
            if (c.onSuccess) c.onSuccess();
        eng::Log::Info("All asset packs loaded");
    }
    if (!queue_.empty()) {
        Waiting next = std::move(queue_.front());
        queue_.erase(queue_.begin());
        // The rest of the queue joins or keeps waiting behind the new fetch.
        StartFetch(next.weekId, std::move(next.callbacks));
        // next.weekId was passed by copy above, so it can still be compared here. With B, C, B
        // queued, the first B is fetched, the second B joins it and C stays.
        for (auto it = queue_.begin(); it != queue_.end();) {
            if (it->weekId != next.weekId) {
                ++it;
                continue;
            }
            joined_.push_back(std::move(it->callbacks));
            it = queue_.erase(it);
        }
    }
}

// An empty root_ means no root was added, so this can run with nothing loaded. The folder leaves
// the roots before the bundle is released.
void AssetDeliveryDownload::Unload() {
    if (!root_.empty()) {
        auto roots = eng::Resources::Roots();
        std::erase(roots, root_);
        eng::Resources::SetRoots(std::move(roots));
        root_.clear();
    }
    currentAsset.reset();
}

void AssetDeliveryDownload::OnDestroy() {
    Unload();
    Singleton::OnDestroy();
}

}  // namespace br
