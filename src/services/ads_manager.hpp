#pragma once
// The advertising manager: the one persistent component that drives both advert networks. It
// starts them, keeps the bottom banner, runs the interstitial gate that screens and the battle
// pass before scene changes (with its counters and spacing clocks, and the fallback from one
// network to the other), and the rewarded flows that pay for unlocks, revives and boosts.
//
// Every show is reported once, on the main thread: the gate calls its result callback once,
// shown or not, and its closed callback once when a shown advert has gone; a rewarded show ends
// in exactly one of success, failure or skip. Delivering an outcome clears every pending callback
// of that show, so a late or repeated notice of the networks does nothing; a failed load is not
// an outcome, and a paid notice only logs. Callers wrap their callbacks with WhileAlive so that
// they do nothing once the screen that asked is gone.
//
// Times are real time (the unscaled frame clock) since start-up. Network notices arrive from the
// platform's poll in the input phase; the deferred outcomes run in this component's Update.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "platform/ads/mobile_ad_network.hpp"
#include "platform/ads/video_ad_network.hpp"
#include "platform/callback_queue.hpp"

namespace br {

class AdsManager : public eng::Component {
public:
    using Callback = std::function<void()>;
    using ResultCallback = std::function<void(bool shown)>;

    // The names of the networks and of the second network's rewarded placement in analytics.
    static constexpr std::string_view kMobileAdsLabel = "mobileAds";
    static constexpr std::string_view kVideoAdsLabel = "videoAds";
    static constexpr std::string_view kVideoRewardedLabel = "rewardedVideo";
    static constexpr const char* kNotMainEvent = "Ads:ShowAds:NotMain";
    // No interstitial within this many seconds after a reward.
    static constexpr double kSecondsAfterReward = 5;
    static constexpr float kOverlaySeconds = 0.5f;
    static constexpr float kAdVolume = 0.5f;

    // The surviving instance.
    static inline eng::Ref<AdsManager> ins;

    // From the operator's settings.
    std::string videoAdsGameId;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string rewardedInterstitialAdUnitId;

    // The first network's adverts; 0 for none.
    plat::AdId bannerView = 0;
    plat::AdId interstitialAd = 0;
    plat::AdId rewardedAd = 0;
    // Set once one has loaded; emptied when it is presented or fails to present.
    plat::AdId rewardedInterstitialAd = 0;

    bool isShowBanner = false;
    // Which network goes first: at random (the second with videoAdsRatePercent in 100) when
    // isShowByRate, else the second when isVideoAdsFirst, else the first.
    bool isShowByRate = false;
    bool isVideoAdsFirst = false;
    int videoAdsRatePercent = 50;
    // Advertising is off except rewarded adverts.
    bool isRemoveAds = false;

    // Seconds of real time at the last full-screen close, for in-game and menu requests, and at
    // the last granted reward.
    double lastAdCloseTimeInGame = -1000000;
    double lastAdCloseTimeInMenu = 0;
    double lastRewardTime = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Starts both networks (the flag is not read); the manager calls it before its first update.
    void Init(bool flag);

    // The bottom banner.
    void showBannerView();
    // Hides it unless a keep rule applies: banners in game (unless forced), or enough songs
    // played (always).
    void hideBannerView(bool force);
    // Advertising off for the rest of the run (the preference is not written); hides the banner.
    void RemoveAdsSuccess();

    // The interstitial gate: onResult hears true once an advert of this show is on screen (the
    // loading overlay is then up and the banner hidden; a frame after the request at the
    // earliest) and false when none is shown, or the one asked for could not open; onClosed runs
    // once when the shown advert has gone. Either may be empty.
    void ShowAdsAndLoading(bool isInGame, ResultCallback onResult, Callback onClosed);
    void ShowInterstitial(bool isInGame, ResultCallback result, Callback close);
    bool CanShowInterstitial(bool isInGame) const;
    bool isInterstitialReady() const;

