#include "platform/platform_services.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "platform/ads/simulated_mobile_ad_network.hpp"
#include "platform/ads/simulated_video_ad_network.hpp"
#include "platform/analytics/json_lines_analytics.hpp"
#include "platform/app/app_services.hpp"
#include "platform/console/debug_console.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "platform/game_service/game_service.hpp"
#include "platform/http/fake_http_client.hpp"
#include "platform/service_slot.hpp"
#include "platform/settings/operator_settings.hpp"
#include "platform/sqlite_preferences.hpp"

namespace {

TEST(PlatformServices, DesktopInstallUsesTheDataFolderAndNeverLogsSecrets) {
    plat::TemporaryDataFolder temp;
    ASSERT_TRUE(temp.Folder().WriteText(
        "settings.json", R"({"appId": "com.example.rival", "backendSecret": "s3cr3t-value"})"));
    eng::LogCapture capture;
    plat::InstallDesktopPlatform(
        {.dataFolder = temp.Root(), .consoleInput = plat::ConsoleInput::None});

    EXPECT_EQ(plat::Data().Root(), temp.Root());
    EXPECT_EQ(plat::App().ApplicationId(), "com.example.rival");
    EXPECT_TRUE(capture.Contains("Settings :: backendSecret :: (set, hidden)"));
    EXPECT_FALSE(capture.Contains("s3cr3t-value"));
    plat::Prefs().SetInt("number_time_play_game", 1);
    EXPECT_TRUE(plat::Prefs().Save());
    EXPECT_TRUE(temp.Folder().Exists(plat::SqlitePreferences::kFileName));
    EXPECT_NE(dynamic_cast<plat::SimulatedMobileAdNetwork*>(&plat::MobileAds()), nullptr);
    EXPECT_NE(dynamic_cast<plat::SimulatedVideoAdNetwork*>(&plat::VideoAds()), nullptr);
    EXPECT_NE(plat::DesktopAdScreen(), nullptr);
    plat::Analytics().Design("Test:Install");
    EXPECT_TRUE(temp.Folder().Exists(plat::JsonLinesAnalytics::kFileName));

    plat::InstallMobileAds(nullptr);
    plat::InstallVideoAds(nullptr);
    plat::InstallAnalytics(nullptr);
    plat::InstallPrefs(nullptr);
    plat::InstallApp(nullptr);
    plat::InstallHttp(nullptr);
    plat::InstallSettings({});
}

TEST(PlatformServices, PollDeliversEveryKindOnTheCallingThread) {
    plat::ScopedInstall<plat::FakeHttpClient> http(plat::InstallHttp);
    plat::ScopedInstall<plat::FakeGameService> games(plat::InstallGameService);
    plat::ScopedInstall<plat::DebugConsole> console(plat::InstallConsole);
    http->Route("https://example.com", plat::HttpResponse::Ok("hi"));
    std::vector<std::string> order;
    plat::Http().Send({plat::HttpMethod::Get, "https://example.com", {}, {}},
                      [&](const plat::HttpResponse& r) { order.push_back("http " + r.body); });
    plat::GameServices().SignIn([&](plat::SignInResult) { order.push_back("sign-in"); });
    plat::PollServices();
    EXPECT_EQ(order, (std::vector<std::string>{"http hi", "sign-in"}));
    EXPECT_EQ(games->SignInCount(), 1);
}

}  // namespace
