// The "not available" stand-ins: each says so once, and every caller still hears its outcome.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "platform/ads/unavailable_ad_networks.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/analytics/remote_value_source.hpp"
#include "platform/delivery/unavailable_asset_delivery.hpp"
#include "platform/game_service/game_service.hpp"
#include "platform/http/unavailable_http_client.hpp"

namespace {

// Outcomes wait for Poll(), so a caller can store what Send() returned before hearing back. Three
// requests go out, one of them empty and one cancelled. The cancelled one gets no callback, which
// leaves 2 results, and a second Poll() must not repeat them.
TEST(UnavailableHttpClient, EveryRequestFailsAtTheNextPollAndItLogsOnce) {
    eng::LogCapture capture;
    plat::UnavailableHttpClient http;
    std::vector<plat::HttpResult> results;
    auto record = [&](const plat::HttpResponse& r) { results.push_back(r.result); };
    http.Send({plat::HttpMethod::Get, "https://secret.example/key/abc", {}, {}}, record);
    const auto cancelled =
        http.Send({plat::HttpMethod::Post, "https://x.example", {}, "{}"}, record);
    http.Send({}, record);
    http.Cancel(cancelled);
    EXPECT_TRUE(results.empty()) << "nothing is called back before Poll";
    http.Poll();
    EXPECT_EQ(results, (std::vector<plat::HttpResult>(2, plat::HttpResult::ConnectionError)));
    http.Poll();
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(capture.Count("HTTP :: not available"), 1);
    EXPECT_FALSE(capture.Contains("secret.example")) << "addresses are never logged";
}

TEST(UnavailableAdNetworks, NoAdvertEverAndEachNetworkLogsOnce) {
    eng::LogCapture capture;
    plat::UnavailableMobileAdNetwork mobile;
    int initialised = 0;
    std::vector<std::string> failures;
    mobile.Initialize([&] { ++initialised; });
    plat::AdListener listener;
    listener.onFailedToLoad = [&](const std::string& e) { failures.push_back(e); };
    // Turns any claim of a loaded advert into a test failure, since nothing below would count such
    // a call.
    listener.onLoaded = [] { ADD_FAILURE() << "no advert may load"; };
    // Both formats report through the same listener, so the two loads add up to 2 failures.
    const plat::AdId interstitial = mobile.Load(plat::AdFormat::Interstitial, "unit", listener);
    mobile.Load(plat::AdFormat::Rewarded, "unit", listener);
    mobile.Poll();
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(mobile.IsInitialized());
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_FALSE(mobile.IsLoaded(interstitial));

    plat::UnavailableVideoAdNetwork video;
    std::vector<plat::VideoAdResult> finished;
    video.SetListener({.onFinished = [&](const std::string& placement, plat::VideoAdResult r) {
        EXPECT_EQ(placement, plat::VideoAdNetwork::kRewardedPlacement);
        finished.push_back(r);
    }});
    video.Initialize("game", plat::AdTestMode::On);
    EXPECT_FALSE(video.IsReady(plat::VideoAdNetwork::kRewardedPlacement));
    // Show is called although IsReady said no: the caller must still hear onFinished with Failed,
    // or a game waiting for the video to end would never go on.
    video.Show(plat::VideoAdNetwork::kRewardedPlacement);
    video.Poll();
    EXPECT_EQ(finished, std::vector<plat::VideoAdResult>{plat::VideoAdResult::Failed});

    // One capture serves both networks, and the capital letter keeps the counts apart: "Video
    // adverts" does not contain "Adverts".
    EXPECT_EQ(capture.Count("Adverts :: not available"), 1);
    EXPECT_EQ(capture.Count("Video adverts :: not available"), 1);
}

TEST(UnavailableServices, AnalyticsRemoteValuesAndPacksLogOnce) {
    eng::LogCapture capture;
    plat::UnavailableAnalytics analytics;
    // Each service in this test is called more than once, so logging per call instead of once per
    // service would push the counts at the end above 1.
    analytics.Initialize();
    analytics.Design("FreePlay:PlaySong:bopeebo");
    analytics.Progression(plat::ProgressionStatus::Start, "song_index_0");

    plat::UnavailableRemoteValues remote;
    EXPECT_FALSE(remote.IsReady());
    EXPECT_EQ(remote.GetValue("DBSPEED", ""), "");
    EXPECT_FALSE(remote.IsReady());

    plat::UnavailableAssetDelivery packs;
    // The request is finished as soon as it is made, with no Poll() in between. Code that waits
    // for IsDone() therefore moves on, finds the error and gets a null bundle.
    const auto request = packs.RetrievePack("week7");
    packs.RetrievePack("week8");
    EXPECT_TRUE(packs.State(request).IsDone());
    EXPECT_EQ(packs.State(request).error, plat::PackError::NotAvailable);
    EXPECT_EQ(packs.TakeBundle(request), nullptr);

    EXPECT_EQ(capture.Count("Analytics :: not available"), 1);
    EXPECT_EQ(capture.Count("Remote values :: not available"), 1);
    EXPECT_EQ(capture.Count("Content packs :: not available"), 1);
}

// The callback must not run inside SignIn(): the list stays empty until Poll() delivers exactly
// one answer.
TEST(DesktopGameService, SignInIsAlwaysAnsweredNotSignedIn) {
    plat::DesktopGameService service;
    std::vector<plat::SignInResult> answers;
    service.SignIn([&](plat::SignInResult r) { answers.push_back(r); });
    EXPECT_TRUE(answers.empty());
    service.Poll();
    EXPECT_EQ(answers, std::vector<plat::SignInResult>{plat::SignInResult::NotSignedIn});
    EXPECT_FALSE(service.IsSignedIn());
}

}  // namespace
