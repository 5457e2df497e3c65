#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/simulated_ad_screen.hpp"
#include "platform/ads/simulated_mobile_ad_network.hpp"
#include "platform/ads/simulated_video_ad_network.hpp"

namespace {

using plat::AdFormat;
using plat::VideoAdResult;

// A presenter that records what is up and lets the test tap.
struct ScriptedPresenter : plat::AdPresenter {
    plat::AdScreenState* seen;
    bool* tap;
    ScriptedPresenter(plat::AdScreenState* s, bool* t) : seen(s), tap(t) {}
    void Present(const plat::AdScreenState& state) override { *seen = state; }
    bool TakeCloseRequest() override { return std::exchange(*tap, false); }
    int ScreenWidth() const override { return 1080; }
};

// Both networks on one screen, under a clock the test moves.
struct Simulation {
    double now = 0;
    plat::AdScreenState seen;
    bool tap = false;
    std::shared_ptr<plat::SimulatedAdScreen> screen;
    plat::SimulatedAdSettings settings;
    std::unique_ptr<plat::SimulatedMobileAdNetwork> mobile;
    std::unique_ptr<plat::SimulatedVideoAdNetwork> video;
    std::vector<std::string> notices;

    explicit Simulation(plat::SimulatedAdSettings s = {}) : settings(s) {
        screen = std::make_shared<plat::SimulatedAdScreen>([this] { return now; });
        screen->SetPresenter(std::make_unique<ScriptedPresenter>(&seen, &tap));
        mobile = std::make_unique<plat::SimulatedMobileAdNetwork>(screen, settings);
        video = std::make_unique<plat::SimulatedVideoAdNetwork>(screen, settings);
        video->SetListener(
            {.onReady = [this](const std::string& p) { notices.push_back("ready " + p); },
             .onError = [this](const std::string&) { notices.push_back("error"); },
             .onStarted = [this](const std::string& p) { notices.push_back("started " + p); },
             .onFinished =
                 [this](const std::string& p, VideoAdResult r) {
                     static const char* names[] = {"failed", "skipped", "completed"};
                     notices.push_back(p + " " + names[static_cast<int>(r)]);
                 }});
    }

    plat::AdListener Listener() {
        return {.onLoaded = [this] { notices.push_back("loaded"); },
                .onFailedToLoad =
                    [this](const std::string& e) { notices.push_back("load failed: " + e); },
                .onOpened = [this] { notices.push_back("opened"); },
                .onFailedToShow =
                    [this](const std::string& e) { notices.push_back("show failed: " + e); },
                .onRewardEarned = [this] { notices.push_back("reward"); },
                .onPaid = [this] { notices.push_back("paid"); },
                .onClosed = [this] { notices.push_back("closed"); }};
    }

