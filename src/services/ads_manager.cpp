/*
 * Starts both advert networks and runs the banner and the interstitial gate, with the bookkeeping
 * that the rewarded flows share. A request becomes an entry in shows_, and its number travels with
 * the advert through shownAds_ or videoShow_ until a network notice brings it back. Interstitial
 * notices end in OnFullScreenAdOpened or OnFullScreenAdClosed, which take the callback out of the
 * entry before running it. Numbers start at 1, so show 0 stands for no show and matches no entry.
 * Outcomes posted to mainThread_ wait for the next Update.
 */
#include "services/ads_manager.hpp"

#include <random>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "foundation/game_config.hpp"
#include "foundation/game_static.hpp"
#include "foundation/play_counter.hpp"
#include "foundation/random_util.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/settings/operator_settings.hpp"
#include "screens/alpha_loading.hpp"
#include "services/banner_area.hpp"

namespace br {

using plat::AdEventAction;
using plat::AdEventType;

// The first instance wins and lives across scene loads; a later one destroys its own object and
// does not take over ins.
void AdsManager::Awake() {
    if (ins && ins.Get() != this) {
        GetWorld().Destroy(&Owner());
        return;
    }
    ins = this;
    GetWorld().KeepAcrossSceneLoads(&Owner());
    const plat::OperatorSettings& settings = plat::Settings();
    videoAdsGameId = settings.videoAdsGameId;
    bannerAdUnitId = settings.bannerAdUnitId;
    interstitialAdUnitId = settings.interstitialAdUnitId;
    rewardedAdUnitId = settings.rewardedAdUnitId;
    rewardedInterstitialAdUnitId = settings.rewardedInterstitialAdUnitId;
}

void AdsManager::Start() {
    // A duplicate turned away in Awake must not start the networks a second time.
    if (ins.Get() == this) Init(false);
}

void AdsManager::Update() {
    mainThread_.RunPending();
}

double AdsManager::Now() const {
    return GetWorld().GetTime().unscaledTime;
}

void AdsManager::Init(bool) {
    // The listeners hold a Ref and test it, because a notice may come after this component is
    // gone.
    eng::Ref<AdsManager> self(this);
    plat::MobileAds().Initialize([self] {
        if (self) self->OnMobileAdsInitialized();
    });
    plat::MobileAds().SetAdVolume(kAdVolume);
    plat::VideoAds().Initialize(
        videoAdsGameId, GameConfig::isTestMode ? plat::AdTestMode::On : plat::AdTestMode::Off);
    plat::VideoAdListener listener;
    listener.onStarted = [self](const std::string& placement) {
        // The notice carries only a placement, so it counts only when it names the show now
        // running.
        if (self && self->videoShow_.show && self->videoShow_.placement == placement)
            self->OnFullScreenAdOpened(self->videoShow_.show);
    };
    listener.onFinished = [self](const std::string& placement, plat::VideoAdResult result) {
        if (self) self->OnVideoAdFinished(placement, result);
    };
    plat::VideoAds().SetListener(std::move(listener));
}

void AdsManager::OnMobileAdsInitialized() {
    isRemoveAds = GameStatic::isRemoveAds();
    if (isRemoveAds) {
        RequestRewardedAd();
        return;
    }
    showBannerView();
    RequestFullScreenAds();
}

void AdsManager::RequestFullScreenAds() {
    if (isRemoveAds) return;
    RequestInterstitial();
    RequestRewardedAd();
    RequestRewardedInterstitial();
}

AdsManager::ShowId AdsManager::AddShow(PendingShow show) {
    const ShowId id = nextShow_++;
    shows_.emplace(id, std::move(show));
    return id;
}

void AdsManager::RaiseOverlay() {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(kOverlaySeconds);
}

void AdsManager::LowerOverlay() {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading(kOverlaySeconds);
}

// Banner.

void AdsManager::RequestBanner() {
    if (isRemoveAds || bannerView) return;
    eng::Ref<AdsManager> self(this);
    plat::AdListener listener;
    listener.onLoaded = [self] {
        if (self) self->OnBannerLoaded();
    };
    listener.onFailedToLoad = [](const std::string& error) {
        eng::Log::Warning("Fail to load banner {}", error);
    };
    bannerView =
        plat::MobileAds().Load(plat::AdFormat::Banner, bannerAdUnitId, std::move(listener));
}

void AdsManager::showBannerView() {
    eng::Log::Info("showBannerView");
    // Records the wish before the banner exists: OnBannerLoaded reads it and comes back here to
    // show the banner and measure it.
    isShowBanner = true;
    if (!bannerView) {
        RequestBanner();
        return;
    }
    plat::MobileAds().Show(bannerView);
    const plat::BannerSize size = plat::MobileAds().BannerPixelSize(bannerView);
    eng::Log::Info("Banner size {}x{}", size.widthPixels, size.heightPixels);
    // The width test avoids a division by zero; a 320 by 50 banner stores 0.15625.
    if (size.widthPixels > 0)
        BannerArea::heightDevideWidth =
            static_cast<float>(size.heightPixels) / static_cast<float>(size.widthPixels);
}

void AdsManager::OnBannerLoaded() {
    if (!bannerView) return;
    if (isShowBanner)
        showBannerView();
    else
        hideBannerView(false);
}

void AdsManager::hideBannerView(bool force) {
    // Force lifts only this rule, not the song count rule below. When either rule returns early,
    // isShowBanner also stays unchanged, so a banner still loading will show on arrival if it was
    // wanted.
    if (!force && GameConfig::isBannerInGame > 0) return;
    if (PlayCounter::GetNumberTimePlaySong() >= GameConfig::numLevelsShowBannerInGame) return;
    eng::Log::Info("Hide banner view");
    if (bannerView) {
        plat::MobileAds().Hide(bannerView);
        BannerArea::heightDevideWidth = 0;
    }
    isShowBanner = false;
}

void AdsManager::RemoveAdsSuccess() {
    isRemoveAds = true;
    if (bannerView) plat::MobileAds().Hide(bannerView);
}

// Interstitial gate.

void AdsManager::ReleaseUnlessShown(plat::AdId ad) {
    // An advert on screen is released when its show has ended, so that it still reports.
    if (ad && !shownAds_.contains(ad)) plat::MobileAds().Release(ad);
}

void AdsManager::RequestInterstitial() {
    ReleaseUnlessShown(interstitialAd);
    // The listener is built before Load returns the id, so its callbacks share this cell, which
    // the assignment at the end fills. Each listener thus keeps to its own advert after
    // interstitialAd has moved on to the next.
    auto id = std::make_shared<plat::AdId>(0);
    eng::Ref<AdsManager> self(this);
    plat::AdListener listener;
    listener.onOpened = [self, id] {
        if (!self) return;
        if (auto shown = self->shownAds_.find(*id); shown != self->shownAds_.end())
            self->OnFullScreenAdOpened(shown->second);
    };
    listener.onClosed = [self, id] {
        if (self) self->OnFullScreenAdClosed(self->TakeShownAd(*id), FullScreenEnd::Closed);
    };
    listener.onFailedToShow = [self, id](const std::string& error) {
        if (!self) return;
        eng::Log::Warning("Interstitial failed to show {}", error);
        // Only an advert that was shown reports here; one the gate never showed has no show.
        if (const ShowId show = self->TakeShownAd(*id))
            self->OnFullScreenAdClosed(show, FullScreenEnd::FailedToShow);
    };
    interstitialAd = *id = plat::MobileAds().Load(plat::AdFormat::Interstitial,
                                                  interstitialAdUnitId, std::move(listener));
}

bool AdsManager::isInterstitialReady() const {
    return CanShowMobile(interstitialAd);
}

// Raises the overlay and hides the banner only once an advert has opened. When none is shown the
// close callback does not run, so the banner must not be hidden for a false result: nothing here
// would bring it back.
void AdsManager::ShowAdsAndLoading(bool isInGame, ResultCallback onResult, Callback onClosed) {
    ShowInterstitial(
        isInGame,
        [this, onResult = std::move(onResult)](bool shown) {
            if (shown) {
                RaiseOverlay();
                hideBannerView(true);
            }
            if (onResult) onResult(shown);
        },
        [this, onClosed = std::move(onClosed)] {
            showBannerView();
            if (onClosed) onClosed();
        });
}

// The spacing, the pause after a reward and the song count must all pass. With a spacing of 30, a
// last close at 100 and a reward at 128, a request at 132 passes the first test (32) but fails the
// second (4 is under 5). The in-game clock starts far in the past, so it does not hold up the
// first request, while the menu clock starts at 0 and counts from start-up.
bool AdsManager::CanShowInterstitial(bool isInGame) const {
    const double now = Now();
    const double lastClose = isInGame ? lastAdCloseTimeInGame : lastAdCloseTimeInMenu;
    const int spacing =
        isInGame ? GameConfig::minSecondsBetweenAdsA : GameConfig::minSecondsBetweenAdsB;
    return now - lastClose >= spacing && now - lastRewardTime >= kSecondsAfterReward &&
           PlayCounter::GetNumberTimePlaySong() >= GameConfig::minSongPlaysBeforeAds;
}

void AdsManager::ShowInterstitial(bool isInGame, ResultCallback result, Callback close) {
    if (isRemoveAds || !CanShowInterstitial(isInGame)) {
        if (result) result(false);
        return;
    }
    PendingShow pending;
    pending.closed = std::move(close);
    const ShowId show = AddShow(std::move(pending));

    bool videoFirst = isVideoAdsFirst;
    if (isShowByRate) {
        eng::Log::Info("Show ads by rate ");
        // The draw is 0 to 99 inclusive, so 30 percent means the values 0 to 29; at 0 the second
        // network never goes first and at 100 it always does.
        videoFirst = std::uniform_int_distribution<int>(0, 99)(RandomUtil::SharedRandom()) <
                     videoAdsRatePercent;
    }
    if (videoFirst)
        ShowInterstitialVideoAdsFirst(show, result);
    else
        ShowInterstitialMobileAdsFirst(show, result);

    if (!isInGame) plat::Analytics().Design(kNotMainEvent, 1);
}

void AdsManager::ShowInterstitialMobileAdsFirst(ShowId show, const ResultCallback& result) {
    eng::Log::Info("Interstitial :: first network first");
    if (TryShowMobileInterstitial(show, result) || TryShowVideoInterstitial(show, result)) return;
    NoInterstitial(show, result);
}

void AdsManager::ShowInterstitialVideoAdsFirst(ShowId show, const ResultCallback& result) {
    eng::Log::Info("Interstitial :: second network first");
    if (TryShowVideoInterstitial(show, result) || TryShowMobileInterstitial(show, result)) return;
    NoInterstitial(show, result);
}

bool AdsManager::TryShowMobileInterstitial(ShowId show, const ResultCallback& result) {
    if (!isInterstitialReady()) return false;
    eng::Log::Info("Interstitial :: showing the first network's");
    // Stored before the advert is shown, so that the opened notice finds it. Until a network
    // accepts the show the entry has no result, and the callback stays with the caller for the
    // next try.
    shows_[show].result = result;
    ShowMobileAd(interstitialAd, show);
    // Must follow ShowMobileAd: the advert is then listed in shownAds_, and the request does not
    // release it.
    RequestInterstitial();
    plat::Analytics().Ad(AdEventAction::Show, AdEventType::Interstitial, kMobileAdsLabel,
                         interstitialAdUnitId);
    return true;
}

bool AdsManager::TryShowVideoInterstitial(ShowId show, const ResultCallback& result) {
    if (!CanShowVideo(plat::VideoAdNetwork::kDefaultPlacement)) return false;
    eng::Log::Info("Interstitial :: showing the second network's");
    shows_[show].result = result;
    ShowVideo(plat::VideoAdNetwork::kDefaultPlacement, show);
    plat::Analytics().Ad(AdEventAction::Show, AdEventType::Interstitial, kVideoAdsLabel,
                         videoAdsGameId);
    return true;
}

void AdsManager::NoInterstitial(ShowId show, const ResultCallback& result) {
    eng::Log::Info("Interstitial :: none to show");
    if (result) result(false);
    shows_.erase(show);
    plat::Analytics().Ad(AdEventAction::FailedShow, AdEventType::Interstitial, kMobileAdsLabel,
                         interstitialAdUnitId);
    // Show 0 ends nothing, so this only lowers the overlay and restarts both spacing clocks; a
    // request that found no advert also delays the next one.
    OnFullScreenAdClosed(0, FullScreenEnd::Closed);
}

void AdsManager::OnFullScreenAdOpened(ShowId show) {
    auto it = shows_.find(show);
    if (it == shows_.end() || !it->second.result) return;
    // Emptying the stored callback before the call makes a second opened notice do nothing, and
    // tells OnFullScreenAdClosed that the show did open.
    const ResultCallback result = std::move(it->second.result);
    it->second.result = nullptr;
    result(true);
}

void AdsManager::OnFullScreenAdClosed(ShowId show, FullScreenEnd end) {
    LowerOverlay();
    lastAdCloseTimeInGame = Now();
    lastAdCloseTimeInMenu = Now();
    auto it = shows_.find(show);
    if (it == shows_.end()) return;
    // A rewarded request served by an interstitial gets no reward-earned notice here, so the close
    // pays it.
    if (it->second.rewarded) {
        if (end == FullScreenEnd::Closed)
            RunOutcomeNow(show, Outcome::Success);
        else
            FailShow(show);
        return;
    }
    // A show that never opened was not shown: its caller hears that, and no close.
    const ResultCallback result = std::move(it->second.result);
    // Both callbacks are moved out and the entry erased before either runs, so the callback can
    // start a new show at once.
    Callback closed = std::move(it->second.closed);
    shows_.erase(it);
    if (result)
        result(false);
    else if (closed)
        closed();
}

// Shows on the networks.

bool AdsManager::CanShowMobile(plat::AdId ad) const {
    // An advert asked to show is not loaded for a second show, though its network may say so
    // until its opened notice arrives, or for good when its card could not open.
    return ad && !shownAds_.contains(ad) && plat::MobileAds().IsLoaded(ad);
}

void AdsManager::ShowMobileAd(plat::AdId ad, ShowId show) {
    shownAds_[ad] = show;
    plat::MobileAds().Show(ad);
}

// Erasing the entry makes a second notice of the same advert get 0. An advert the manager has
// already replaced is released here, since none of its fields holds it any more; one still held is
// left to the code that clears or replaces that field.
AdsManager::ShowId AdsManager::TakeShownAd(plat::AdId ad) {
    auto it = shownAds_.find(ad);
    if (it == shownAds_.end()) return 0;
    const ShowId show = it->second;
    shownAds_.erase(it);
    if (ad != interstitialAd && ad != rewardedAd && ad != rewardedInterstitialAd)
        plat::MobileAds().Release(ad);
    return show;
}

bool AdsManager::CanShowVideo(std::string_view placement) const {
    // One show at a time: its finished notice names only the placement.
    return videoShow_.show == 0 && plat::VideoAds().IsInitialized() &&
           plat::VideoAds().IsReady(placement);
}

void AdsManager::ShowVideo(std::string_view placement, ShowId show) {
    videoShow_ = {std::string(placement), show};
    plat::VideoAds().Show(placement);
}

void AdsManager::OnVideoAdFinished(const std::string& placement, plat::VideoAdResult result) {
    if (videoShow_.show == 0 || videoShow_.placement != placement) {
        eng::Log::Warning("Video ads :: finished notice for {} without a show of it; ignored",
                          placement);
        return;
    }
    const ShowId show = videoShow_.show;
    // Cleared before the outcome runs, so that a callback can ask for another video; CanShowVideo
    // refuses while a show is recorded.
    videoShow_ = {};
    if (placement == plat::VideoAdNetwork::kRewardedPlacement) {
        HandleVideoAdsRewardedResult(show, result);
        return;
    }
    // A gate's show closes whatever the result (one that never started was not shown); a
    // rewarded fallback pays whatever the result.
    OnFullScreenAdClosed(show, FullScreenEnd::Closed);
}

}  // namespace br
