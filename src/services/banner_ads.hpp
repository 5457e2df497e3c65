#pragma once
// Stand-in for the house-banner slot, until house banners are built: the class-wide list of
// promotional weeks that the level controller counts, which stays empty for now, and the slot's
// id, which names the banner a slot shows, and the entry it was last filled with (the week panel
// fills it with a promotional week's entry).
// Main thread only.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "services/banner_data.hpp"

namespace br {

class BannerAds : public eng::Component {
public:
    // One entry per promotional week, in list order.
    static inline std::vector<BannerData> listWeekBanner;
    std::string id;
    BannerData data;

    void SetData(const BannerData& entry) { data = entry; }
};

}  // namespace br
