#include "platform/app/app_services.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.hpp"
#include "platform/app/web_link.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "platform/haptics/controller_haptics.hpp"
#include "platform/haptics/haptics_service.hpp"
#include "platform/http/address_for_log.hpp"
#include "platform/review/store_review.hpp"

namespace {

TEST(WebLink, OnlyHttpAndHttpsWithAHost) {
    struct Case {
        std::string_view url;
        bool ok;
    };
    const Case cases[] = {
        {"https://play.example/store/apps/details?id=com.example", true},
        {"HTTP://example.com", true},
        {"http://例え.jp/パス", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com", false},
        {"mailto:a@example.com", false},
        {"intent://x#Intent;end", false},
        {"https://", false},
        {"https:///path", false},
        {"http:example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {"", false},
        {" https://example.com", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.url));
        EXPECT_EQ(plat::IsWebLink(c.url), c.ok);
    }
}

TEST(WebLink, AddressesAreLoggedWithoutCredentialsQueryOrFragment) {
    struct Case {
        std::string_view address;
        std::string_view logged;
    };
    const Case cases[] = {
        {"https://user:pass@host.example/path/x.json", "https://host.example/path/x.json"},
        {"https://host.example/a?token=123#top", "https://host.example/a"},
        {"https://key@host.example?secret=1", "https://host.example"},
        {"http://a:b@c@host.example:8080/p@q", "http://host.example:8080/p@q"},
        {"https://us?er:pw@host", "https://us"},
        {"https://host.example", "https://host.example"},
        {"/home/player/packs?", "/home/player/packs?"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::AddressForLog(c.address), c.logged) << c.address;
}

TEST(DesktopAppServices, OpensOnlyCheckedLinksThroughItsOpener) {
    std::vector<std::string> opened;
    plat::DesktopAppServices app("com.example.rival", [&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    eng::LogCapture capture;
    EXPECT_FALSE(app.OpenURL("file:///home/player/.ssh/id_rsa"));
    EXPECT_FALSE(app.OpenURL("$(reboot)"));
    EXPECT_TRUE(app.OpenURL("https://example.com/store?id=com.example.rival"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/store?id=com.example.rival"});
    EXPECT_TRUE(capture.Contains("refused a link with the scheme \"file\""));
    EXPECT_TRUE(capture.Contains("refused a link with the scheme \"?\""));
    EXPECT_FALSE(capture.Contains("id_rsa"));

    EXPECT_EQ(app.ApplicationId(), "com.example.rival");
    EXPECT_EQ(app.PlatformName(), "desktop");
    EXPECT_FALSE(app.IsQuitRequested());
    app.Quit();
    EXPECT_TRUE(app.IsQuitRequested());
    EXPECT_EQ(app.TargetFrameRate(), 60);
    app.SetTargetFrameRate(0);
    app.SetTargetFrameRate(30);
    EXPECT_EQ(app.TargetFrameRate(), 30);
}

TEST(DesktopAppServices, ALinkFailsWhenTheDesktopHasNoWayToOpenIt) {
    plat::TemporaryDataFolder emptyBin;
    const char* previous = std::getenv("PATH");
    const std::string saved = previous ? previous : "";
    ::setenv("PATH", emptyBin.Root().c_str(), 1);
    eng::LogCapture capture;
    plat::DesktopAppServices app("com.example.rival");
    const bool opened = app.OpenURL("https://example.com/store?id=com.example.rival");
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Warning, "no browser could be started"));
}

TEST(FakeAppServices, RecordsLinksAndCanPlayAnotherPlatform) {
    plat::FakeAppServices app;
    EXPECT_FALSE(app.OpenURL("market://details?id=x"));
    EXPECT_TRUE(app.OpenURL("https://example.com"));
    EXPECT_EQ(app.OpenedLinks(), std::vector<std::string>{"https://example.com"});
    app.SetPlatformName("android");
    EXPECT_EQ(app.PlatformName(), "android");
}

TEST(Haptics, TheGlobalSwitchStopsEveryEffect) {
    plat::RecordingHaptics haptics;
    haptics.Impact(plat::HapticImpact::Light);
    haptics.StartContinuous(0.05f, 0.1f, 5.0f);
    haptics.SetEnabled(false);
    haptics.Impact(plat::HapticImpact::Heavy);
    haptics.StartContinuous(1.0f, 1.0f, 1.0f);
    EXPECT_EQ(haptics.Impacts(), std::vector<plat::HapticImpact>{plat::HapticImpact::Light});
    ASSERT_EQ(haptics.ContinuousEffects().size(), 1u);
    EXPECT_NEAR(haptics.ContinuousEffects()[0].seconds, 5.0f, 1e-6f);
    EXPECT_EQ(haptics.StopCount(), 1) << "switching off stops what plays";
}

TEST(ControllerHaptics, WithoutControllerSupportStartedNothingHappens) {
    plat::ControllerHaptics haptics;
    haptics.Impact(plat::HapticImpact::Medium);
    haptics.StartContinuous(0.5f, 0.5f, 0.1f);
    haptics.StopContinuous();
    SUCCEED();
}

TEST(LoggingStoreReview, OnlyLogs) {
    eng::LogCapture capture;
    plat::LoggingStoreReview review;
    review.RequestReview();
    EXPECT_TRUE(capture.Contains("Store review :: "));
}

}  // namespace
