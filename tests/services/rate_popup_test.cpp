// The rating popup's steps and random offer, and the network check's counting.
#include "services/rate_popup.hpp"

#include <gtest/gtest.h>

#include "../foundation/progress_world.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"
#include "foundation/random_util.hpp"
#include "platform/app/app_services.hpp"
#include "platform/http/fake_http_client.hpp"
#include "platform/service_slot.hpp"
#include "screens/menu_build.hpp"
#include "services/network_connection_status.hpp"

namespace br {
namespace {

struct RateWorld {
    testing::ProgressWorld w;
    // Members are built before the constructor body runs, so the fake app services are already
    // installed when the popup is created.
    plat::ScopedInstall<plat::FakeAppServices> app{plat::InstallApp};
    RatePopup* popup = nullptr;

    RateWorld() {
        popup = &AddRatePopup(menu_build::MakeScreen(w.world, "Home"));
        w.world.Step(0.016);
    }
    // Reads the caption from the Text found among the button's children. The result is not checked
    // for null, so the button must have one.
    std::string Caption(const eng::Ref<eng::ui::Button>& b) const {
        return b->Owner().GetComponentInChildren<eng::ui::Text>()->GetText();
    }
    bool Shown() const { return popup->isShow(); }
};

TEST(RatePopup, StartsHiddenWithTheQuestionAndWalksItsSteps) {
    RateWorld r;
    RatePopup& p = *r.popup;
    EXPECT_FALSE(r.Shown());
    EXPECT_EQ(p.status->GetText(), RatePopup::enjoy);
    EXPECT_EQ(r.Caption(p.btnYes), "Có chứ <3");
    EXPECT_EQ(r.Caption(p.btnNo), "Ghét vãi");

    p.btnYes->onClick.Invoke();  // likes it
    EXPECT_EQ(p.status->GetText(), RatePopup::like);
    EXPECT_EQ(r.Caption(p.btnYes), "Ngay và luôn");
    EXPECT_EQ(r.Caption(p.btnNo), "Biến !!!");
    // Twenty frames of 0.016 s make 0.32 s, comfortably past the 0.2 s delay.
    for (int i = 0; i < 20; ++i)
        r.w.world.Step(0.016);
    EXPECT_TRUE(r.Shown()) << "re-shown after 0.2 s";
    p.btnNo->onClick.Invoke();  // later
    EXPECT_FALSE(r.Shown());
    EXPECT_FALSE(plat::App().IsQuitRequested()) << "only the scene main on Android quits";

    // The store address is static and outlives this test, so it is cleared again at the end.
    GameConfig::storeUrl = "https://store.example/details?id=test.app";
    p.showUnlike();
    EXPECT_EQ(p.status->GetText(), RatePopup::dont_like);
    EXPECT_EQ(r.Caption(p.btnYes), "Ok, sure");
    p.btnYes->onClick.Invoke();  // rate now
    EXPECT_FALSE(r.Shown());
    // Comparing the whole list also proves that the earlier yes and no presses opened no link.
    EXPECT_EQ(r.app->OpenedLinks(),
              std::vector<std::string>{"https://store.example/details?id=test.app"});
    EXPECT_EQ(plat::Prefs().GetInt(RatePopup::kRatedKey), 1);
    GameConfig::storeUrl.clear();
}

TEST(RatePopup, RandomShowOffersItAboutOneTimeInThreeUntilThePlayerRated) {
    RateWorld r;
    // A fixed seed makes the sequence of offers, and so the count below, the same on each run.
    RandomUtil::SharedRandom().seed(7);
    int shown = 0;
    for (int i = 0; i < 300; ++i) {
        // Hidden before each offer, so that Shown() tells about this offer alone and not about an
        // earlier one.
        r.popup->hidePopup();
        r.popup->RandomShow();
        shown += r.Shown() ? 1 : 0;
    }
    // One in three of 300 offers is 100; counts from 71 to 129 pass.
    EXPECT_GT(shown, 70);
    EXPECT_LT(shown, 130);
    r.popup->hidePopup();
    plat::Prefs().SetInt(RatePopup::kRatedKey, 1);
    eng::LogCapture log;
    // At one chance in three, thirty offers would all stay hidden by luck about five times in a
    // million, so a hidden popup here means that the stored key stopped them.
    for (int i = 0; i < 30; ++i)
        r.popup->RandomShow();
    EXPECT_FALSE(r.Shown());
    EXPECT_TRUE(log.Contains(" Is rate True"));
}

TEST(NetworkConnectionStatus, CountsFailedPingsInARow) {
    testing::ProgressWorld w;
    plat::ScopedInstall<plat::FakeHttpClient> http(plat::InstallHttp);
    auto* check = w.world.CreateObject("Net")->AddComponent<NetworkConnectionStatus>();
    check->checkNetworkURL = "https://ping.example/";
    // Shorter than the 0.016 s step used below, so a ping is due on each step.
    check->checkNetworkTime = 0.01f;
    check->checkNetworkCount = 3;
    NetworkConnectionStatus::setActive(true);
    eng::LogCapture log;
    // Runs one whole ping: a step must send exactly one new request, which is then answered by its
    // id, and Poll delivers the answer. A failed ASSERT leaves only this lambda; the test itself
    // goes on.
    auto ping = [&](plat::HttpResponse answer) {
        const std::size_t before = http->SentRequests().size();
        w.world.Step(0.016);
        ASSERT_EQ(http->SentRequests().size(), before + 1);
        http->Respond(http->SentRequests().back().id, std::move(answer));
        http->Poll();
    };
    ping(plat::HttpResponse::ConnectionFailure("down"));
    // A 503 is a complete HTTP answer, yet it has to count as a failure just like a lost
    // connection.
    ping(plat::HttpResponse::Status(503));
    EXPECT_TRUE(check->isConnected) << "two failures in a row";
    ping(plat::HttpResponse::ConnectionFailure("down"));
    // The third failure in a row reaches checkNetworkCount.
    EXPECT_FALSE(check->isConnected);
    EXPECT_TRUE(log.Contains("CHECKED NETWORK ERROR :: PING URL https://ping.example/"));
    ping(plat::HttpResponse::Ok("pong"));
    EXPECT_TRUE(check->isConnected);
    // One good answer takes the count from 3 straight back to 0, not down by one.
    EXPECT_EQ(check->numberError, 0);
    // The switch is static, so it would otherwise stay on after this test.
    NetworkConnectionStatus::setActive(false);
    w.world.Step(0.016);
    EXPECT_EQ(http->SentRequests().size(), 4u) << "switched off: no more pings";
}

}  // namespace
}  // namespace br
