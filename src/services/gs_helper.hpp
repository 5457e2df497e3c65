#pragma once
// The backend's requests and the reading of their replies: the house-banner list, the chart of
// one song and the song catalogue. Requests are made only while the tuning value "ISCLLAPI" is
// above 0; otherwise nothing is sent and no callback runs. A reply that is empty or says the
// service has no such request ("No have function") counts as no data. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/singleton.hpp"
#include "services/banner_data.hpp"

namespace br {

using BannerDataList = std::vector<BannerData>;

class GSHelper : public Singleton<GSHelper> {
public:
    // The start of every body; its members are written compactly in the order they are added.
    static nlohmann::ordered_json GetRequestBaseData();

    // The banner list for the application and slot; none for no list.
    void RQGetAdsData(const std::string& gameId, const std::string& adsId,
                      std::function<void(std::optional<BannerDataList>)> callback);
    // Fetches a song's chart into the data folder under its file id + ".json"; true once stored.
    void RQGetSongData(const std::string& songId, std::function<void(bool)> callback);
    // Fetches the song catalogue and stores each song's information; true once the reply was
    // read as a catalogue.
    void RQGetAllSongData(int version, int id, std::function<void(bool)> callback);
};

}  // namespace br
