#pragma once
// The content-pack download: fetches the pack of a song's week from the platform's asset
// delivery, shows its progress as a text for the loading overlay, and holds the one pack that is
// loaded at a time. While a pack is loaded its folder is one more asset root and its stages are
// registered under their song ids, which the battle's stage loading looks for. A second request
// for the pack being fetched joins the running fetch; one for another pack waits its turn and
// starts when the running one ends. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/routine.hpp"
#include "foundation/singleton.hpp"
#include "foundation/song.hpp"
#include "platform/delivery/asset_bundle.hpp"

namespace br {

class AssetDeliveryDownload : public Singleton<AssetDeliveryDownload> {
public:
    // The last requested pack has finished, with or without success.
    bool isDone = true;
    // The loaded pack; none while loading and after a failure.
    std::unique_ptr<plat::AssetBundle> currentAsset;
    // The week id of currentAsset; empty while loading and after a failure.
    std::string weekId;
    // The progress text shown on the loading overlay.
    std::string statusText;

    // Starts fetching the pack of the song's week; callbacks may be empty.
    void LoadPack(const Song& song, std::function<void()> onSuccess, std::function<void()> onFail);

    void OnDestroy() override;

private:
    struct Callbacks {
        std::function<void()> onSuccess;
        std::function<void()> onFail;
    };
    struct Waiting {
        std::string weekId;
        Callbacks callbacks;
    };

    void StartFetch(std::string week, Callbacks callbacks);
    eng::Routine LoadPackRoutine(std::string week);
    void Unload();

    // The week being fetched, and everyone waiting for it.
    std::optional<std::string> fetching_;
    std::vector<Callbacks> joined_;
    std::vector<Waiting> queue_;
    std::filesystem::path root_;
};

}  // namespace br
