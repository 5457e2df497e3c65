#pragma once
// The progress store over the preferences. So far only the flag the advertising manager reads:
// adverts switched off ("remove_ads" above 0). Main thread only.

namespace br {

class GameStatic {
public:
    static constexpr const char* kRemoveAdsKey = "remove_ads";

    static bool isRemoveAds();
};

}  // namespace br