    void At(double seconds) {
        now = seconds;
        mobile->Poll();
        video->Poll();
    }
    // Loads an advert and polls past its load time.
    plat::AdId Loaded(AdFormat format) {
        const plat::AdId ad = mobile->Load(format, "unit", Listener());
        At(now + settings.loadSeconds);
        notices.clear();
        return ad;
    }
};

TEST(SimulatedMobileAdNetwork, LoadsAfterTheLoadTimeAndFillsAsTheSettingsSay) {
    struct Case {
        int fill, failure;
        std::string notice;
    };
    const Case cases[] = {
        {100, 0, "loaded"},
        {0, 0, "load failed: no fill"},
        {100, 100, "load failed: simulated network error"},
        {0, 100, "load failed: simulated network error"},
    };
    for (const Case& c : cases) {
        Simulation sim({.fillPercent = c.fill, .failurePercent = c.failure, .loadSeconds = 2});
        const plat::AdId ad = sim.mobile->Load(AdFormat::Interstitial, "unit", sim.Listener());
        sim.At(1.99);
        EXPECT_TRUE(sim.notices.empty()) << "still loading";
        EXPECT_FALSE(sim.mobile->IsLoaded(ad));
        sim.At(2);
        EXPECT_EQ(sim.notices, std::vector<std::string>{c.notice});
        EXPECT_EQ(sim.mobile->IsLoaded(ad), c.notice == "loaded");
    }
}

TEST(SimulatedMobileAdNetwork, PartialFillIsSeededAndRepeatsItself) {
    auto fills = [] {
        Simulation sim({.fillPercent = 50, .loadSeconds = 0});
        std::vector<bool> out;
        for (int i = 0; i < 40; ++i)
            out.push_back(sim.mobile->IsLoaded(sim.Loaded(AdFormat::Banner)));
        return out;
    };
    const std::vector<bool> first = fills();
    EXPECT_EQ(first, fills());
    const auto filled = std::count(first.begin(), first.end(), true);
    EXPECT_GT(filled, 5);
    EXPECT_LT(filled, 35);
}

TEST(SimulatedMobileAdNetwork, InterstitialClosesAfterItsSecondsOrATap) {
    for (const bool tap : {false, true}) {
        Simulation sim({.interstitialSeconds = 5});
        const plat::AdId ad = sim.Loaded(AdFormat::Interstitial);
        const double shownAt = sim.now;
        sim.mobile->Show(ad);
        sim.At(shownAt);
        EXPECT_EQ(sim.notices, std::vector<std::string>{"opened"});
        EXPECT_TRUE(sim.seen.cardUp);
        EXPECT_EQ(sim.seen.card.kind, plat::AdCardKind::Interstitial);
        sim.At(shownAt + 2);
        EXPECT_NEAR(sim.seen.card.secondsLeft, 3.0, 1e-9);
        if (tap) {
            sim.tap = true;
            sim.At(shownAt + 2.5);
        } else {
            sim.At(shownAt + 4.99);
            EXPECT_EQ(sim.notices.size(), 1u) << "up until its time";
            sim.At(shownAt + 5);
        }
        EXPECT_EQ(sim.notices, (std::vector<std::string>{"opened", "closed"}));
        EXPECT_FALSE(sim.seen.cardUp);
        EXPECT_FALSE(sim.mobile->IsLoaded(ad)) << "a full-screen advert shows once";
    }
}

TEST(SimulatedMobileAdNetwork, RewardedPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        AdFormat format;
        double closeAfter;  // < 0: never closed by the player
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {AdFormat::Rewarded, -1, {"opened", "reward", "closed"}},
        {AdFormat::Rewarded, 14.9, {"opened", "closed"}},
        {AdFormat::RewardedInterstitial, -1, {"opened", "paid", "reward", "closed"}},
        {AdFormat::RewardedInterstitial, 1, {"opened", "paid", "closed"}},
    };
    for (const Case& c : cases) {
        Simulation sim({.rewardedSeconds = 15});
        const plat::AdId ad = sim.Loaded(c.format);
        const double shownAt = sim.now;
        sim.mobile->Show(ad);
        sim.At(shownAt);
        EXPECT_EQ(sim.seen.card.kind, plat::AdCardKind::Rewarded);
        if (c.closeAfter >= 0) {
            sim.screen->RequestClose();
            sim.At(shownAt + c.closeAfter);
        }
        sim.At(shownAt + 15);
        sim.At(shownAt + 30);
        EXPECT_EQ(sim.notices, c.notices);
    }
}

TEST(SimulatedMobileAdNetwork, ShowsThatCannotHappenFailToShow) {
    {
        Simulation sim({.showFailurePercent = 100});
        const plat::AdId ad = sim.Loaded(AdFormat::Interstitial);
        sim.mobile->Show(ad);
        sim.At(sim.now);
        EXPECT_EQ(sim.notices, std::vector<std::string>{"show failed: simulated show failure"});
    }
    {
        Simulation sim;
        const plat::AdId ad = sim.mobile->Load(AdFormat::Rewarded, "unit", sim.Listener());
        sim.mobile->Show(ad);
        sim.At(0);
        EXPECT_EQ(sim.notices, std::vector<std::string>{"show failed: the advert has not loaded"});
    }
    {
        // One advert on the shared screen at a time, whichever network put it there.
        Simulation sim;
        sim.video->Initialize("game", plat::AdTestMode::Off);
        const plat::AdId ad = sim.Loaded(AdFormat::Interstitial);
        sim.video->Show(plat::VideoAdNetwork::kDefaultPlacement);
        sim.mobile->Show(ad);
        sim.At(sim.now);
        EXPECT_EQ(sim.notices, (std::vector<std::string>{"show failed: another advert is on screen",
                                                         "started video"}));
    }
}

