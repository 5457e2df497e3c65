// The backend client, house banners and the force-update check against a real HTTPS backend on
// 127.0.0.1: the callback address built from the operator's settings (its host answered by the
// client's resolve list), the mirror, the replies of the network table, and no credential in any
// log line.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "../foundation/progress_world.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"
#include "platform/app/app_services.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/service_slot.hpp"
#include "platform/settings/operator_settings.hpp"
#include "services/banner_ads.hpp"
#include "services/frc_updt.hpp"
#include "services/gs_helper.hpp"
#include "services/gs_rest_api.hpp"
#include "support/http_pump.hpp"
#include "support/loopback_server.hpp"

namespace br {
namespace {

// Both strings are part of the callback path and the key is also in the host name, so logging a
// full address would reveal them to the checks in ~Backend.
constexpr const char* kKey = "K3yK3yK3yK3y";
constexpr const char* kSecret = "S3cr3tS3cr3tS3cr3tS3cr3tS3cr3tXX";

// The list the backend answers with: a banner for the full-screen slot, two promotional weeks
// (one twice) and the force-update entry of this application.
std::string BannerList(const std::string& pictures) {
    // In the format string doubled braces come out as single ones, and {0} is the address given as
    // pictures, used by two entries. The repeated week is written with "ANDROID" where the first
    // has "Android", so the platform name is also met in another case.
    return fmt::format(
        R"({{"list":[)"
        R"({{"gameId":"test.app.Android","adsId":"home-fullscreen","url":"https://store.example/x",)"
        R"("imageUrl":"{0}/picture","text":"Try it"}},)"
        R"({{"gameId":"Android","adsId":"week-banner","week":"Summer Jam","text":"Summer",)"
        R"("url":"https://promo.example/summer","imageUrl":"{0}/picture"}},)"
        R"({{"gameId":"ANDROID","adsId":"week-banner","week":"Summer Jam","text":"again"}},)"
        R"({{"gameId":"Android","adsId":"week-banner","week":"Singer 0","text":"local"}},)"
        R"({{"gameId":"test.app.Android","adsId":"FrcUpdt","url":"https://store.example/update"}})"
        R"(]}})",
        pictures);
}

// Joins the real client to two local servers and keeps what was posted, so a test sets reply and
// replyStatus, asks through GSHelper and then looks at bodies and log.
struct Backend {
    testing::ProgressWorld w;
    test::LoopbackServer http{test::Scheme::Http};
    test::LoopbackServer server;
    // Read by the route at the moment of each request, so a test can change it between two
    // requests without touching the server.
    std::string reply;  // what the callback answers
    int replyStatus = 200;
    std::vector<std::string> bodies;  // what was posted to it
    std::vector<std::string> contentTypes;
    plat::OperatorSettings previousSettings;
    std::unique_ptr<plat::ScopedInstall<plat::CurlHttpClient>> client;
    plat::ScopedInstall<plat::FakeAppServices> app{plat::InstallApp, "test.app"};
    eng::LogCapture log;

    Backend() {
        http.AddStandardRoutes();
        // Started ahead of the HTTPS server because that server's standard routes are given this
        // one's address.
        http.Start();
        server.AddStandardRoutes(http.Url());
        // The route matches the full path with key and secret, so a request built wrongly from the
        // settings does not reach this handler and leaves bodies empty.
        server.Routes().Post(fmt::format("/callback/{}/SS/{}", kKey, kSecret),
                             [this](const httplib::Request& q, httplib::Response& r) {
                                 bodies.push_back(q.body);
                                 contentTypes.push_back(q.get_header_value("Content-Type"));
                                 r.status = replyStatus;
                                 r.set_content(reply, "application/json");
                             });
        // The mirror gives the same list but records nothing, so a list received with bodies still
        // empty came from here.
        server.Routes().Get("/mirror/ads_master.json",
                            [this](const httplib::Request&, httplib::Response& r) {
                                r.set_content(BannerList(server.Url()), "application/json");
                            });
        server.Start();
        // Built after Start because the address of the pictures contains the port the server
        // listens on.
        reply = BannerList(server.Url());
        plat::OperatorSettings settings;
        settings.backendKey = kKey;
        settings.backendSecret = kSecret;
        settings.backendDomain = fmt::format("backend.test:{}", server.Port());
        settings.backupServerUrl = server.Url("/mirror");
        previousSettings = plat::InstallSettings(settings);
        plat::CurlHttpOptions options = test::TestClientOptions();
        options.resolve = {fmt::format("{}.LIVE.backend.test:{}:127.0.0.1", kKey, server.Port())};
        // Held by pointer because its options need the server's port, which is not known when the
        // members are initialised.
        client =
            std::make_unique<plat::ScopedInstall<plat::CurlHttpClient>>(plat::InstallHttp, options);
        GameConfig::isCallApi = 1;
        // The helper, the banner list and the force-update list are static and outlive a test;
        // what an earlier test left there would answer in place of the server.
        GSHelper::ForgetInstance();
        BannerAds::ForgetList();
        FrcUpdt::listBanner.reset();
        w.world.CreateObject("GSRestAPI")->AddComponent<GSRestAPI>();
    }
    // These checks run at the end of each test that uses a Backend, also when an ASSERT has ended
    // it early, so the log is searched after failures too.
    ~Backend() {
        EXPECT_FALSE(log.Contains(kKey)) << "the key reached a log line";
        EXPECT_FALSE(log.Contains(kSecret)) << "the secret reached a log line";
        BannerAds::ForgetList();
        GSHelper::ForgetInstance();
        plat::InstallSettings(previousSettings);
    }

