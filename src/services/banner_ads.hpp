#pragma once
// Stand-in for the house-banner slot, until house banners are built: the class-wide list of
// promotional weeks that the level controller counts, which stays empty for now.
// Main thread only.
#include <vector>

#include "engine/core/component.hpp"
#include "services/banner_data.hpp"

namespace br {

class BannerAds : public eng::Component {
public:
    // One entry per promotional week, in list order.
    static inline std::vector<BannerData> listWeekBanner;
};

}  // namespace br