TEST(SimulatedMobileAdNetwork, BannerIsAStripAtTheBottomOfTheScreensWidth) {
    Simulation sim;
    const plat::AdId banner = sim.mobile->Load(AdFormat::Banner, "unit", sim.Listener());
    EXPECT_EQ(sim.mobile->BannerPixelSize(banner).widthPixels, 0) << "not loaded yet";
    sim.At(sim.settings.loadSeconds);
    sim.mobile->Show(banner);
    sim.At(sim.now);
    EXPECT_TRUE(sim.seen.bannerUp);
    EXPECT_EQ(sim.seen.banner.widthPixels, 1080);
    EXPECT_EQ(sim.seen.banner.heightPixels, 169);
    EXPECT_EQ(sim.mobile->BannerPixelSize(banner).heightPixels, 169);
    sim.mobile->Hide(banner);
    sim.At(sim.now);
    EXPECT_FALSE(sim.seen.bannerUp);
    sim.mobile->Show(banner);
    sim.mobile->Release(banner);
    sim.At(sim.now);
    EXPECT_FALSE(sim.seen.bannerUp) << "a released banner leaves the screen";
}

TEST(SimulatedVideoAdNetwork, PlacementsLoadAfterTheLoadTimeAndEveryShowFinishesOnce) {
    struct Case {
        std::string_view placement;
        double closeAfter;  // < 0: watched to the end
        std::string finished;
    };
    const Case cases[] = {
        {plat::VideoAdNetwork::kRewardedPlacement, -1, "rewardedVideo completed"},
        {plat::VideoAdNetwork::kRewardedPlacement, 3, "rewardedVideo skipped"},
        {plat::VideoAdNetwork::kDefaultPlacement, -1, "video completed"},
        {plat::VideoAdNetwork::kDefaultPlacement, 1, "video skipped"},
    };
    for (const Case& c : cases) {
        Simulation sim({.loadSeconds = 1, .interstitialSeconds = 5, .rewardedSeconds = 15});
        sim.video->Initialize("game", plat::AdTestMode::Off);
        EXPECT_EQ(sim.video->GameId(), "game");
        EXPECT_FALSE(sim.video->IsReady(c.placement));
        sim.At(1);
        EXPECT_TRUE(sim.video->IsReady(c.placement));
        sim.notices.clear();
        sim.video->Show(c.placement);
        EXPECT_FALSE(sim.video->IsReady(c.placement)) << "spent by the show";
        sim.At(1);
        if (c.closeAfter >= 0) {
            sim.tap = true;
            sim.At(1 + c.closeAfter);
        }
        sim.At(20);
        sim.At(40);
        EXPECT_EQ(sim.notices,
                  (std::vector<std::string>{"started " + std::string(c.placement), c.finished,
                                            "ready " + std::string(c.placement)}));
        EXPECT_TRUE(sim.video->IsReady(c.placement)) << "the next advert loaded after the show";
    }
}

TEST(SimulatedVideoAdNetwork, NotReadyOrFailingShowsFinishAsFailedAndLoadsAreRetried) {
    Simulation sim({.fillPercent = 0, .loadSeconds = 1});
    sim.video->Show(plat::VideoAdNetwork::kRewardedPlacement);
    sim.At(0);
    EXPECT_EQ(sim.notices, std::vector<std::string>{"rewardedVideo failed"}) << "not started";
    sim.notices.clear();
    sim.video->Initialize("game", plat::AdTestMode::Off);
    sim.At(1);
    sim.At(2);
    EXPECT_EQ(std::count(sim.notices.begin(), sim.notices.end(), "error"), 4)
        << "both placements, tried again after each failure";
    EXPECT_FALSE(sim.video->IsReady(plat::VideoAdNetwork::kDefaultPlacement));
}

}  // namespace