    // Asks once and waits for the answer. The outer optional says whether the callback ran, the
    // inner one whether it brought a list; an empty answer still fills the outer one and ends the
    // wait. A caller gets nullopt both for no list and for no answer, and the EXPECT inside tells
    // the two apart.
    std::optional<BannerDataList> AskForBanners() {
        std::optional<std::optional<BannerDataList>> got;
        GSHelper::Instance()->RQGetAdsData("test.app.Android", "home-fullscreen",
                                           [&](std::optional<BannerDataList> l) { got = l; });
        EXPECT_TRUE(test::PollServicesUntil([&] { return got.has_value(); }));
        return got.value_or(std::nullopt);
    }
    // Runs a fixed number of frames, for the cases where nothing is expected to happen and there
    // is no event to wait for.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            plat::PollServices();
            w.world.Step(0.016);
        }
    }
};

TEST(Backend, PostsTheBannerRequestToTheCallbackAddressFromTheSettings) {
    Backend b;
    const auto list = b.AskForBanners();
    ASSERT_TRUE(list);
    // All five entries come through, the repeated week included: the choice by application, slot
    // and week is made later by BannerAds.
    EXPECT_EQ(list->size(), 5u);
    EXPECT_EQ(list->front().text, "Try it");
    ASSERT_EQ(b.bodies.size(), 1u);
    // The body is compared as text, so the order of the fields is part of what is checked.
    EXPECT_EQ(b.bodies[0],
              R"({"get_banner_ads":true,"gameId":"test.app.Android","adsId":"home-fullscreen"})");
    EXPECT_EQ(b.contentTypes[0], "application/json;charset=utf-8");
}

