#pragma once
// Stand-in for the content-pack download, until packs are fetched: the state that the level
// controller and the scene changes read (no pack is loaded yet, so weekId stays empty), and a
// LoadPack that logs and ends at once as a failure. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "foundation/singleton.hpp"
#include "foundation/song.hpp"

namespace br {

class AssetDeliveryDownload : public Singleton<AssetDeliveryDownload> {
public:
    // The last requested pack has finished, with or without success.
    bool isDone = true;
    // The week id of the loaded pack; empty while loading, after a failure and with no pack.
    std::string weekId;
    // The progress text shown on the loading overlay.
    std::string statusText;

    // Starts fetching the pack of the song's week; callbacks may be empty.
    void LoadPack(const Song& song, std::function<void()> onSuccess, std::function<void()> onFail);
};

}  // namespace br
