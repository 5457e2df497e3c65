#pragma once
// The advert networks of a build without them: both start, neither ever has an advert. Loads of
// the first network fail, shows of the second finish as failed, each at the next Poll, so every
// caller still hears its one outcome; the first use logs that adverts are not available.
// Main thread only.
#include "platform/ads/ad_registry.hpp"
#include "platform/ads/mobile_ad_network.hpp"
#include "platform/ads/video_ad_network.hpp"
#include "platform/callback_queue.hpp"
#include "platform/unavailable_notice.hpp"

namespace plat {

class UnavailableMobileAdNetwork : public MobileAdNetwork {
public:
    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void SetAdVolume(float) override {}
    AdId Load(AdFormat format, std::string_view unitId, AdListener listener) override;
    bool IsLoaded(AdId) const override { return false; }
    void Show(AdId ad) override;
    void Hide(AdId) override {}
    BannerSize BannerPixelSize(AdId) const override { return {}; }
    void Release(AdId ad) override { ads_.Release(ad); }
    void Poll() override;

private:
    UnavailableNotice notice_{"Adverts"};
    CallbackQueue initialization_;
    AdRegistry ads_;
    bool initialized_ = false;
};

class UnavailableVideoAdNetwork : public VideoAdNetwork {
public:
    void Initialize(std::string_view gameId, AdTestMode testMode) override;
    bool IsInitialized() const override { return initialized_; }
    void SetListener(VideoAdListener listener) override { listener_ = std::move(listener); }
    bool IsReady(std::string_view) const override { return false; }
    void Show(std::string_view placement) override;
    void Poll() override { notices_.RunPending(); }

private:
    UnavailableNotice notice_{"Video adverts"};
    VideoAdListener listener_;
    CallbackQueue notices_;
    bool initialized_ = false;
};

}  // namespace plat
