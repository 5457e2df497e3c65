// The remote configuration over the platform's remote values: cached texts at wake, fresh ones
// once, refusals of values that would break play, and the desktop's document source against a
// real server on 127.0.0.1 and a file.
#include "services/remote_config.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "../foundation/progress_world.hpp"
#include "engine/core/log.hpp"
#include "foundation/game_config.hpp"
#include "platform/analytics/remote_config_document.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/fake_http_client.hpp"
#include "platform/service_slot.hpp"
#include "support/http_pump.hpp"
#include "support/loopback_server.hpp"

namespace br {
namespace {

using testing::ProgressWorld;

// Puts the fake remote values in place before any component exists. Add is a separate call so that
// a test can first fill the preferences and the source, because the component already reads the
// cache when it wakes.
struct RemoteWorld {
    ProgressWorld w;
    plat::ScopedInstall<plat::FakeRemoteValues> remote{plat::InstallRemoteValues};

    RemoteConfig* Add() {
        return w.world.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    }
};

TEST(RemoteConfig, StartsFromTheCacheThenAppliesFreshValuesOnceWhenTheyArrive) {
    RemoteWorld r;
    plat::Prefs().SetString("DBSPEED", "9.5");
    // MAXHEL is 45 in the cache and 50 at the source, so the checks can tell which of the two was
    // applied. DBSPEED is only in the cache and NATUSONG only at the source.
    plat::Prefs().SetString("MAXHEL", "45");
    r.remote->SetValue("MAXHEL", "50");
    r.remote->SetValue("NATUSONG", "7");
    r.remote->BecomeReadyAfterPolls(3);
    eng::LogCapture log;
    RemoteConfig* config = r.Add();
    // No poll or step has run yet, so these values can only come from the cached texts.
    EXPECT_FLOAT_EQ(GameConfig::defaultBoxSpeed, 9.5f) << "the cached text, at wake";
    EXPECT_EQ(GameConfig::maxHealth, 45);
    EXPECT_TRUE(log.Contains("DBSPEED = 9.5"));
    int raised = 0;
    config->onRemoteConfigLoad.AddListener([&] { ++raised; });

    // The source is polled before the world steps, so the third poll makes it ready and the step
    // of that same frame raises the event. The count runs 0, 0, 1, 1, 1; frames 4 and 5 show that
    // it is not raised again.
    for (int frame = 1; frame <= 5; ++frame) {
        r.remote->Poll();
        r.w.world.Step(0.016);
        EXPECT_EQ(raised, frame >= 3 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_TRUE(config->isLoaded);
    EXPECT_EQ(GameConfig::maxHealth, 50);
    EXPECT_EQ(GameConfig::numberAdsToUnlockSong, 7);
    EXPECT_FLOAT_EQ(GameConfig::defaultBoxSpeed, 9.5f) << "a key the source lacks keeps its field";
    // The default "?" tells an emptied entry from a missing one: a missing key would give "?" and
    // not the empty text.
    EXPECT_EQ(plat::Prefs().GetString("DBSPEED", "?"), "") << "... and its cache is emptied";
    EXPECT_EQ(plat::Prefs().GetString("MAXHEL"), "50") << "the fresh text is cached";
}

TEST(RemoteConfig, RefusesValuesThatWouldBreakPlayAndIgnoresTextThatIsNotAValue) {
    RemoteWorld r;
    r.remote->SetReady(true);
    // Seven keys, one for each field saved below. DGDMODE has two rows, one negative and one too
    // high, so that both ends of its range are tried.
    const struct {
        const char* key;
        const char* text;
    } refused[] = {{"DBSPEED", "0"},    {"DBSIZE", "-1.6"}, {"MAXHEL", "0"},  {"MAXHLNC", "-2"},
                   {"NUMBCFCHAR", "0"}, {"CTSBTCHPL", "0"}, {"DGDMODE", "3"}, {"DGDMODE", "-1"}};
    for (const auto& row : refused) {
        SCOPED_TRACE(std::string(row.key) + " = " + row.text);
        testing::TuningRestore restore;
        // All seven fields are saved and compared for each row, not just the one the key belongs
        // to, so a refused value that lands in a wrong field fails as well.
        const float speed = GameConfig::defaultBoxSpeed;
        const float size = GameConfig::defaultBoxSize;
        const int health = GameConfig::maxHealth;
        const int hold = GameConfig::maxHealthLongNote;
        const int focus = GameConfig::numBeatChangeFocusCharacter;
        const int sides = GameConfig::beatsSwitchCharacter;
        const int difficulty = GameConfig::defaultDifficultyMode;
        r.remote->SetValue(row.key, row.text);
        // A new capture for each row, so that the warning must come from this row's load.
        eng::LogCapture log;
        RemoteConfig::LoadNewConfig();
        // Taken out again before the next row; otherwise this value would be loaded there too and
        // its warning could stand in for the one expected from that row.
        r.remote->RemoveValue(row.key);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "refused"));
        EXPECT_EQ(GameConfig::defaultBoxSpeed, speed);
        EXPECT_EQ(GameConfig::defaultBoxSize, size);
        EXPECT_EQ(GameConfig::maxHealth, health);
        EXPECT_EQ(GameConfig::maxHealthLongNote, hold);
        EXPECT_EQ(GameConfig::numBeatChangeFocusCharacter, focus);
        EXPECT_EQ(GameConfig::beatsSwitchCharacter, sides);
        EXPECT_EQ(GameConfig::defaultDifficultyMode, difficulty);
    }
    // These texts cannot be read as a number or a colour at all. Unlike the rows above, no warning
    // is asked for, only that both fields keep their values.
    r.remote->SetValue("DBSPEED", "fast");
    r.remote->SetValue("maColor", "blue-ish");
    const Color main = GameConfig::mainColor;
    const float speed = GameConfig::defaultBoxSpeed;
    RemoteConfig::LoadNewConfig();
    EXPECT_EQ(GameConfig::defaultBoxSpeed, speed);
    EXPECT_EQ(GameConfig::mainColor, main);
}

TEST(RemoteConfig, ALongKeyIsLoggedAndTheTypedGettersFallBack) {
    RemoteWorld r;
    r.remote->SetReady(true);
    r.remote->SetValue("ABCDEFGHIJKLM", "12");
    r.remote->SetValue("COLOR", "#ff000080");
    eng::LogCapture log;
    // The key has 13 characters, one over the limit. The error is only logged: the value is still
    // read, so the result is 12 and not the fallback 3.
    EXPECT_EQ(RemoteConfig::GetRemoteInt("ABCDEFGHIJKLM", 3), 12);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "ERROR : KEY IS NOT ALLOW THAN 12"));
    // Without this, the error of the long key would still be in the log and fail the check on the
    // shorter one.
    log.Clear();
    EXPECT_EQ(RemoteConfig::GetRemoteInt("ABCDEFGHIJKL", 3), 3) << "12 characters are allowed";
    EXPECT_FALSE(log.Contains("NOT ALLOW"));
    EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("COLOR", 1.5f), 1.5f);
    // Two hex digits per channel, alpha last: ff gives 255 / 255 = 1.0 for red, and 80 is 128,
    // which gives about 0.502 for alpha.
    const Color color = RemoteConfig::GetRemoteColor("COLOR", {});
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_NEAR(color.a, 128.0f / 255.0f, 1e-6);
}

