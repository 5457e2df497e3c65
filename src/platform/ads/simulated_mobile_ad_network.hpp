#pragma once
// The desktop's first advert network: it behaves like a real network serving test adverts. A load
// completes after the settings' load time and fills, fails with an error or finds no fill as the
// settings' chances say (rolled on seeded dice); a full-screen advert puts a card on the shared
// advert screen: an interstitial closes after its seconds or a tap, a rewarded advert pays only
// when its countdown has run out, and closing it early is a skip. A rewarded interstitial also
// reports a paid notice when it opens. The banner is the strip at the bottom. Every notice waits
// for Poll, which the frame loop calls once a frame in its input phase. Main thread only.
#include <functional>
#include <map>
#include <memory>

#include "platform/ads/ad_registry.hpp"
#include "platform/ads/mobile_ad_network.hpp"
#include "platform/ads/simulated_ad_screen.hpp"
#include "platform/ads/simulated_ad_settings.hpp"
#include "platform/callback_queue.hpp"

namespace plat {

class SimulatedMobileAdNetwork : public MobileAdNetwork {
public:
    SimulatedMobileAdNetwork(std::shared_ptr<SimulatedAdScreen> screen,
                             SimulatedAdSettings settings,
                             std::uint32_t seed = AdDice::kDefaultSeed);
    ~SimulatedMobileAdNetwork() override;
    SimulatedMobileAdNetwork(const SimulatedMobileAdNetwork&) = delete;
    SimulatedMobileAdNetwork& operator=(const SimulatedMobileAdNetwork&) = delete;

    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void SetAdVolume(float volume) override { volume_ = volume; }
    AdId Load(AdFormat format, std::string_view unitId, AdListener listener) override;
    bool IsLoaded(AdId ad) const override;
    void Show(AdId ad) override;
    void Hide(AdId ad) override;
    BannerSize BannerPixelSize(AdId ad) const override;
    void Release(AdId ad) override;
    void Poll() override;

    float AdVolume() const { return volume_; }

private:
    struct PendingLoad {
        double due;
        SimulatedLoad outcome;
    };

    void ShowFullScreen(AdId id, AdRegistry::Ad& ad);
    void EndShow(AdId id, AdFormat format, AdCardEnd end);
    void CompleteDueLoads();
    void UpdateBanner();

    std::shared_ptr<SimulatedAdScreen> screen_;
    SimulatedAdSettings settings_;
    AdDice dice_;
    AdRegistry ads_;
    std::map<AdId, PendingLoad> loads_;
    CallbackQueue initialization_;
    AdCardId card_ = 0;  // this network's card on the screen, if any
    AdId banner_ = 0;    // the banner on screen, if any
    float volume_ = 1.0f;
    bool initialized_ = false;
};

}  // namespace plat
