// The advertising manager over the desktop's simulated networks and its analytics file: a run
// with a menu interstitial, a rewarded advert watched to the end and one closed early.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/world.hpp"
#include "foundation/memory_prefs_scope.hpp"
#include "foundation/tuning_restore.hpp"
#include "platform/ads/simulated_mobile_ad_network.hpp"
#include "platform/ads/simulated_video_ad_network.hpp"
#include "platform/analytics/json_lines_analytics.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "services/ads_harness.hpp"

namespace {

using br::testing::Heard;

TEST(AdsDesktopRun, AdvertsPlayOnTheSimulatedNetworksAndTheAnalyticsFileHoldsTheEventsInOrder) {
    plat::TemporaryDataFolder temp;
    br::testing::MemoryPrefsScope prefs;
    br::testing::TuningRestore tuning;
    // The settings are global; the previous ones are kept and put back before the ASSERT further
    // down, which could otherwise leave the test without restoring them.
    const plat::OperatorSettings previous = plat::InstallSettings(br::testing::AdUnits());
    const plat::SimulatedAdSettings simulation;  // fill always, 1 s loads, 5 s and 15 s adverts
    // Both networks share this screen, so RequestClose() below acts on the advert that is up,
    // whichever network it came from.
    auto screen = std::make_shared<plat::SimulatedAdScreen>();
    plat::ScopedInstall<plat::SimulatedMobileAdNetwork> mobile(plat::InstallMobileAds, screen,
                                                               simulation);
    plat::ScopedInstall<plat::SimulatedVideoAdNetwork> video(plat::InstallVideoAds, screen,
                                                             simulation);
    {
        // The inner block destroys the world first and the analytics after it, so the file is read
        // only once its writer is gone.
        plat::ScopedInstall<plat::JsonLinesAnalytics> analytics(plat::InstallAnalytics,
                                                                temp.Folder());
        eng::World world;
        // Polling both networks in each step lets their loads and adverts move on with the world's
        // clock.
        world.AddHook(eng::FramePhase::Input, [] {
            plat::MobileAds().Poll();
            plat::VideoAds().Poll();
        });
        // Steps of 0.25 s add up exactly in binary, so 2 + 59 gives precisely 61, which the check
        // on the first event's time relies on.
        auto runFor = [&](double seconds) {
            for (double end = world.GetTime().unscaledTime + seconds;
                 world.GetTime().unscaledTime < end;)
                world.Step(0.25);
        };
        br::AdsManager* ads = world.CreateObject("AdsManager")->AddComponent<br::AdsManager>();
        runFor(2);
        EXPECT_TRUE(ads->isInterstitialReady());

        runFor(59);  // t = 61
        Heard gate;
        ads->ShowAdsAndLoading(false, gate.Result(), gate.Note("closed"));
        runFor(4.5);
        EXPECT_EQ(gate.calls, std::vector<std::string>{"shown"}) << "up for its 5 s";
        runFor(1);
        EXPECT_EQ(gate.calls, (std::vector<std::string>{"shown", "closed"}));

        Heard watched;
        ads->ShowRewardedAd(watched.Note("success"), watched.Note("fail"), watched.Note("skip"),
                            true);
        runFor(14.5);
        EXPECT_TRUE(watched.calls.empty()) << "pays only at the end";
        runFor(1);
        EXPECT_EQ(watched.calls, std::vector<std::string>{"success"});

        Heard closedEarly;
        ads->ShowRewardedAd(closedEarly.Note("success"), closedEarly.Note("fail"),
                            closedEarly.Note("skip"), true);
        // Only 3 s into a 15 s advert, so closing it must report a skip and neither of the other
        // results.
        runFor(3);
        screen->RequestClose();
        runFor(0.5);
        EXPECT_EQ(closedEarly.calls, std::vector<std::string>{"skip"});

        Heard tooSoon;
        // No time runs before the check: the refusal comes within the call itself, and the closing
        // callback is not made.
        ads->ShowAdsAndLoading(true, tooSoon.Result(), tooSoon.Note("closed"));
        EXPECT_EQ(tooSoon.calls, std::vector<std::string>{"not shown"}) << "within 5 s of a reward";
    }
    plat::InstallSettings(previous);

    // A missing file becomes empty text, so the count below fails instead of the parser.
    std::istringstream file(
        temp.Folder().ReadText(plat::JsonLinesAnalytics::kFileName).value_or(""));
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(file, line);)
        events.push_back(nlohmann::json::parse(line));
    // The advert closed early and the refused request leave no events.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["kind"], "ad");
    EXPECT_EQ(events[0]["action"], "show");
    EXPECT_EQ(events[0]["type"], "interstitial");
    EXPECT_EQ(events[0]["network"], "mobileAds");
    EXPECT_EQ(events[0]["placement"], "interstitial-unit");
    EXPECT_EQ(events[1]["kind"], "design");
    EXPECT_EQ(events[1]["name"], "Ads:ShowAds:NotMain");
    EXPECT_EQ(events[2]["type"], "rewardedVideo");
    EXPECT_EQ(events[2]["placement"], "rewarded-unit");
    EXPECT_DOUBLE_EQ(events[0]["time"].get<double>(), 61);
    // The first rewarded advert opens at 61 + 4.5 + 1 = 66.5 and lasts 15 s, so this event belongs
    // to its end, not its opening.
    EXPECT_NEAR(events[2]["time"].get<double>(), 61 + 5 + 15, 0.5);
}

}  // namespace
