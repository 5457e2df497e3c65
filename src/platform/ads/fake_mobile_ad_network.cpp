/*
 * Plays an advert network from a script. Load and Show look up the scripted outcome for the
 * format, count the call and queue the matching notices in the registry; listeners hear of them
 * when Poll delivers. Initialization takes a similar route through its own callback queue.
 */
#include "platform/ads/fake_mobile_ad_network.hpp"

namespace plat {
namespace {

template <class Map, class Value>
Value Lookup(const Map& map, AdFormat format, Value fallback) {
    auto it = map.find(format);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

void FakeMobileAdNetwork::Initialize(std::function<void()> onInitialized) {
    onInitialized_ = std::move(onInitialized);
    if (initialization_ == FakeInitialization::AtNextPoll) CompleteInitialization();
}

void FakeMobileAdNetwork::CompleteInitialization() {
    initializationDone_.Post([this] {
        // Set inside the posted job, so IsInitialized stays false until the Poll that runs it.
        initialized_ = true;
        if (auto done = std::move(onInitialized_)) done();
    });
}

AdId FakeMobileAdNetwork::Load(AdFormat format, std::string_view unitId, AdListener listener) {
    ++loads_[format];
    const AdId id = ads_.Add(format, unitId, std::move(listener));
    if (Lookup(fills_, format, FakeFill::Fill) == FakeFill::Fill)
        ads_.Queue(id, AdNotice::Loaded);
    else
        ads_.Queue(id, AdNotice::FailedToLoad, "no fill");
    return id;
}

bool FakeMobileAdNetwork::IsLoaded(AdId ad) const {
    const AdRegistry::Ad* found = ads_.Find(ad);
    return found && found->loaded;
}

void FakeMobileAdNetwork::Show(AdId id) {
    AdRegistry::Ad* ad = ads_.Find(id);
    if (!ad) return;
    ++showsCounted_[ad->format];
    if (ad->format == AdFormat::Banner) {
        // A banner that has not loaded stays hidden and sends no notice.
        ad->visible = ad->loaded;
        return;
    }
    if (!ad->loaded) {
        ads_.Queue(id, AdNotice::FailedToShow, "not loaded");
        return;
    }
    const FakeShow show = Lookup(shows_, ad->format, FakeShow::WatchToEnd);
    if (show == FakeShow::FailToShow) {
        ads_.Queue(id, AdNotice::FailedToShow, "scripted failure");
        return;
    }
    // A full-screen advert shows once.
    ad->loaded = false;
    // Set now and not at Poll, so an advert released in between survives until its Closed notice.
    ad->showing = true;
    ads_.Queue(id, AdNotice::Opened);
    if (show != FakeShow::StayOpen) FinishShow(id, show);
}

void FakeMobileAdNetwork::FinishShow(AdId id, FakeShow ending) {
    const AdRegistry::Ad* ad = ads_.Find(id);
    if (!ad) return;
    // The reward goes before the close, because Closed erases a released advert and a later reward
    // would find nothing.
    if (ending == FakeShow::WatchToEnd && IsRewarded(ad->format))
        ads_.Queue(id, AdNotice::RewardEarned);
    ads_.Queue(id, AdNotice::Closed);
}

void FakeMobileAdNetwork::Hide(AdId id) {
    if (AdRegistry::Ad* ad = ads_.Find(id)) ad->visible = false;
}

BannerSize FakeMobileAdNetwork::BannerPixelSize(AdId id) const {
    const AdRegistry::Ad* ad = ads_.Find(id);
    return ad && ad->format == AdFormat::Banner && ad->loaded ? bannerSize_ : BannerSize{};
}

bool FakeMobileAdNetwork::IsBannerVisible() const {
    // With no banner held, Newest gives 0, an id never handed out, so Find returns null.
    const AdRegistry::Ad* banner = ads_.Find(ads_.Newest(AdFormat::Banner));
    return banner && banner->visible;
}

int FakeMobileAdNetwork::LoadCount(AdFormat format) const {
    return Lookup(loads_, format, 0);
}

int FakeMobileAdNetwork::ShowCount(AdFormat format) const {
    return Lookup(showsCounted_, format, 0);
}

void FakeMobileAdNetwork::Poll() {
    // Initialization runs first, so the notice of a Load made in its callback is delivered in this
    // same Poll.
    initializationDone_.RunPending();
    ads_.Deliver();
}

}  // namespace plat