// The desktop's document source, fetched over HTTPS: only a whole JSON object makes it ready.
TEST(RemoteConfigDocument, BecomesReadyOnlyWithAWholeJsonObject) {
    // Adds two replies to the standard HTTPS routes: one object that mixes a text, a number and a
    // boolean, and one document that is valid JSON but an array.
    test::NetworkTable net([](httplib::Server& s) {
        s.Get("/remote.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"DBSPEED": "9.5", "MAXHEL": 40, "ISCLLAPI": true})",
                            "application/json");
        });
        s.Get("/array.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("[1, 2]", "application/json");
        });
    });
    test::LoopbackServer& https = net.https;
    test::LoopbackServer& untrusted = net.untrusted;
    // Declared after the servers, so it is destroyed before they stop.
    plat::ScopedInstall<plat::CurlHttpClient> client(plat::InstallHttp, test::TestClientOptions());

    const struct {
        const char* name;
        std::string url;
        bool ready;
    } rows[] = {
        {"good reply", https.Url("/remote.json"), true},
        {"404", https.Url("/missing"), false},
        {"500", https.Url("/broken"), false},
        {"truncated body", https.Url("/truncated"), false},
        {"stalls past the timeout", https.Url("/stall"), false},
        {"not JSON", https.Url("/not-json"), false},
        {"JSON but not an object", https.Url("/array.json"), false},
        {"bad certificate", untrusted.Url("/good"), false},
        {"redirect to http", https.Url("/to-http"), false},
        {"connection refused", test::RefusedUrl(), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own source and its own log, so neither a ready state nor an error line
        // carries over and ends the next wait too early.
        plat::RemoteConfigDocument source(row.url);
        eng::LogCapture log;
        source.Poll();
        // A failed fetch never makes the source ready, so the wait also ends on its error line.
        // Without that, each failing row would run into the 20 second guard.
        test::PollServicesUntil([&] {
            return source.IsReady() || log.Contains(eng::LogLevel::Error, "Remote config");
        });
        EXPECT_EQ(source.IsReady(), row.ready);
        if (!row.ready) continue;
        EXPECT_EQ(source.GetValue("DBSPEED", "x"), "9.5");
        EXPECT_EQ(source.GetValue("MAXHEL", "x"), "40") << "a number as its text";
        EXPECT_EQ(source.GetValue("ISCLLAPI", "x"), "x") << "neither text nor number: skipped";
    }
}

TEST(RemoteConfigDocument, ReadsAFileAndAReplyAfterTheSourceIsGoneIsIgnored) {
    plat::TemporaryDataFolder folder;
    const auto file = folder.Root() / "remote.json";
    std::ofstream(file) << R"({"TRYWEEKID": "-1"})";
    plat::RemoteConfigDocument source(file.string());
    EXPECT_FALSE(source.IsReady()) << "nothing is read before the first poll";
    source.Poll();
    // A single poll is enough for a file, with no HTTP reply to wait for.
    EXPECT_TRUE(source.IsReady());
    EXPECT_EQ(source.GetValue("TRYWEEKID", ""), "-1");

    plat::ScopedInstall<plat::FakeHttpClient> http(plat::InstallHttp);
    auto gone = std::make_unique<plat::RemoteConfigDocument>("https://config.example/r.json");
    // The poll sends the request; the source is then destroyed while the request is still
    // unanswered.
    gone->Poll();
    gone.reset();
    http->Respond(http->SentRequests().front().id, plat::HttpResponse::Ok("{}"));
    plat::Http().Poll();  // must not touch the destroyed source
}

}  // namespace
}  // namespace br
