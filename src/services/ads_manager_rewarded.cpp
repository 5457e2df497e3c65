/*
 * Runs the rewarded flows and turns network notices into at most one outcome for each show. A
 * request stores its three callbacks under a new show number, then looks for an advert to serve
 * it. Notices find the number through shownAds_, and TakeOutcome hands out one callback and erases
 * the entry, so a later notice finds nothing. RewardShow posts success to the next Update; failure
 * runs inside the notice or request, and a skip does either. The request functions keep the next
 * advert loading.
 */
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "services/ads_manager.hpp"

namespace br {

using plat::AdEventAction;
using plat::AdEventType;

// Each outcome is wrapped so that the caller's own callback runs first and the banner returns
// after it, whichever way the show ends. The interstitial sources store no result in the entry, so
// their opened notice does nothing and OnFullScreenAdClosed pays when they close.
void AdsManager::ShowRewardedAd(Callback onSuccess, Callback onFail, Callback onSkip,
                                bool isHideLoading) {
    hideBannerView(true);
    PendingShow pending;
    pending.rewarded = true;
    pending.success = [this, onSuccess = std::move(onSuccess), isHideLoading] {
        if (onSuccess) onSuccess();
        showBannerView();
        if (isHideLoading) LowerOverlay();
        // Starts the pause of kSecondsAfterReward that CanShowInterstitial checks.
        lastRewardTime = Now();
    };
    pending.fail = [this, onFail = std::move(onFail)] {
        if (onFail) onFail();
        showBannerView();
    };
    pending.skip = [this, onSkip = std::move(onSkip)] {
        if (onSkip) onSkip();
        showBannerView();
    };
    const ShowId show = AddShow(std::move(pending));
    // Reward, RewardSkip and RewardError act on the latest request; once it has ended, its number
    // matches no entry and they do nothing.
    currentRewardShow_ = show;

    // The editor's exception for the first source is never applied: every run may use it.
    if (CanShowMobile(rewardedAd)) {
        ShowMobileAd(rewardedAd, show);
    } else if (CanShowVideo(plat::VideoAdNetwork::kRewardedPlacement)) {
        ShowVideo(plat::VideoAdNetwork::kRewardedPlacement, show);
    } else if (isInterstitialReady()) {
        ShowMobileAd(interstitialAd, show);
        RequestInterstitial();
        plat::Analytics().Ad(AdEventAction::Show, AdEventType::Interstitial, kMobileAdsLabel,
                             interstitialAdUnitId);
    } else if (CanShowVideo(plat::VideoAdNetwork::kDefaultPlacement)) {
        ShowVideo(plat::VideoAdNetwork::kDefaultPlacement, show);
        plat::Analytics().Ad(AdEventAction::Show, AdEventType::Interstitial, kVideoAdsLabel,
                             videoAdsGameId);
    } else {
        RunOutcomeNow(show, Outcome::Failure);
        RequestRewardedAd();
        plat::Analytics().Ad(AdEventAction::FailedShow, AdEventType::RewardedVideo, kMobileAdsLabel,
                             rewardedAdUnitId);
        eng::Log::Info("No video available");
        return;
    }
    RaiseOverlay();
}

// The callbacks are stored unwrapped, and there is no second source: without a loaded advert the
// caller's failure runs before this returns, and a new load is started.
void AdsManager::ShowRewardedInterstitialAd(Callback onSuccess, Callback onFail, Callback onSkip) {
    PendingShow pending;
    pending.rewarded = true;
    pending.success = std::move(onSuccess);
    pending.fail = std::move(onFail);
    pending.skip = std::move(onSkip);
    const ShowId show = AddShow(std::move(pending));
    currentRewardShow_ = show;

    if (IsRewardedInterstitialAdReady()) {
        RaiseOverlay();
        ShowMobileAd(rewardedInterstitialAd, show);
        return;
    }
    RunOutcomeNow(show, Outcome::Failure);
    RequestRewardedInterstitial();
    plat::Analytics().Ad(AdEventAction::FailedShow, AdEventType::RewardedVideo, kMobileAdsLabel,
                         interstitialAdUnitId);
    eng::Log::Info("No reward full video available");
}

// Needs no IsLoaded call, because the field is given an id only by the loaded notice.
bool AdsManager::IsRewardedInterstitialAdReady() const {
    // From the moment it is asked to show, not only once its opened notice has come.
    return rewardedInterstitialAd != 0 && !shownAds_.contains(rewardedInterstitialAd);
}

// Outcomes.

bool AdsManager::TakeOutcome(ShowId show, Outcome outcome, Callback& callback) {
    auto it = shows_.find(show);
    // Show 0, a show already ended and a gate's show are all refused here, and callback is left
    // untouched.
    if (it == shows_.end() || !it->second.rewarded) return false;
    PendingShow& pending = it->second;
    // Moves out the one callback that applies; the erase then drops the other two before the
    // caller runs anything, so the callback may start a new show.
    callback = std::move(outcome == Outcome::Success   ? pending.success
                         : outcome == Outcome::Failure ? pending.fail
                                                       : pending.skip);
    shows_.erase(it);
    return true;
}

// Leaves the overlay to its callers: OnFullScreenAdClosed has lowered it already and the request
// functions have not raised it.
void AdsManager::RunOutcomeNow(ShowId show, Outcome outcome) {
    Callback callback;
    if (TakeOutcome(show, outcome, callback) && callback) callback();
}

void AdsManager::Reward() {
    RewardShow(currentRewardShow_);
}

void AdsManager::RewardSkip() {
    SkipShow(currentRewardShow_);
}

void AdsManager::RewardError() {
    FailShow(currentRewardShow_);
}

void AdsManager::RewardShow(ShowId show) {
    Callback success;
    // The show ends here although its callback waits for Update. If the close notice comes in
    // between, it finds no entry and posts no skip.
    if (!TakeOutcome(show, Outcome::Success, success)) return;
    // Success always reaches the caller from the next update, never from inside a notice.
    mainThread_.Post([this, success = std::move(success)]() mutable {
        InvokeRewardSuccess(std::move(success));
    });
}

void AdsManager::InvokeRewardSuccess(Callback success) {
    if (success) success();
}

void AdsManager::SkipShow(ShowId show) {
    Callback skip;
    // Returning here also keeps a late notice from lowering an overlay that a newer show has
    // raised.
    if (!TakeOutcome(show, Outcome::Skip, skip)) return;
    if (skip) skip();
    LowerOverlay();
}

void AdsManager::FailShow(ShowId show) {
    Callback fail;
    if (!TakeOutcome(show, Outcome::Failure, fail)) return;
    if (fail) fail();
    LowerOverlay();
}

// The first network's rewarded advert.

void AdsManager::RequestRewardedAd() {
    ReleaseUnlessShown(rewardedAd);
    auto id = std::make_shared<plat::AdId>(0);
    eng::Ref<AdsManager> self(this);
    plat::AdListener listener;
    // A failed load is not the outcome of any show: a show in progress keeps its own.
    listener.onFailedToLoad = [](const std::string& error) {
        eng::Log::Info("Fail to load. Try load again ({})", error);
    };
    // Only marks the show; the payment waits for the close, which reads the mark. A repeated
    // notice therefore changes nothing.
    listener.onRewardEarned = [self, id] {
        if (!self) return;
        auto shown = self->shownAds_.find(*id);
        if (shown == self->shownAds_.end()) return;
        if (auto pending = self->shows_.find(shown->second); pending != self->shows_.end())
            pending->second.earned = true;
    };
    listener.onFailedToShow = [self, id](const std::string& error) {
        if (!self) return;
        eng::Log::Warning("Rewarded ad failed to show {}", error);
        // Must come before RequestRewardedAd: while the advert is listed as shown,
        // ReleaseUnlessShown would leave it unreleased.
        const ShowId show = self->TakeShownAd(*id);
        // The advert is spent; the next show needs a fresh one.
        if (*id == self->rewardedAd) self->RequestRewardedAd();
        self->FailShow(show);
    };
    listener.onClosed = [self, id] {
        if (!self) return;
        const ShowId show = self->TakeShownAd(*id);
        self->RequestRewardedAd();
        eng::Log::Info("Done reward video. Try load again");
        auto pending = self->shows_.find(show);
        if (pending == self->shows_.end()) return;
        if (pending->second.earned) {
            self->RewardShow(show);
            plat::Analytics().Ad(AdEventAction::Show, AdEventType::RewardedVideo, kMobileAdsLabel,
                                 self->rewardedAdUnitId);
        } else {
            // The skip waits for the next Update; if the show has ended by then, SkipShow does
            // nothing.
            self->mainThread_.Post([self, show] {
                if (self) self->SkipShow(show);
            });
        }
    };
    rewardedAd = *id =
        plat::MobileAds().Load(plat::AdFormat::Rewarded, rewardedAdUnitId, std::move(listener));
}

// The rewarded interstitial.

void AdsManager::RequestRewardedInterstitial() {
    // Drops only a load still in progress. An advert that is ready stays in rewardedInterstitialAd
    // until a new one has loaded, so asking for another does not take away the one at hand.
    if (loadingRewardedInterstitial_) plat::MobileAds().Release(loadingRewardedInterstitial_);
    auto id = std::make_shared<plat::AdId>(0);
    eng::Ref<AdsManager> self(this);
    plat::AdListener listener;
    listener.onLoaded = [self, id] {
        if (!self) return;
        eng::Log::Info("Rewarded interstitial ad loaded");
        if (self->loadingRewardedInterstitial_ == *id) self->loadingRewardedInterstitial_ = 0;
        // The test keeps a repeated loaded notice from releasing the very advert it reports.
        if (self->rewardedInterstitialAd != *id)
            self->ReleaseUnlessShown(self->rewardedInterstitialAd);
        self->rewardedInterstitialAd = *id;
    };
    listener.onFailedToLoad = [self, id](const std::string&) {
        if (self && self->loadingRewardedInterstitial_ == *id) {
            plat::MobileAds().Release(*id);
            self->loadingRewardedInterstitial_ = 0;
        }
    };
    listener.onFailedToShow = [self, id](const std::string&) {
        if (!self) return;
        const ShowId show = self->TakeShownAd(*id);
        // TakeShownAd does not release an advert this field still holds, so it is released here by
        // hand.
        if (self->rewardedInterstitialAd == *id) {
            // As after a dismissal, the next revive offer needs a fresh one.
            self->rewardedInterstitialAd = 0;
            plat::MobileAds().Release(*id);
            self->RequestRewardedInterstitial();
        }
        self->FailShow(show);
        eng::Log::Info("Rewarded interstitial ad has failed to present.");
    };
    listener.onOpened = [self, id] {
        if (!self) return;
        // With the field empty, TakeShownAd releases the advert when it closes, and
        // IsRewardedInterstitialAdReady turns false until another has loaded.
        if (self->rewardedInterstitialAd == *id) self->rewardedInterstitialAd = 0;
        eng::Log::Info("Rewarded interstitial ad has presented.");
    };
    listener.onRewardEarned = [self, id] {
        if (!self) return;
        auto shown = self->shownAds_.find(*id);
        // Pays at the notice itself, not at the close as the listener in RequestRewardedAd does.
        if (shown != self->shownAds_.end()) self->RewardShow(shown->second);
    };
    listener.onClosed = [self, id] {
        if (!self) return;
        eng::Log::Info("Rewarded interstitial ad has dismissed presentation.");
        const ShowId show = self->TakeShownAd(*id);
        self->RequestRewardedInterstitial();
        eng::Log::Info("Done reward video. Try load again");
        // A show still pending was not paid: the reward-earned notice ends it with success.
        if (self->shows_.contains(show))
            self->mainThread_.Post([self, show] {
                if (self) self->SkipShow(show);
            });
    };
    // Revenue is not a reward: the notice only logs.
    listener.onPaid = [] { eng::Log::Info("Rewarded interstitial ad has received a paid event."); };
    loadingRewardedInterstitial_ = *id = plat::MobileAds().Load(
        plat::AdFormat::RewardedInterstitial, rewardedInterstitialAdUnitId, std::move(listener));
}

// The second network's rewarded placement.

void AdsManager::HandleVideoAdsRewardedResult(ShowId show, plat::VideoAdResult result) {
    // OnVideoAdFinished has cleared videoShow_ by now, so a failure or skip callback, which runs
    // inside the notice, can ask for another video.
    switch (result) {
        case plat::VideoAdResult::Failed:
            FailShow(show);
            break;
        case plat::VideoAdResult::Skipped:
            eng::Log::Info("The ad was skipped before reaching the end.");
            SkipShow(show);
            break;
        case plat::VideoAdResult::Completed:
            eng::Log::Info("The ad was successfully shown.");
            RewardShow(show);
            plat::Analytics().Ad(AdEventAction::Show, AdEventType::RewardedVideo, kVideoAdsLabel,
                                 kVideoRewardedLabel);
            break;
    }
}

}  // namespace br
