#pragma once
// A world with the advertising manager over the fake advert networks, a recording analytics
// service, in-memory preferences and tuning that is put back afterwards. Frames step in quarter
// seconds of real time, so the spacing clocks meet their borders exactly.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "foundation/memory_prefs_scope.hpp"
#include "foundation/tuning_restore.hpp"
#include "platform/ads/fake_mobile_ad_network.hpp"
#include "platform/ads/fake_video_ad_network.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/service_slot.hpp"
#include "platform/settings/operator_settings.hpp"
#include "screens/alpha_loading.hpp"
#include "services/ads_manager.hpp"
#include "services/banner_area.hpp"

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

// What a caller heard, in order.
struct Heard {
    std::vector<std::string> calls;

    AdsManager::ResultCallback Result() {
        return [this](bool shown) { calls.push_back(shown ? "shown" : "not shown"); };
    }
    AdsManager::Callback Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }
};

class AdsHarness {
public:
    static constexpr double kFrame = 0.25;

    AdsHarness() : settings_(plat::InstallSettings(AdUnits())) {
        BannerArea::heightDevideWidth = 0;
        world = std::make_unique<eng::World>();
        world->AddHook(eng::FramePhase::Input, [] {
            plat::MobileAds().Poll();
            plat::VideoAds().Poll();
        });
    }
    ~AdsHarness() {
        world.reset();
        plat::InstallSettings(std::move(settings_));
    }
    AdsHarness(const AdsHarness&) = delete;
    AdsHarness& operator=(const AdsHarness&) = delete;

    // Creates the manager and runs the frames in which the networks start and the adverts load.
    AdsManager& Start() {
        ads = world->CreateObject("AdsManager")->AddComponent<AdsManager>();
        Frames(3);
        return *ads;
    }
    void Frame() { world->Step(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    double Now() const { return world->GetTime().unscaledTime; }
    // Runs one frame that ends at the given real time (after the current one).
    void RunTo(double seconds) { world->Step(seconds - Now()); }

    // The loading overlay's background: 1 raised, 0 lowered or never raised.
    float OverlayAlpha() const {
        AlphaLoading* overlay = AlphaLoading::Instance();
        return overlay ? overlay->bgAlpha : 0;
    }

    MemoryPrefsScope prefs;
    TuningRestore tuning;
    plat::ScopedInstall<plat::FakeMobileAdNetwork> mobile{plat::InstallMobileAds};
    plat::ScopedInstall<plat::FakeVideoAdNetwork> video{plat::InstallVideoAds};
    plat::ScopedInstall<plat::RecordingAnalytics> analytics{plat::InstallAnalytics};
    std::unique_ptr<eng::World> world;
    AdsManager* ads = nullptr;

private:
    plat::OperatorSettings settings_;
};

}  // namespace br::testing
