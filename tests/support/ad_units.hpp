#pragma once
// Operator settings with every advert unit set, for tests that run the advertising manager.
#include "platform/settings/operator_settings.hpp"

namespace br::testing {

inline plat::OperatorSettings AdUnits() {
    plat::OperatorSettings settings;
    settings.bannerAdUnitId = "banner-unit";
    settings.interstitialAdUnitId = "interstitial-unit";
    settings.rewardedAdUnitId = "rewarded-unit";
    settings.rewardedInterstitialAdUnitId = "rewarded-interstitial-unit";
    settings.videoAdsGameId = "video-game";
    return settings;
}

}  // namespace br::testing