TEST(Backend, EachRowOfTheNetworkTableGivesAListOrNone) {
    Backend b;
    // The 500 row carries a complete list, so the status alone must turn it down. The rows
    // answered with 200 must be turned down by their content.
    const struct {
        const char* name;
        std::string reply;
        int status;
        bool list;
    } rows[] = {
        {"good reply", BannerList(b.server.Url()), 200, true},
        {"an empty object", "{}", 200, false},
        {"no such request", R"({"error":"No have function"})", 200, false},
        {"404", "not here", 404, false},
        {"500 with a list in its body", BannerList(b.server.Url()), 500, false},
        {"not JSON", "<html>oops</html>", 200, false},
        {"JSON without a list", R"({"items":[]})", 200, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        b.reply = row.reply;
        b.replyStatus = row.status;
        EXPECT_EQ(b.AskForBanners().has_value(), row.list);
    }
    // Failures of the transport itself.
    GSRestAPI* api = GSRestAPI::Instance.Get();
    // The rows below rewrite the mirror settings of the live component, so the transport is copied
    // here and put back after the loop.
    const BackendTransport kept = api->transport;
    for (const auto& [name, domain] : std::vector<std::pair<const char*, std::string>>{
             {"a body that stalls past the timeout", "stall"},
             {"a truncated body", "truncated"},
             {"a bad certificate", "untrusted"},
             {"connection refused", "refused"}}) {
        SCOPED_TRACE(name);
        // Started for each row, though just the bad certificate row sends its request there.
        test::LoopbackServer untrusted{test::Scheme::Https, test::UntrustedCertificate()};
        untrusted.Start();
        std::optional<std::optional<BannerDataList>> got;
        // The mirror reaches each failing row by its own address.
        api->transport.isUseBackupServer = true;
        // The second word of each row is a selector, not a real domain. It picks the server here
        // and the file below; for the stall and truncated rows the file names the route that
        // misbehaves.
        api->transport.backupServerUrl = domain == std::string("untrusted") ? untrusted.Url()
                                         : domain == std::string("refused") ? test::RefusedUrl("")
                                                                            : b.server.Url();
        const std::string file = domain == std::string("stall")       ? "stall"
                                 : domain == std::string("truncated") ? "truncated"
                                                                      : "ads_master.json";
        // Success stores an empty list and failure stores an empty inner optional. Both fill the
        // outer one, so the wait ends either way and the inner one tells which callback ran.
        api->transport.Send(
            "{}", [&](std::string) { got = std::optional<BannerDataList>(BannerDataList{}); },
            [&] { got = std::optional<BannerDataList>(); }, file);
        ASSERT_TRUE(test::PollServicesUntil([&] { return got.has_value(); }));
        EXPECT_FALSE(got->has_value()) << "a failure, not a reply";
    }
    api->transport = kept;
}

TEST(Backend, UsesTheMirrorWhenAskedAndSendsNothingWithoutSettings) {
    Backend b;
    // A global flag that outlives the test, so it is set back to 0 once the mirror has answered.
    GameConfig::isUseBackupServer = 1;
    const auto list = b.AskForBanners();
    ASSERT_TRUE(list);
    EXPECT_TRUE(b.bodies.empty()) << "the mirror answered, not the service";
    GameConfig::isUseBackupServer = 0;

    // The transport holds its own copy of the secret, so clearing it here takes effect without
    // installing new settings. The caller must still get an answer, because AskForBanners fails
    // the test when its callback does not run.
    GSRestAPI::Instance->transport.credential_secret.clear();
    EXPECT_FALSE(b.AskForBanners());
    EXPECT_TRUE(b.log.Contains(eng::LogLevel::Warning, "not in the operator settings"));

    GameConfig::isCallApi = 0;
    bool called = false;
    // Goes to GSHelper directly, since AskForBanners expects an answer and with the backend off
    // none comes.
    GSHelper::Instance()->RQGetAdsData("a", "b", [&](auto) { called = true; });
    b.Frames(3);
    EXPECT_FALSE(called) << "with the backend off nothing is sent and nothing answers";
}

TEST(Backend, StoresAChartUnderItsFileIdAndReadsTheCatalogueBeforeReporting) {
    Backend b;
    LevelController* levels = b.w.AddLevelController(testing::MakeSongs({{"song_a", 1}}));
    // The file id differs from the song id, so the two checks on the data folder can tell which of
    // them names the stored chart.
    levels->listSong.front()->fileId = "file_a";
    b.reply = R"({"notes":[1]})";
    std::optional<bool> stored;
    GSHelper::Instance()->RQGetSongData("song_a", [&](bool ok) { stored = ok; });
    ASSERT_TRUE(test::PollServicesUntil([&] { return stored.has_value(); }));
    EXPECT_TRUE(*stored);
    EXPECT_EQ(plat::Data().ReadText("file_a.json"), R"({"notes":[1]})");
    EXPECT_FALSE(plat::Data().Exists("song_a.json"));

    // The flag tells whether the reply could be read as a catalogue, not whether it was useful: a
    // version that is not a number still counts as read. In the first row the bare 3 and the entry
    // without song_id are there to be passed over.
    const struct {
        std::string reply;
        bool read;
    } catalogues[] = {
        {R"({"new_version":6,"list_songs":[{"song_id":"x1","n":1},3,{"no_id":1}]})", true},
        {R"({"new_version":"six"})", true},
        {"not json", false},
        {"No have function", false},
    };
    for (const auto& row : catalogues) {
        SCOPED_TRACE(row.reply);
        b.reply = row.reply;
        std::optional<bool> read;
        GSHelper::Instance()->RQGetAllSongData(5, 1, [&](bool ok) { read = ok; });
        ASSERT_TRUE(test::PollServicesUntil([&] { return read.has_value(); }));
        EXPECT_EQ(*read, row.read);
    }
    // Looked at after all four rows, so the later replies must not have disturbed the entry from
    // the first. The text is the song written out again with its keys in alphabetical order: the
    // reply had song_id before n.
    EXPECT_EQ(plat::Prefs().GetString("song_info_x1"), R"({"n":1,"song_id":"x1"})");
}

TEST(HouseBanners, ASlotAsksOnceChoosesItsEntryDownloadsThePictureAndOpensTheLink) {
    Backend b;
    // These songs make "Singer 0" a week the game already has, so that entry of the list must not
    // become a promotional one.
    b.w.AddLevelController(testing::MakeSongs({{"a", 0}, {"b", 1}}));
    eng::SceneObject* card = b.w.world.CreateObject("Card");
    auto* picture = b.w.world.CreateObject("Picture", card)->AddComponent<eng::ui::Image>();
    auto* label = b.w.world.CreateObject("Text", card)->AddComponent<eng::ui::Text>();
    // Hidden beforehand, so that finding it active later proves the slot showed it.
    card->SetActive(false);
    b.w.world.BeginBatch();
    auto* slot = b.w.world.CreateObject("Slot")->AddComponent<BannerAds>();
    slot->id = BannerAds::kFullScreenId;
    slot->isLoadFromServer = true;
    slot->gShow = card;
    slot->image = picture;
    slot->text = label;
    b.w.world.EndBatch();
    // A second slot with another id needs the same list. It must take its entry from the one
    // already asked for, which the count of a single posted body checks.
    auto* second = b.w.world.CreateObject("Second")->AddComponent<BannerAds>();
    second->id = "week-banner";
    second->isLoadFromServer = true;

    // The picture is the last thing to arrive, after the list and the download, so waiting for its
    // sprite covers both. The world is stepped inside the condition because the slots do their
    // part in its frames.
    ASSERT_TRUE(test::PollServicesUntil([&] {
        b.w.world.Step(0.016);
        return picture->GetSprite() != nullptr;
    }));
    EXPECT_EQ(b.bodies.size(), 1u) << "one request per run";
    EXPECT_TRUE(card->ActiveSelf());
    EXPECT_EQ(label->GetText(), "Try it");
    EXPECT_EQ(picture->GetSprite()->texture->Width(), 4);
    // The downloaded picture is kept in the data folder under the slot's id.
    EXPECT_TRUE(plat::Data().Exists(BannerAds::kFullScreenId));
    EXPECT_EQ(second->data.text, "Summer") << "no entry for the application: the platform's";
    ASSERT_EQ(BannerAds::listWeekBanner.size(), 1u)
        << "one per week the game lacks: a week seen twice counts once, a local week never";
    EXPECT_EQ(BannerAds::listWeekBanner[0].week, "Summer Jam");

    slot->OnClick();
    EXPECT_EQ(b.app->OpenedLinks(), std::vector<std::string>{"https://store.example/x"});
    EXPECT_TRUE(b.log.Contains("Links :: opening https://store.example/x"));
}

TEST(HouseBanners, LinksAndPicturesThatAreNotWebAddressesAreNeverUsed) {
    Backend b;
    // The entry itself is well formed and meant for this slot, so isDataSet becomes true and the
    // wait ends; what must be turned down are its two file addresses.
    b.reply = R"({"list":[{"gameId":"test.app.Android","adsId":"s","url":"file:///etc/passwd",)"
              R"("imageUrl":"file:///etc/hostname"}]})";
    auto* slot = b.w.world.CreateObject("Slot")->AddComponent<BannerAds>();
    slot->id = "s";
    slot->isLoadFromServer = true;
    ASSERT_TRUE(test::PollServicesUntil([&] {
        b.w.world.Step(0.016);
        return slot->isDataSet;
    }));
    slot->OnClick();
    EXPECT_TRUE(b.app->OpenedLinks().empty());
    // A picture that had been fetched would be stored under the slot's id, "s".
    EXPECT_FALSE(plat::Data().Exists("s"));
}

TEST(ForceUpdate, AnEntryForThisApplicationCoversTheScreenAndItsTapOpensTheLink) {
    Backend b;
    // The object is created bare, so the Notice child found below, with its text and button, was
    // built by the check itself.
    auto* check = b.w.world.CreateObject("FrcUpdt")->AddComponent<FrcUpdt>();
    ASSERT_TRUE(test::PollServicesUntil([&] {
        b.w.world.Step(0.016);
        return check->isDataSet;
    }));
    EXPECT_TRUE(b.log.Contains("Force update "));
    eng::SceneObject* notice = check->Owner().FindChild("Notice");
    ASSERT_NE(notice, nullptr);
    const auto* text = notice->FindChild("Text")->GetComponent<eng::ui::Text>();
    EXPECT_EQ(text->GetText(), "Please download new version!!!");
    notice->GetComponent<eng::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(b.app->OpenedLinks(), std::vector<std::string>{"https://store.example/update"});

    // A list whose only force-update entry names any application: no notice.
    b.reply = R"({"list":[{"gameId":"Android","adsId":"FrcUpdt","url":"https://x.example"}]})";
    // The first check is switched off and the shared Instance emptied, so the second one starts
    // without a predecessor.
    check->Owner().SetActive(false);
    FrcUpdt::Instance = nullptr;
    auto* other = b.w.world.CreateObject("FrcUpdt2")->AddComponent<FrcUpdt>();
    // Waits for the second posted request, one for each check, because isDataSet is expected to
    // stay false and gives nothing to wait for.
    ASSERT_TRUE(test::PollServicesUntil([&] {
        b.w.world.Step(0.016);
        return b.bodies.size() == 2;
    }));
    b.Frames(3);
    EXPECT_FALSE(other->isDataSet);
}

}  // namespace
}  // namespace br
