#include <gtest/gtest.h>

#include "platform/ads/fake_mobile_ad_network.hpp"
#include "platform/ads/fake_video_ad_network.hpp"

namespace {

using plat::AdFormat;
using plat::FakeShow;

// Records an advert's notices in order.
struct Notices {
    std::vector<std::string> seen;
    plat::AdListener Listener() {
        return {.onLoaded = [this] { seen.push_back("loaded"); },
                .onFailedToLoad = [this](const std::string&) { seen.push_back("load failed"); },
                .onOpened = [this] { seen.push_back("opened"); },
                .onFailedToShow = [this](const std::string&) { seen.push_back("show failed"); },
                .onRewardEarned = [this] { seen.push_back("reward"); },
                .onPaid = [this] { seen.push_back("paid"); },
                .onClosed = [this] { seen.push_back("closed"); }};
    }
};

TEST(FakeMobileAdNetwork, ScriptedShowsEndAsScriptedAtTheNextPoll) {
    struct Case {
        AdFormat format;
        FakeShow show;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {AdFormat::Rewarded, FakeShow::WatchToEnd, {"opened", "reward", "closed"}},
        {AdFormat::Rewarded, FakeShow::CloseEarly, {"opened", "closed"}},
        {AdFormat::Interstitial, FakeShow::WatchToEnd, {"opened", "closed"}},
        {AdFormat::RewardedInterstitial, FakeShow::FailToShow, {"show failed"}},
        {AdFormat::Interstitial, FakeShow::StayOpen, {"opened"}},
    };
    for (const Case& c : cases) {
        plat::FakeMobileAdNetwork network;
        network.SetShow(c.format, c.show);
        Notices notices;
        const plat::AdId ad = network.Load(c.format, "unit", notices.Listener());
        EXPECT_FALSE(network.IsLoaded(ad));
        network.Poll();
        ASSERT_TRUE(network.IsLoaded(ad));
        network.Show(ad);
        EXPECT_EQ(notices.seen, std::vector<std::string>{"loaded"}) << "nothing before Poll";
        network.Poll();
        notices.seen.erase(notices.seen.begin());
        EXPECT_EQ(notices.seen, c.after);
    }
}

TEST(FakeMobileAdNetwork, NoFillFailsTheLoadAndShowingItFails) {
    plat::FakeMobileAdNetwork network;
    network.SetFill(AdFormat::Interstitial, plat::FakeFill::NoFill);
    Notices notices;
    const plat::AdId ad = network.Load(AdFormat::Interstitial, "unit", notices.Listener());
    network.Poll();
    network.Show(ad);
    network.Poll();
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"load failed", "show failed"}));
}

// An interstitial shown and then replaced by the next load (as the game does at once) still
// reports its close; a released advert that is not showing says nothing more.
TEST(FakeMobileAdNetwork, ReleasedAdvertBeingShownStillReportsItsClose) {
    plat::FakeMobileAdNetwork network;
    network.SetShow(AdFormat::Interstitial, FakeShow::StayOpen);
    Notices shown, idle;
    const plat::AdId first = network.Load(AdFormat::Interstitial, "unit", shown.Listener());
    const plat::AdId second = network.Load(AdFormat::Interstitial, "unit", idle.Listener());
    network.Poll();
    network.Show(first);
    network.Release(first);
    network.Release(second);
    network.Poll();
    network.FinishShow(first, FakeShow::WatchToEnd);
    network.Emit(second, plat::AdNotice::Paid);
    network.Poll();
    EXPECT_EQ(shown.seen, (std::vector<std::string>{"loaded", "opened", "closed"}));
    EXPECT_EQ(idle.seen, std::vector<std::string>{"loaded"});
    EXPECT_EQ(network.Find(first), nullptr) << "gone after its close";
}

TEST(FakeMobileAdNetwork, InitialisationBannerAndCounters) {
    plat::FakeMobileAdNetwork network;
    network.SetInitialization(plat::FakeInitialization::Held);
    int initialised = 0;
    network.Initialize([&] { ++initialised; });
    network.Poll();
    EXPECT_EQ(initialised, 0);
    network.CompleteInitialization();
    network.Poll();
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(network.IsInitialized());

    network.SetAdVolume(0.5f);
    EXPECT_FLOAT_EQ(network.AdVolume(), 0.5f);
    const plat::AdId banner = network.Load(AdFormat::Banner, "banner", {});
    EXPECT_EQ(network.BannerPixelSize(banner).widthPixels, 0);
    network.Poll();
    network.Show(banner);
    EXPECT_TRUE(network.IsBannerVisible());
    EXPECT_EQ(network.BannerPixelSize(banner).heightPixels, 168);
    network.Hide(banner);
    EXPECT_FALSE(network.IsBannerVisible());
    EXPECT_EQ(network.LoadCount(AdFormat::Banner), 1);
    EXPECT_EQ(network.ShowCount(AdFormat::Banner), 1);
    EXPECT_EQ(network.Newest(AdFormat::Banner), banner);
}

TEST(FakeVideoAdNetwork, EveryShowFinishesOnceAsScripted) {
    plat::FakeVideoAdNetwork network;
    std::vector<std::pair<std::string, plat::VideoAdResult>> finished;
    network.SetListener({.onFinished = [&](const std::string& p, plat::VideoAdResult r) {
        finished.emplace_back(p, r);
    }});
    EXPECT_FALSE(network.IsReady(plat::VideoAdNetwork::kDefaultPlacement)) << "before Initialize";
    network.Initialize("game-id", plat::AdTestMode::On);
    EXPECT_EQ(network.GameId(), "game-id");
    network.SetResult(plat::VideoAdNetwork::kRewardedPlacement, plat::VideoAdResult::Skipped);
    network.SetReady(plat::VideoAdNetwork::kDefaultPlacement, false);
    network.Show(plat::VideoAdNetwork::kRewardedPlacement);
    network.Show(plat::VideoAdNetwork::kDefaultPlacement);
    EXPECT_TRUE(finished.empty());
    network.Poll();
    using R = plat::VideoAdResult;
    EXPECT_EQ(finished, (std::vector<std::pair<std::string, R>>{{"rewardedVideo", R::Skipped},
                                                                {"video", R::Failed}}));
    EXPECT_EQ(network.ShowCount(plat::VideoAdNetwork::kRewardedPlacement), 1);
}

}  // namespace
