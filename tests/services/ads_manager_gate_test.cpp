/*
 * Runs AdsManager over the fake networks to fix when an interstitial may open, which network
 * supplies it, and how the banner and the remove-ads state behave. A test builds an AdsHarness,
 * sets what the fakes will do, calls Start(), moves the clock with RunTo and then compares what
 * Heard collected with the fakes' counts and the recorded events. The fakes hand over their
 * notices when polled at the start of a frame, so an outcome needs a frame after the ask, while a
 * refusal is heard inside the ask itself. The table tests build a new harness for each row, so
 * clocks and counts start afresh.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "foundation/game_config.hpp"
#include "foundation/play_counter.hpp"
#include "services/ads_harness.hpp"

namespace {

using br::AdsManager;
using br::GameConfig;
using br::testing::AdsHarness;
using br::testing::Heard;
using plat::AdEvent;
using plat::AdEventAction;
using plat::AdEventType;
using plat::AdFormat;

// Start() steps three frames, 0.75 s in all. Load counts of exactly 1 show that each format was
// asked for and that none was asked for twice during start-up.
TEST(AdsManagerStart, StartsBothNetworksThenShowsTheBannerAndLoadsEveryFullScreenAdvert) {
    AdsHarness h;
    AdsManager& ads = h.Start();
    EXPECT_EQ(AdsManager::ins.Get(), &ads);
    EXPECT_FLOAT_EQ(h.mobile->AdVolume(), 0.5f);
    EXPECT_EQ(h.video->GameId(), "video-game");
    EXPECT_EQ(h.video->TestMode(), plat::AdTestMode::Off);
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded,
                            AdFormat::RewardedInterstitial})
        EXPECT_EQ(h.mobile->LoadCount(format), 1);
    EXPECT_TRUE(h.mobile->IsBannerVisible());
    EXPECT_TRUE(ads.isShowBanner);
    // 168 / 1080 is 0.1555..., so both lines check the same value. The second ties the fraction to
    // the rounded literal that the banner tests below compare with.
    EXPECT_NEAR(br::BannerArea::heightDevideWidth, 168.0f / 1080.0f, 1e-7);
    EXPECT_NEAR(br::BannerArea::heightDevideWidth, 0.15555556f, 1e-7);
    EXPECT_TRUE(ads.isInterstitialReady());
    EXPECT_TRUE(ads.IsRewardedInterstitialAdReady());

    // A second manager gives way to the first.
    AdsManager* second = h.world->CreateObject("AdsManager")->AddComponent<AdsManager>();
    // The raw pointer must not be followed once the second manager has gone. The Ref can still be
    // tested then, and it reads false.
    eng::Ref<AdsManager> secondRef(second);
    h.Frames(2);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(AdsManager::ins.Get(), &ads);
}

// The rows fix four rules: 60 s since the last close for a menu request, 5 s since the last close
// for a request in game, 5 s since the last reward for both, and a minimum number of songs. Every
// border is inclusive: 59.75 s is refused and 60 s passes.
TEST(AdsManagerGate, CountersAndSpacingClocksAtTheirBorders) {
    struct Case {
        const char* name;
        bool inGame;
        double askAt;
        // The in-game clock starts far in the past, so its spacing is already over at start-up.
        // The menu and reward clocks start at 0, which makes the first menu advert wait for 60 s
        // and the first one in game for 5 s.
        double lastCloseInGame = -1000000, lastCloseInMenu = 0, lastReward = 0;
        int songsPlayed = 0, minSongPlays = 0;
        bool shown;
    };
    // A row should be refused by one rule alone, or the refusal proves little. A menu request at
    // 204.75 with a reward at 200 has long passed the 60 s menu spacing, so the 4.75 s since the
    // reward is what stops it.
    const Case cases[] = {
        {.name = "menu 30 s after start-up", .inGame = false, .askAt = 30, .shown = false},
        {.name = "menu just before its spacing", .inGame = false, .askAt = 59.75, .shown = false},
        {.name = "menu at its spacing", .inGame = false, .askAt = 60, .shown = true},
        {.name = "menu at 61 s", .inGame = false, .askAt = 61, .shown = true},
        {.name = "in game: no spacing at start-up, but the reward clock",
         .inGame = true,
         .askAt = 4.75,
         .shown = false},
        {.name = "in game once the reward clock allows", .inGame = true, .askAt = 5, .shown = true},
        {.name = "in game just before its spacing",
         .inGame = true,
         .askAt = 104.75,
         .lastCloseInGame = 100,
         .shown = false},
        {.name = "in game at its spacing",
         .inGame = true,
         .askAt = 105,
         .lastCloseInGame = 100,
         .shown = true},
        {.name = "menu after a close",
         .inGame = false,
         .askAt = 159.75,
         .lastCloseInMenu = 100,
         .shown = false},
        {.name = "menu at its spacing after a close",
         .inGame = false,
         .askAt = 160,
         .lastCloseInMenu = 100,
         .shown = true},
        {.name = "in game just after a reward",
         .inGame = true,
         .askAt = 204.75,
         .lastReward = 200,
         .shown = false},
        {.name = "menu just after a reward",
         .inGame = false,
         .askAt = 204.75,
         .lastReward = 200,
         .shown = false},
        {.name = "in game 5 s after a reward",
         .inGame = true,
         .askAt = 205,
         .lastReward = 200,
         .shown = true},
        {.name = "one song short",
         .inGame = true,
         .askAt = 10,
         .songsPlayed = 2,
         .minSongPlays = 3,
         .shown = false},
        {.name = "enough songs",
         .inGame = true,
         .askAt = 10,
         .songsPlayed = 3,
         .minSongPlays = 3,
         .shown = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsHarness h;
        AdsManager& ads = h.Start();
        GameConfig::minSongPlaysBeforeAds = c.minSongPlays;
        br::PlayCounter::SetNumberTimePlaySong(c.songsPlayed);
        // The clocks are written directly, so a row can stand at 100 s or 200 s without playing an
        // earlier advert. RunTo then covers the whole distance in one step.
        ads.lastAdCloseTimeInGame = c.lastCloseInGame;
        ads.lastAdCloseTimeInMenu = c.lastCloseInMenu;
        ads.lastRewardTime = c.lastReward;
        h.RunTo(c.askAt);
        EXPECT_EQ(ads.CanShowInterstitial(c.inGame), c.shown);
        Heard heard;
        ads.ShowAdsAndLoading(c.inGame, heard.Result(), heard.Note("closed"));
        // A refused row gets no further frame, so "not shown" must already be in the list when it
        // is compared, and "closed" must be absent. A passing row hears nothing until the next
        // poll, which brings the opening and the closing together.
        if (c.shown) {
            EXPECT_TRUE(heard.calls.empty()) << "shown is told once the advert has opened";
            h.Frame();  // opened and closed
        }
        const std::vector<std::string> expected = c.shown
                                                      ? std::vector<std::string>{"shown", "closed"}
                                                      : std::vector<std::string>{"not shown"};
        EXPECT_EQ(heard.calls, expected);
        EXPECT_EQ(h.mobile->ShowCount(AdFormat::Interstitial), c.shown ? 1 : 0);
        // The event belongs to menu requests that pass the gate. Requests in game do not record
        // it, shown or not.
        const bool menuEvent =
            h.analytics->Contains(plat::DesignEvent{"Ads:ShowAds:NotMain", 1.0f});
        EXPECT_EQ(menuEvent, !c.inGame && c.shown) << "only a menu request that passed";
    }
}

// The advert is asked for in game, yet its close must move the menu clock as well. Opening and
// closing are put in separate frames so that the state in between can be checked.
TEST(AdsManagerGate, AnyCloseRestartsBothClocksAndTheAdvertIsReplacedAtOnce) {
    AdsHarness h;
    h.mobile->SetShow(AdFormat::Interstitial, plat::FakeShow::StayOpen);
    AdsManager& ads = h.Start();
    h.RunTo(10);
    Heard heard;
    // The id is taken before the ask because the ask loads a replacement at once, and Newest would
    // then name that one.
    const plat::AdId shown = h.mobile->Newest(AdFormat::Interstitial);
    ads.ShowAdsAndLoading(true, heard.Result(), heard.Note("closed"));
    EXPECT_EQ(h.mobile->LoadCount(AdFormat::Interstitial), 2)
        << "the next one is asked for at once";
    h.RunTo(10.125);  // opened
    EXPECT_EQ(heard.calls, std::vector<std::string>{"shown"});
    EXPECT_TRUE(h.OverlayRaised());
    EXPECT_FALSE(h.mobile->IsBannerVisible()) << "hidden while the advert is up";
    // The close is heard at the next poll, so both clocks take the time of the frame that ends at
    // 10.25.
    h.mobile->FinishShow(shown, plat::FakeShow::CloseEarly);
    h.RunTo(10.25);  // closed
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"shown", "closed"}));
    EXPECT_DOUBLE_EQ(ads.lastAdCloseTimeInGame, 10.25);
    EXPECT_DOUBLE_EQ(ads.lastAdCloseTimeInMenu, 10.25);
    EXPECT_FALSE(h.OverlayRaised());
    EXPECT_TRUE(h.mobile->IsBannerVisible());
    // Counting from 10.25, 15 is 4.75 s later and refused, while 15.25 is exactly 5 s and passes.
    // For the menu, 70 gives 59.75 s and 70.25 gives 60 s.
    h.RunTo(15);
    EXPECT_FALSE(ads.CanShowInterstitial(true));
    h.RunTo(15.25);
    EXPECT_TRUE(ads.CanShowInterstitial(true));
    h.RunTo(70);
    EXPECT_FALSE(ads.CanShowInterstitial(false));
    h.RunTo(70.25);
    EXPECT_TRUE(ads.CanShowInterstitial(false));
}

// With isShowByRate off, isVideoAdsFirst picks the network to try first and the other one stands
// in when that has no advert. With it on, the percentage decides: 100 takes the video network
// though it is not first, and 0 takes the mobile one though video is first.
TEST(AdsManagerGate, FallsBackFromOneNetworkToTheOther) {
    enum class Expect { Mobile, Video, None };
    struct Case {
        plat::FakeFill interstitial;
        bool videoReady;
        bool videoFirst;
        bool byRate;
        int ratePercent;
        Expect expect;
    };
    using plat::FakeFill;
    // The rate rows use 100 and 0 because a value in between would leave the result to chance. The
    // 50 in the other rows has no effect, as the rate is off there.
    const Case cases[] = {
        {FakeFill::Fill, true, false, false, 50, Expect::Mobile},
        {FakeFill::Fill, true, true, false, 50, Expect::Video},
        {FakeFill::NoFill, true, false, false, 50, Expect::Video},
        {FakeFill::Fill, false, true, false, 50, Expect::Mobile},
        {FakeFill::NoFill, false, false, false, 50, Expect::None},
        {FakeFill::NoFill, false, true, false, 50, Expect::None},
        {FakeFill::Fill, true, false, true, 100, Expect::Video},
        {FakeFill::Fill, true, true, true, 0, Expect::Mobile},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        AdsHarness h;
        h.mobile->SetFill(AdFormat::Interstitial, c.interstitial);
        h.video->SetReady(plat::VideoAdNetwork::kDefaultPlacement, c.videoReady);
        AdsManager& ads = h.Start();
        ads.isVideoAdsFirst = c.videoFirst;
        ads.isShowByRate = c.byRate;
        ads.videoAdsRatePercent = c.ratePercent;
        // 61 s is past the 60 s menu spacing, so the gate lets all rows through and the result
        // depends on the networks alone.
        h.RunTo(61);
        h.analytics->Clear();
        Heard heard;
        ads.ShowAdsAndLoading(false, heard.Result(), heard.Note("closed"));
        h.Frames(2);

        EXPECT_EQ(h.mobile->ShowCount(AdFormat::Interstitial), c.expect == Expect::Mobile ? 1 : 0);
        EXPECT_EQ(h.video->ShowCount(plat::VideoAdNetwork::kDefaultPlacement),
                  c.expect == Expect::Video ? 1 : 0);
        const AdEvent expectedEvent =
            c.expect == Expect::Mobile ? AdEvent{AdEventAction::Show, AdEventType::Interstitial,
                                                 "mobileAds", "interstitial-unit"}
            : c.expect == Expect::Video
                ? AdEvent{AdEventAction::Show, AdEventType::Interstitial, "videoAds", "video-game"}
                : AdEvent{AdEventAction::FailedShow, AdEventType::Interstitial, "mobileAds",
                          "interstitial-unit"};
        // The lists are compared whole, so order and number count: the advert's event first, then
        // the menu event. The menu event is there even when neither network had an advert, because
        // it follows the gate and not the show.
        const std::vector<plat::AnalyticsEvent> expectedEvents = {
            expectedEvent, plat::DesignEvent{"Ads:ShowAds:NotMain", 1.0f}};
        EXPECT_EQ(h.analytics->Events(), expectedEvents);
        if (c.expect == Expect::None) {
            EXPECT_EQ(heard.calls, std::vector<std::string>{"not shown"});
            // Two frames have passed since the ask, so a value of 61 shows that the clock was set
            // in the ask itself. The next menu advert then has to wait until 121 s.
            EXPECT_DOUBLE_EQ(ads.lastAdCloseTimeInMenu, 61) << "as if an advert had closed";
        } else {
            EXPECT_EQ(heard.calls, (std::vector<std::string>{"shown", "closed"}));
        }
    }
}

// From 20 songs on, a hide request is ignored, forced or not. Below that, the banner goes when the
// request is forced or when isBannerInGame is 0. With 19 songs a forced hide works, with 20 it
// does not.
TEST(AdsManagerBanner, ShowAndHideRules) {
    struct Case {
        int bannerInGame;
        int songsPlayed;
        bool force;
        bool hidden;
    };
    const Case cases[] = {
        {0, 0, false, true},  {1, 0, false, false},  {1, 0, true, true},   {0, 19, true, true},
        {0, 20, true, false}, {0, 20, false, false}, {1, 25, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ISBINGAME " << c.bannerInGame << ", songs "
                                          << c.songsPlayed << ", force " << c.force);
        AdsHarness h;
        AdsManager& ads = h.Start();
        GameConfig::isBannerInGame = c.bannerInGame;
        br::PlayCounter::SetNumberTimePlaySong(c.songsPlayed);
        ads.hideBannerView(c.force);
        EXPECT_EQ(h.mobile->IsBannerVisible(), !c.hidden);
        EXPECT_EQ(ads.isShowBanner, !c.hidden);
        EXPECT_NEAR(br::BannerArea::heightDevideWidth, c.hidden ? 0.0f : 0.15555556f, 1e-7);
        // Showing has no such conditions: the banner and its height fraction come back in all
        // rows, including those where it was not hidden.
        ads.showBannerView();
        EXPECT_TRUE(h.mobile->IsBannerVisible());
        EXPECT_NEAR(br::BannerArea::heightDevideWidth, 0.15555556f, 1e-7);
    }
}

TEST(AdsManagerBanner, ABannerHiddenBeforeItLoadsStaysHiddenAndAFailedOneIsNotLoadedAgain) {
    {
        AdsHarness h;
        // Start() would step a third frame, in which the banner finishes loading. Stopping after
        // two lets the hide arrive while the load is still under way, and the load must then not
        // bring the banner up.
        h.ads = h.world->CreateObject("AdsManager")->AddComponent<AdsManager>();
        h.Frames(2);  // started; the banner is loading
        h.ads->hideBannerView(false);
        h.Frame();
        EXPECT_FALSE(h.mobile->IsBannerVisible());
        EXPECT_FALSE(h.ads->isShowBanner);
    }
    {
        AdsHarness h;
        h.mobile->SetFill(AdFormat::Banner, plat::FakeFill::NoFill);
        // The capture begins before Start() because the failure is logged while the manager
        // starts.
        eng::LogCapture log;
        AdsManager& ads = h.Start();
        EXPECT_TRUE(log.Contains("Fail to load banner no fill"));
        ads.showBannerView();
        // The count stays at 1, so showing a banner that failed to load does not ask for another,
        // and the height fraction stays 0.
        EXPECT_EQ(h.mobile->LoadCount(AdFormat::Banner), 1);
        EXPECT_FLOAT_EQ(br::BannerArea::heightDevideWidth, 0.0f);
    }
}

TEST(AdsManagerRemoveAds, NoBannerNoGateButRewardedAdvertsStillWork) {
    AdsHarness h;
    // The preference is written before the manager exists, so that it is there to be found at
    // start-up. The banner and the interstitial are then not even asked for, while the rewarded
    // advert is.
    h.prefs.Prefs().SetInt("remove_ads", 1);
    AdsManager& ads = h.Start();
    EXPECT_TRUE(ads.isRemoveAds);
    EXPECT_EQ(h.mobile->LoadCount(AdFormat::Banner), 0);
    EXPECT_EQ(h.mobile->LoadCount(AdFormat::Interstitial), 0);
    EXPECT_EQ(h.mobile->LoadCount(AdFormat::Rewarded), 1);
    // At 100 s the menu, in-game and reward spacings are all over, so the two refusals below can
    // only come from the removed adverts.
    h.RunTo(100);
    Heard heard;
    ads.ShowAdsAndLoading(false, heard.Result(), heard.Note("closed"));
    ads.ShowAdsAndLoading(true, heard.Result(), heard.Note("closed"));
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"not shown", "not shown"}));
    // The menu request leaves no event, as it was stopped at the gate.
    EXPECT_TRUE(h.analytics->Events().empty());
    ads.ShowRewardedAd(heard.Note("success"), heard.Note("fail"), heard.Note("skip"), true);
    h.Frames(2);
    EXPECT_EQ(heard.Count("success"), 1);
}

TEST(AdsManagerRemoveAds, RemovingAdsDuringARunHidesTheBannerUntilItIsShownAgain) {
    AdsHarness h;
    AdsManager& ads = h.Start();
    // The call hides the banner on the network but leaves isShowBanner and the height fraction
    // alone, and it writes no remove_ads key. Full-screen requests are refused from here on, yet
    // showBannerView still raises the banner.
    ads.RemoveAdsSuccess();
    EXPECT_FALSE(h.mobile->IsBannerVisible());
    EXPECT_TRUE(ads.isShowBanner);
    EXPECT_NEAR(br::BannerArea::heightDevideWidth, 0.15555556f, 1e-7) << "left as it was";
    EXPECT_FALSE(h.prefs.Prefs().HasKey("remove_ads"));
    h.RunTo(100);
    Heard heard;
    ads.ShowAdsAndLoading(true, heard.Result(), heard.Note("closed"));
    EXPECT_EQ(heard.calls, std::vector<std::string>{"not shown"});
    ads.showBannerView();
    EXPECT_TRUE(h.mobile->IsBannerVisible());
}

}  // namespace
