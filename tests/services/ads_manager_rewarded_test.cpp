/*
 * Checks that a request for a rewarded advert ends in one of success, fail or skip, whichever
 * advert is used and however it ends. The manager looks for an advert in a fixed order, raises the
 * loading overlay and hides the banner, then waits for the network's notices. A success starts the
 * reward clock, which holds interstitials back for 5 s, and reaches the caller from the manager's
 * update. The last test binds the callbacks to a screen that is destroyed during the show, to
 * separate what the caller hears from what the manager does for itself.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "services/ads_harness.hpp"
#include "services/owned_callback.hpp"

namespace {

using br::AdsManager;
using br::testing::AdsHarness;
using br::testing::Heard;
using plat::AdEvent;
using plat::AdEventAction;
using plat::AdEventType;
using plat::AdFormat;
using plat::FakeFill;
using plat::VideoAdNetwork;

// Wraps a single event as the complete list expected. Comparing it with Events() therefore also
// fails on an extra event, not just on a wrong one.
std::vector<plat::AnalyticsEvent> Only(AdEvent event) {
    return {event};
}

// The order is the mobile rewarded advert, the video network's rewarded placement, the mobile
// interstitial, then the video network's default placement. Each of the first four rows leaves the
// later sources available, so it proves precedence and not mere availability.
TEST(AdsManagerRewarded, TakesTheFirstSourceThatHasAnAdvert) {
    enum class Source { Rewarded, VideoRewarded, Interstitial, VideoDefault, None };
    struct Case {
        FakeFill rewarded;
        bool videoRewarded;
        FakeFill interstitial;
        bool videoDefault;
        Source source;
    };
    const Case cases[] = {
        {FakeFill::Fill, true, FakeFill::Fill, true, Source::Rewarded},
        {FakeFill::NoFill, true, FakeFill::Fill, true, Source::VideoRewarded},
        {FakeFill::NoFill, false, FakeFill::Fill, true, Source::Interstitial},
        {FakeFill::NoFill, false, FakeFill::NoFill, true, Source::VideoDefault},
        {FakeFill::NoFill, false, FakeFill::NoFill, false, Source::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.source));
        AdsHarness h;
        h.mobile->SetFill(AdFormat::Rewarded, c.rewarded);
        h.mobile->SetFill(AdFormat::Interstitial, c.interstitial);
        // An interstitial standing in pays however early it is closed.
        h.mobile->SetShow(AdFormat::Interstitial, plat::FakeShow::CloseEarly);
        h.video->SetReady(VideoAdNetwork::kRewardedPlacement, c.videoRewarded);
        h.video->SetReady(VideoAdNetwork::kDefaultPlacement, c.videoDefault);
        AdsManager& ads = h.Start();
        // Asking at 20 s keeps the time of a reward apart from the clock's starting value of 0.
        h.RunTo(20);
        h.analytics->Clear();
        eng::LogCapture log;
        Heard heard;
        ads.ShowRewardedAd(heard.Note("success"), heard.Note("fail"), heard.Note("skip"), true);
        // With no source left, the failure is heard inside the ask, before any frame. The ask also
        // requests a new rewarded advert, taking the load count from 1 to 2, and leaves the banner
        // up and the reward clock at 0.
        if (c.source == Source::None) {
            EXPECT_EQ(heard.calls, std::vector<std::string>{"fail"}) << "at once";
            EXPECT_TRUE(log.Contains("No video available"));
            EXPECT_EQ(h.mobile->LoadCount(AdFormat::Rewarded), 2) << "a new one asked for";
            EXPECT_EQ(h.analytics->Events(),
                      Only({AdEventAction::FailedShow, AdEventType::RewardedVideo, "mobileAds",
                            "rewarded-unit"}));
            EXPECT_TRUE(h.mobile->IsBannerVisible());
            EXPECT_DOUBLE_EQ(ads.lastRewardTime, 0);
            continue;
        }
        // No frame has run since the ask, so the overlay and the banner are changed by the ask
        // itself and not by the advert's opening.
        EXPECT_TRUE(h.OverlayRaised());
        EXPECT_FALSE(h.mobile->IsBannerVisible());
        h.Frames(2);
        EXPECT_EQ(heard.calls, std::vector<std::string>{"success"});
        EXPECT_EQ(h.mobile->ShowCount(AdFormat::Rewarded), c.source == Source::Rewarded ? 1 : 0);
        EXPECT_EQ(h.video->ShowCount(VideoAdNetwork::kRewardedPlacement),
                  c.source == Source::VideoRewarded ? 1 : 0);
        EXPECT_EQ(h.mobile->ShowCount(AdFormat::Interstitial),
                  c.source == Source::Interstitial ? 1 : 0);
        EXPECT_EQ(h.video->ShowCount(VideoAdNetwork::kDefaultPlacement),
                  c.source == Source::VideoDefault ? 1 : 0);
        const AdEvent event =
            c.source == Source::Rewarded ? AdEvent{AdEventAction::Show, AdEventType::RewardedVideo,
                                                   "mobileAds", "rewarded-unit"}
            : c.source == Source::VideoRewarded
                ? AdEvent{AdEventAction::Show, AdEventType::RewardedVideo, "videoAds",
                          "rewardedVideo"}
            : c.source == Source::Interstitial
                ? AdEvent{AdEventAction::Show, AdEventType::Interstitial, "mobileAds",
                          "interstitial-unit"}
                : AdEvent{AdEventAction::Show, AdEventType::Interstitial, "videoAds", "video-game"};
        EXPECT_EQ(h.analytics->Events(), Only(event));
        EXPECT_TRUE(h.mobile->IsBannerVisible()) << "the banner is back";
        EXPECT_FALSE(h.OverlayRaised());
        // The clock holds the time of the reward, not of the ask, so the 5 s border is measured
        // from it: refused at 4.75 s, allowed at 5 s.
        const double rewardedAt = ads.lastRewardTime;
        EXPECT_GT(rewardedAt, 20);
        // No interstitial within 5 s of a reward.
        h.RunTo(rewardedAt + 4.75);
        EXPECT_FALSE(ads.CanShowInterstitial(true));
        h.RunTo(rewardedAt + 5);
        EXPECT_TRUE(ads.CanShowInterstitial(true));
    }
}

// Takes the mobile advert and the video placement through their possible endings, and checks the
// overlay, the banner and the reward clock after each.
TEST(AdsManagerRewarded, EachWayAShowEndsGivesItsOneOutcome) {
    struct Case {
        const char* name;
        FakeFill rewarded;
        plat::FakeShow mobileShow;
        plat::VideoAdResult videoResult;
        // Matters only for a success: true lowers the overlay, false leaves it raised for the
        // caller to lower. A skip or a failure lowers it even when this is false.
        bool hideLoading;
        std::string outcome;
        bool overlayRaisedAfter;
    };
    using plat::FakeShow;
    using R = plat::VideoAdResult;
    // A row uses one network. Where the rewarded advert fills, the video result is not looked at,
    // and where it does not, the mobile show is not.
    const Case cases[] = {
        {"watched, overlay lowered", FakeFill::Fill, FakeShow::WatchToEnd, R::Completed, true,
         "success", false},
        {"watched, overlay kept for the caller", FakeFill::Fill, FakeShow::WatchToEnd, R::Completed,
         false, "success", true},
        {"closed early", FakeFill::Fill, FakeShow::CloseEarly, R::Completed, false, "skip", false},
        {"failed to show", FakeFill::Fill, FakeShow::FailToShow, R::Completed, false, "fail",
         false},
        {"video skipped", FakeFill::NoFill, FakeShow::WatchToEnd, R::Skipped, false, "skip", false},
        {"video failed", FakeFill::NoFill, FakeShow::WatchToEnd, R::Failed, false, "fail", false},
        {"video completed", FakeFill::NoFill, FakeShow::WatchToEnd, R::Completed, false, "success",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsHarness h;
        h.mobile->SetFill(AdFormat::Rewarded, c.rewarded);
        h.mobile->SetShow(AdFormat::Rewarded, c.mobileShow);
        h.video->SetResult(VideoAdNetwork::kRewardedPlacement, c.videoResult);
        AdsManager& ads = h.Start();
        Heard heard;
        // The ask comes 0.75 s after start-up and still goes through, so rewarded adverts do not
        // wait for the 5 s clock that holds back interstitials.
        ads.ShowRewardedAd(heard.Note("success"), heard.Note("fail"), heard.Note("skip"),
                           c.hideLoading);
        h.Frames(3);
        EXPECT_EQ(heard.calls, std::vector<std::string>{c.outcome});
        EXPECT_EQ(h.OverlayRaised(), c.overlayRaisedAfter);
        EXPECT_TRUE(h.mobile->IsBannerVisible());
        // The clock moves on success alone. A skipped or failed show does not delay the next
        // interstitial.
        EXPECT_EQ(ads.lastRewardTime > 0, c.outcome == "success");
    }
}

// Unlike the rewarded placement, where Skipped gives "skip" and Failed gives "fail", the default
// placement gives "success" for all three results.
TEST(AdsManagerRewarded, TheSecondNetworksDefaultPlacementStandingInPaysWhateverItsResult) {
    using R = plat::VideoAdResult;
    for (const R result : {R::Failed, R::Skipped, R::Completed}) {
        SCOPED_TRACE(static_cast<int>(result));
        AdsHarness h;
        h.mobile->SetFill(AdFormat::Rewarded, FakeFill::NoFill);
        h.mobile->SetFill(AdFormat::Interstitial, FakeFill::NoFill);
        // The three sources that come earlier are switched off, so the default placement is the
        // one left to take.
        h.video->SetReady(VideoAdNetwork::kRewardedPlacement, false);
        h.video->SetResult(VideoAdNetwork::kDefaultPlacement, result);
        AdsManager& ads = h.Start();
        Heard heard;
        ads.ShowRewardedAd(heard.Note("success"), heard.Note("fail"), heard.Note("skip"), true);
        h.Frames(3);
        EXPECT_EQ(h.video->ShowCount(VideoAdNetwork::kDefaultPlacement), 1);
        EXPECT_EQ(heard.calls, std::vector<std::string>{"success"});
    }
}

TEST(AdsManagerRewarded, SuccessReachesTheCallerFromTheManagersUpdateNotFromTheNotice) {
    AdsHarness h;
    AdsManager& ads = h.Start();
    Heard heard;
    // This show ends in success, so the fail and skip callbacks are not needed and are passed as
    // null.
    ads.ShowRewardedAd(heard.Note("success"), nullptr, nullptr, true);
    h.mobile->Poll();  // the network's notices, outside any frame
    EXPECT_TRUE(heard.calls.empty());
    h.Frame();
    EXPECT_EQ(heard.calls, std::vector<std::string>{"success"});
}

TEST(AdsManagerRewardedInterstitial, ReadinessFollowsLoadAndPresentAndNoneFailsAtOnce) {
    AdsHarness h;
    h.mobile->SetShow(AdFormat::RewardedInterstitial, plat::FakeShow::StayOpen);
    AdsManager& ads = h.Start();
    ASSERT_TRUE(ads.IsRewardedInterstitialAdReady());
    // Kept before the ask, since the manager's field will later refer to the replacement.
    const plat::AdId first = ads.rewardedInterstitialAd;
    Heard heard;
    ads.ShowRewardedInterstitialAd(heard.Note("success"), heard.Note("fail"), heard.Note("skip"));
    EXPECT_TRUE(h.OverlayRaised());
    h.Frame();  // presented
    EXPECT_FALSE(ads.IsRewardedInterstitialAdReady());

    Heard second;
    eng::LogCapture log;
    h.analytics->Clear();
    ads.ShowRewardedInterstitialAd(second.Note("success"), second.Note("fail"),
                                   second.Note("skip"));
    EXPECT_EQ(second.calls, std::vector<std::string>{"fail"});
    EXPECT_TRUE(log.Contains("No reward full video available"));
    // Two loads in all: the first advert and one replacement. The first show and the failed ask
    // together do not request a third.
    EXPECT_EQ(h.mobile->LoadCount(AdFormat::RewardedInterstitial), 2);
    EXPECT_EQ(h.analytics->Events(), Only({AdEventAction::FailedShow, AdEventType::RewardedVideo,
                                           "mobileAds", "interstitial-unit"}));
    h.Frame();
    EXPECT_TRUE(ads.IsRewardedInterstitialAdReady()) << "the next one has loaded";

    // The first show still ends, on its own callbacks.
    h.mobile->FinishShow(first, plat::FakeShow::WatchToEnd);
    // The second ask failed while the first show was still open. Its callbacks must not replace
    // the first ones, so the reward goes to heard, and second keeps its single "fail".
    h.Frames(2);
    EXPECT_EQ(heard.calls, std::vector<std::string>{"success"});
    EXPECT_EQ(second.calls, std::vector<std::string>{"fail"});
}

// A screen that asks for adverts and is gone before they end.
class AskingScreen : public eng::Component {
public:
    Heard heard;
};

// Runs once through ShowRewardedAd and once through the interstitial gate, as both hold callbacks
// for the length of a show.
TEST(AdsManagerOwners, CallbacksOfAScreenThatIsGoneDoNothingWhileTheShowStillEnds) {
    for (const bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "gate");
        AdsHarness h;
        h.mobile->SetShow(AdFormat::Rewarded, plat::FakeShow::StayOpen);
        h.mobile->SetShow(AdFormat::Interstitial, plat::FakeShow::StayOpen);
        AdsManager& ads = h.Start();
        h.RunTo(10);
        eng::SceneObject* object = h.world->CreateObject("Screen");
        AskingScreen* screen = object->AddComponent<AskingScreen>();
        // The counter lives outside the screen, so it can still be read after the screen has gone.
        int ranAfterLeaving = 0;
        auto note = [&](const char*) {
            return br::WhileAlive(*screen, [&] { ++ranAfterLeaving; });
        };
        const plat::AdId shown =
            h.mobile->Newest(rewarded ? AdFormat::Rewarded : AdFormat::Interstitial);
        if (rewarded)
            ads.ShowRewardedAd(note("success"), note("fail"), note("skip"), true);
        else
            ads.ShowAdsAndLoading(true, br::WhileAlive(*screen, [&](bool) {}), note("closed"));
        h.Frame();
        // The screen is destroyed after the advert has opened and before it ends, so the closing
        // notices find callbacks whose owner is gone.
        h.world->Destroy(object);
        h.Frame();
        h.mobile->FinishShow(shown, plat::FakeShow::WatchToEnd);
        h.Frames(2);
        EXPECT_EQ(ranAfterLeaving, 0);
        EXPECT_TRUE(h.mobile->IsBannerVisible()) << "the manager's own part still runs";
        EXPECT_FALSE(h.OverlayRaised());
        // The reward clock starts although the caller's success callback did nothing, since the
        // manager keeps that clock itself.
        EXPECT_EQ(ads.lastRewardTime > 0, rewarded);
    }
}

}  // namespace
