/*
 * Simulates loads and shows for adverts kept in a registry. Load rolls an outcome and a due time,
 * and CompleteDueLoads later queues the matching notice. Show drives either the banner strip or a
 * card on the shared screen, whose end comes back through EndShow. Nothing here calls an advert's
 * listener directly: notices are queued on the registry and handed out by Poll.
 */
#include "platform/ads/simulated_mobile_ad_network.hpp"

namespace plat {

SimulatedMobileAdNetwork::SimulatedMobileAdNetwork(std::shared_ptr<SimulatedAdScreen> screen,
                                                   SimulatedAdSettings settings, std::uint32_t seed)
    : screen_(std::move(screen)), settings_(settings), dice_(seed) {}

SimulatedMobileAdNetwork::~SimulatedMobileAdNetwork() {
    // The card's callback holds this object, and the shared screen may outlive it, so the card
    // must go first.
    screen_->DropCard(card_);
    // The strip is cleared only if this network's banner holds it.
    if (banner_) screen_->SetBanner(false, {});
}

void SimulatedMobileAdNetwork::Initialize(std::function<void()> onInitialized) {
    // IsInitialized stays false until Poll runs this.
    initialization_.Post([this, done = std::move(onInitialized)] {
        initialized_ = true;
        if (done) done();
    });
}

AdId SimulatedMobileAdNetwork::Load(AdFormat format, std::string_view unitId, AdListener listener) {
    const AdId id = ads_.Add(format, unitId, std::move(listener));
    // The outcome is rolled now, not when due, so the dice sequence follows the order of calls and
    // not the timing of frames.
    loads_[id] = {screen_->Now() + settings_.loadSeconds, dice_.RollLoad(settings_)};
    return id;
}

bool SimulatedMobileAdNetwork::IsLoaded(AdId ad) const {
    const AdRegistry::Ad* found = ads_.Find(ad);
    return found && found->loaded;
}

void SimulatedMobileAdNetwork::Show(AdId id) {
    AdRegistry::Ad* ad = ads_.Find(id);
    if (!ad) return;
    if (ad->format == AdFormat::Banner) {
        // Showing a banner that has not loaded is not remembered; Show must be called again after
        // the load.
        ad->visible = ad->loaded;
        if (ad->visible) banner_ = id;
        UpdateBanner();
        return;
    }
    ShowFullScreen(id, *ad);
}

void SimulatedMobileAdNetwork::ShowFullScreen(AdId id, AdRegistry::Ad& ad) {
    if (!ad.loaded) {
        ads_.Queue(id, AdNotice::FailedToShow, "the advert has not loaded");
        return;
    }
    // A failed roll leaves the advert loaded, so it can be shown again; so does a screen already
    // taken.
    if (dice_.Chance(settings_.showFailurePercent)) {
        ads_.Queue(id, AdNotice::FailedToShow, "simulated show failure");
        return;
    }
    // Copied for the callback, which then does not depend on the advert still being registered
    // when the card ends.
    const AdFormat format = ad.format;
    const bool rewarded = IsRewarded(format);
    card_ = screen_->OpenCard(rewarded ? AdCardKind::Rewarded : AdCardKind::Interstitial,
                              rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds,
                              [this, id, format](AdCardEnd end) { EndShow(id, format, end); });
    if (!card_) {
        ads_.Queue(id, AdNotice::FailedToShow, "another advert is on screen");
        return;
    }
    // A full-screen advert shows once.
    ad.loaded = false;
    ad.showing = true;
    ads_.Queue(id, AdNotice::Opened);
    if (format == AdFormat::RewardedInterstitial) ads_.Queue(id, AdNotice::Paid);
}

// Runs inside the screen's Update, which another network sharing the screen may have called, so it
// only queues notices.
void SimulatedMobileAdNetwork::EndShow(AdId id, AdFormat format, AdCardEnd end) {
    card_ = 0;
    // Queued ahead of Closed, so the reward is heard before the close. A card closed early, or a
    // plain interstitial, yields Closed alone.
    if (end == AdCardEnd::TimeUp && IsRewarded(format)) ads_.Queue(id, AdNotice::RewardEarned);
    ads_.Queue(id, AdNotice::Closed);
}

void SimulatedMobileAdNetwork::Hide(AdId id) {
    if (AdRegistry::Ad* ad = ads_.Find(id)) ad->visible = false;
    UpdateBanner();
}

BannerSize SimulatedMobileAdNetwork::BannerPixelSize(AdId id) const {
    const AdRegistry::Ad* ad = ads_.Find(id);
    return ad && ad->format == AdFormat::Banner && ad->loaded ? screen_->BannerSizeForWidth()
                                                              : BannerSize{};
}

void SimulatedMobileAdNetwork::Release(AdId id) {
    // Forgetting the pending load keeps it from coming due for a released advert.
    loads_.erase(id);
    ads_.Release(id);
    UpdateBanner();
}

// Works out the strip afresh from the advert's flags; Show, Hide and Release call it after their
// changes. A banner that is gone or hidden also gives up banner_.
void SimulatedMobileAdNetwork::UpdateBanner() {
    const AdRegistry::Ad* banner = ads_.Find(banner_);
    const bool up = banner && banner->visible && banner->loaded;
    if (!up) banner_ = 0;
    screen_->SetBanner(up, up ? screen_->BannerSizeForWidth() : BannerSize{});
}

void SimulatedMobileAdNetwork::CompleteDueLoads() {
    const double now = screen_->Now();
    for (auto it = loads_.begin(); it != loads_.end();) {
        // A load due exactly now completes, so with a load time of 0 it is done at the next Poll.
        if (it->second.due > now) {
            ++it;
            continue;
        }
        switch (it->second.outcome) {
            case SimulatedLoad::Filled:
                ads_.Queue(it->first, AdNotice::Loaded);
                break;
            case SimulatedLoad::NoFill:
                ads_.Queue(it->first, AdNotice::FailedToLoad, "no fill");
                break;
            case SimulatedLoad::Error:
                ads_.Queue(it->first, AdNotice::FailedToLoad, "simulated network error");
                break;
        }
        // Erasing makes each load complete once, and the returned iterator keeps the loop valid.
        it = loads_.erase(it);
    }
}

void SimulatedMobileAdNetwork::Poll() {
    // The screen and the loads go first, so the notices they queue are there for Deliver in this
    // same Poll.
    screen_->Update();
    CompleteDueLoads();
    initialization_.RunPending();
    ads_.Deliver();
}

}  // namespace plat
