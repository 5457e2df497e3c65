#include "services/asset_delivery_download.hpp"

#include "engine/core/log.hpp"

namespace br {

void AssetDeliveryDownload::LoadPack(const Song& song, std::function<void()> /*onSuccess*/,
                                     std::function<void()> onFail) {
    eng::Log::Error("Couldn't load pack {} : content packs are not available yet", song.weekId);
    isDone = true;
    weekId.clear();
    if (onFail) onFail();
}

}  // namespace br
