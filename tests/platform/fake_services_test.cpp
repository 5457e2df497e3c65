// The fakes other suites script: HTTP, content packs and remote values.
#include <gtest/gtest.h>

#include "platform/analytics/analytics_service.hpp"
#include "platform/analytics/remote_value_source.hpp"
#include "platform/delivery/fake_asset_delivery.hpp"
#include "platform/http/fake_http_client.hpp"
#include "platform/service_slot.hpp"

namespace {

TEST(FakeHttpClient, AnswersByRequestOrByAddressAtTheNextPoll) {
    plat::ScopedInstall<plat::FakeHttpClient> http(plat::InstallHttp);
    EXPECT_EQ(&plat::Http(), &*http);
    http->Route("https://mirror.example/ads_master.json", plat::HttpResponse::Ok("{}"));
    std::vector<std::string> got;
    auto record = [&](const plat::HttpResponse& r) {
        got.push_back(r.Succeeded() ? r.body : "failed " + std::to_string(r.status));
    };
    const auto posted = plat::Http().Send({plat::HttpMethod::Post,
                                           "https://api.example/callback",
                                           {{"Content-Type", "application/json"}},
                                           "{\"a\":1}"},
                                          record);
    plat::Http().Send({plat::HttpMethod::Get, "https://mirror.example/ads_master.json", {}, {}},
                      record);
    const auto cancelled =
        plat::Http().Send({plat::HttpMethod::Get, "https://other.example", {}, {}}, record);

    EXPECT_EQ(http->SentRequests().size(), 3u);
    EXPECT_EQ(http->SentRequests()[0].request.body, "{\"a\":1}");
    EXPECT_EQ(http->Unanswered(), (std::vector<plat::HttpRequestId>{posted, cancelled}));
    http->Respond(posted, plat::HttpResponse::Status(500, "oops"));
    plat::Http().Cancel(cancelled);
    http->Respond(cancelled, plat::HttpResponse::Ok("late"));
    EXPECT_TRUE(got.empty());
    plat::Http().Poll();
    EXPECT_EQ(got, (std::vector<std::string>{"failed 500", "{}"}));
    EXPECT_EQ(plat::HttpResponse::Status(500).result, plat::HttpResult::HttpError);
    EXPECT_TRUE(plat::HttpResponse::Status(204).Succeeded());
}

TEST(FakeAssetDelivery, PacksGoThroughScriptedStatesAndWaitForWifi) {
    plat::FakeAssetDelivery packs;
    packs.AddPack("week7", {{"maps/week7", {1, 2}}});
    packs.AddPack("week1", {}, plat::FakePackPlace::OnDevice);
    packs.FailPack("week9", plat::PackError::NetworkError);
    packs.SetProgressSteps({{plat::PackStatus::Downloading, 0.4567f, plat::PackError::None},
                            {plat::PackStatus::WaitingForWifi, 0.5f, plat::PackError::None}});
    packs.SetCellularAnswer(plat::CellularAnswer::Refused);

    EXPECT_TRUE(packs.State(packs.RetrievePack("week1")).IsDone()) << "on the device: done at once";
    const auto week7 = packs.RetrievePack("week7");
    const auto week9 = packs.RetrievePack("week9");
    const auto missing = packs.RetrievePack("week5");
    packs.Poll();
    EXPECT_FLOAT_EQ(packs.State(week7).progress, 0.4567f);
    packs.Poll();
    packs.Poll();
    EXPECT_EQ(packs.State(week7).status, plat::PackStatus::WaitingForWifi) << "held until allowed";

    int refusals = 0;
    packs.ShowCellularDataConfirmation(
        [&](plat::CellularAnswer a) { refusals += a == plat::CellularAnswer::Refused; });
    packs.Poll();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(packs.State(week7).status, plat::PackStatus::WaitingForWifi);
    packs.SetCellularAnswer(plat::CellularAnswer::Allowed);
    packs.ShowCellularDataConfirmation({});
    packs.Poll();
    packs.Poll();
    EXPECT_EQ(packs.State(week7).status, plat::PackStatus::Completed);
    EXPECT_EQ(packs.ConfirmationCount(), 2);

    auto bundle = packs.TakeBundle(week7);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "week7");
    EXPECT_EQ(bundle->AssetPaths(), std::vector<std::string>{"maps/week7"});
    EXPECT_EQ(bundle->ReadBytes("maps/week7"), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(packs.State(week9).error, plat::PackError::NetworkError);
    EXPECT_EQ(packs.State(missing).error, plat::PackError::PackNotFound);
    EXPECT_EQ(plat::PackErrorName(plat::PackError::PackNotFound), "PackNotFound");
}

TEST(FakeRemoteValues, BecomesReadyInTheScriptedFrame) {
    plat::FakeRemoteValues remote;
    remote.SetValue("DBSPEED", "9.5");
    remote.BecomeReadyAfterPolls(3);
    EXPECT_EQ(remote.GetValue("DBSPEED", ""), "") << "not ready yet";
    remote.Poll();
    remote.Poll();
    EXPECT_FALSE(remote.IsReady());
    remote.Poll();
    EXPECT_TRUE(remote.IsReady());
    EXPECT_EQ(remote.GetValue("DBSPEED", ""), "9.5");
    EXPECT_EQ(remote.GetValue("OBOXT", "d"), "d");
}

TEST(RecordingAnalytics, KeepsEveryEventInOrder) {
    plat::ScopedInstall<plat::RecordingAnalytics> analytics(plat::InstallAnalytics);
    plat::Analytics().Design("Ads:ShowAds:NotMain", 1.0f);
    plat::Analytics().Progression(plat::ProgressionStatus::Complete, "song_index_2", 1200);
    plat::Analytics().Ad(plat::AdEventAction::FailedShow, plat::AdEventType::Interstitial, "mobile",
                         "unit");
    ASSERT_EQ(analytics->Events().size(), 3u);
    EXPECT_TRUE(analytics->Contains(plat::DesignEvent{"Ads:ShowAds:NotMain", 1.0f}));
    EXPECT_TRUE(analytics->Contains(
        plat::ProgressionEvent{plat::ProgressionStatus::Complete, "song_index_2", 1200}));
    EXPECT_FALSE(analytics->Contains(plat::DesignEvent{"Ads:ShowAds:NotMain", std::nullopt}));
}

}  // namespace
