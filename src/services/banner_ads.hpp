#pragma once
// Stand-in for the house-banner slot, until house banners are built: the class-wide list of
// promotional weeks that the level controller counts, which stays empty for now, and the slot's
// id, which names the banner a slot shows.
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
};

}  // namespace br
