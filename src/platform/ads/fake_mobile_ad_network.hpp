#pragma once
// The first advert network of tests, with scripted outcomes: each format fills or not, and each
// show of a format ends as scripted (watched to the end, closed early, failed, or held open until
// the test finishes it). Notices arrive at the next Poll, as from a real network. Tests can also
// raise any single notice, in any order, with Emit. Main thread only.
#include <map>

#include "platform/ads/ad_registry.hpp"
#include "platform/ads/mobile_ad_network.hpp"
#include "platform/callback_queue.hpp"

namespace plat {

enum class FakeFill { Fill, NoFill };
enum class FakeShow {
    WatchToEnd,  // opened, the reward (rewarded formats), closed
    CloseEarly,  // opened, closed without a reward
    FailToShow,  // failed to show
    StayOpen,    // opened; the test ends it with FinishShow
};
enum class FakeInitialization { AtNextPoll, Held };

class FakeMobileAdNetwork : public MobileAdNetwork {
public:
    // Script (defaults: every format fills, every show is watched to the end, the network is
    // initialised at the next Poll).
    void SetFill(AdFormat format, FakeFill fill) { fills_[format] = fill; }
    void SetShow(AdFormat format, FakeShow show) { shows_[format] = show; }
    void SetInitialization(FakeInitialization initialization) { initialization_ = initialization; }
    void SetBannerSize(BannerSize size) { bannerSize_ = size; }

    // Drive by hand.
    void CompleteInitialization();
    // Ends a show held open: WatchToEnd or CloseEarly.
    void FinishShow(AdId ad, FakeShow ending);
    void Emit(AdId ad, AdNotice notice, std::string error = {}) {
        ads_.Queue(ad, notice, std::move(error));
    }

    // Observe.
    int LoadCount(AdFormat format) const;
    int ShowCount(AdFormat format) const;
    // The newest advert of a format that the game still holds, or 0.
    AdId Newest(AdFormat format) const { return ads_.Newest(format); }
    const AdRegistry::Ad* Find(AdId ad) const { return ads_.Find(ad); }
    float AdVolume() const { return volume_; }
    bool IsBannerVisible() const;

    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void SetAdVolume(float volume) override { volume_ = volume; }
    AdId Load(AdFormat format, std::string_view unitId, AdListener listener) override;
    bool IsLoaded(AdId ad) const override;
    void Show(AdId ad) override;
    void Hide(AdId ad) override;
    BannerSize BannerPixelSize(AdId ad) const override;
    void Release(AdId ad) override { ads_.Release(ad); }
    void Poll() override;

private:
    AdRegistry ads_;
    CallbackQueue initializationDone_;
    std::function<void()> onInitialized_;
    std::map<AdFormat, FakeFill> fills_;
    std::map<AdFormat, FakeShow> shows_;
    std::map<AdFormat, int> loads_;
    std::map<AdFormat, int> showsCounted_;
    FakeInitialization initialization_ = FakeInitialization::AtNextPoll;
    BannerSize bannerSize_{1080, 168};
    float volume_ = 1.0f;
    bool initialized_ = false;
};

}  // namespace plat