    // The rewarded flow: the first network's rewarded advert, else the second's "rewardedVideo",
    // else an interstitial of either network (which pays when it closes), else failure at once.
    // With isHideLoading false the overlay stays up after success.
    void ShowRewardedAd(Callback onSuccess, Callback onFail, Callback onSkip, bool isHideLoading);
    // The rewarded interstitial of the first network, or failure at once when none has loaded.
    void ShowRewardedInterstitialAd(Callback onSuccess, Callback onFail, Callback onSkip);
    bool IsRewardedInterstitialAdReady() const;

    // The outcome steps of the current rewarded show: success (deferred to the next update), skip
    // and failure (both lower the overlay). Nothing once that show has its outcome.
    void Reward();
    void RewardSkip();
    void RewardError();

    void RequestBanner();
    void RequestFullScreenAds();
    void RequestInterstitial();
    void RequestRewardedAd();
    void RequestRewardedInterstitial();

private:
    // Names one show: a pass of the gate or a rewarded request.
    using ShowId = std::uint64_t;
    enum class Outcome { Success, Failure, Skip };
    enum class FullScreenEnd { Closed, FailedToShow };

    struct PendingShow {
        bool rewarded = false;
        ResultCallback result;         // a gate's show until it opens (or cannot)
        Callback closed;               // a gate's show: its close
        Callback success, fail, skip;  // a rewarded show: its outcomes
        bool earned = false;           // the reward-earned notice has come
    };
    // The one show the second network is running; it runs one at a time.
    struct VideoShow {
        std::string placement;
        ShowId show = 0;
    };

    double Now() const;
    ShowId AddShow(PendingShow show);
    void OnMobileAdsInitialized();

    void OnBannerLoaded();
    void ShowInterstitialMobileAdsFirst(ShowId show, const ResultCallback& result);
    void ShowInterstitialVideoAdsFirst(ShowId show, const ResultCallback& result);
    bool TryShowMobileInterstitial(ShowId show, const ResultCallback& result);
    bool TryShowVideoInterstitial(ShowId show, const ResultCallback& result);
    void NoInterstitial(ShowId show, const ResultCallback& result);
    // A gate's show is on screen: it hears true.
    void OnFullScreenAdOpened(ShowId show);
    // Lowers the overlay and restarts both spacing clocks; then ends the show the advert served,
    // if it is still pending: a gate's close (its "not shown" when it never opened), or a
    // rewarded fallback's success (failure when the first network's did not show).
    void OnFullScreenAdClosed(ShowId show, FullScreenEnd end);

    // An advert of the first network that has loaded and is not on screen already.
    bool CanShowMobile(plat::AdId ad) const;
    void ShowMobileAd(plat::AdId ad, ShowId show);
    bool CanShowVideo(std::string_view placement) const;
    void ShowVideo(std::string_view placement, ShowId show);
    // The show an advert on screen served, forgetting it (and releasing the advert unless the
    // manager still holds it); 0 when it was not on screen.
    ShowId TakeShownAd(plat::AdId ad);
    void ReleaseUnlessShown(plat::AdId ad);
    void OnVideoAdFinished(const std::string& placement, plat::VideoAdResult result);
    void HandleVideoAdsRewardedResult(ShowId show, plat::VideoAdResult result);

    // Outcomes of one show; each does nothing once the show has had its outcome.
    void RewardShow(ShowId show);
    void SkipShow(ShowId show);
    void FailShow(ShowId show);
    // Takes the outcome's callback out and forgets the show; false when it was not pending.
    bool TakeOutcome(ShowId show, Outcome outcome, Callback& callback);
    // Runs the outcome's callback at once, as the pending callback of a show that ends now.
    void RunOutcomeNow(ShowId show, Outcome outcome);
    void InvokeRewardSuccess(Callback success);

    void RaiseOverlay();
    void LowerOverlay();

    std::map<ShowId, PendingShow> shows_;
    std::map<plat::AdId, ShowId> shownAds_;  // first network: adverts on screen -> their show
    VideoShow videoShow_;
    ShowId currentRewardShow_ = 0;
    ShowId nextShow_ = 1;
    plat::AdId loadingRewardedInterstitial_ = 0;
    plat::CallbackQueue mainThread_;
};

}  // namespace br
