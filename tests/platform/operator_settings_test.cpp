#include "platform/settings/operator_settings.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.hpp"
#include "platform/files/temporary_data_folder.hpp"

namespace {

using Environment = std::map<std::string, std::string>;

plat::EnvironmentReader From(const Environment& env) {
    return [env](const std::string& name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
}

TEST(OperatorSettings, EnvironmentNamesFollowTheSettingNames) {
    EXPECT_EQ(plat::EnvironmentName("appId"), "BEATRIVAL_APP_ID");
    EXPECT_EQ(plat::EnvironmentName("rewardedInterstitialAdUnitId"),
              "BEATRIVAL_REWARDED_INTERSTITIAL_AD_UNIT_ID");
    EXPECT_EQ(plat::EnvironmentName("backendSecret"), "BEATRIVAL_BACKEND_SECRET");
}

TEST(OperatorSettings, DefaultsThenFileThenEnvironment) {
    plat::TemporaryDataFolder temp;
    ASSERT_TRUE(temp.Folder().WriteText("settings.json", R"({
        "appId": "com.example.rival",
        "bannerAdUnitId": "banner-1",
        "backendSecret": "from-file",
        "adFillPercent": 80,
        "interstitialSeconds": 2.5,
        "adLoadSeconds": "soon",
        "colour": "blue"
    })"));
    eng::LogCapture capture;
    const plat::OperatorSettings settings =
        plat::LoadOperatorSettings(temp.Folder(), From({{"BEATRIVAL_BACKEND_SECRET", "from-env"},
                                                        {"BEATRIVAL_AD_FILL_PERCENT", " 55 "},
                                                        {"BEATRIVAL_REWARDED_SECONDS", "12.5"},
                                                        {"BEATRIVAL_AD_FAILURE_PERCENT", "1,5"}}));
    EXPECT_EQ(settings.appId, "com.example.rival");
    EXPECT_EQ(settings.bannerAdUnitId, "banner-1");
    EXPECT_EQ(settings.backendSecret, "from-env");
    EXPECT_EQ(settings.adFillPercent, 55);
    EXPECT_NEAR(settings.interstitialSeconds, 2.5f, 1e-6f);
    EXPECT_NEAR(settings.rewardedSeconds, 12.5f, 1e-6f);
    // Bad values keep their defaults, each with a line.
    EXPECT_NEAR(settings.adLoadSeconds, 1.0f, 1e-6f);
    EXPECT_EQ(settings.adFailurePercent, 0);
    EXPECT_EQ(settings.backendStage, "LIVE");
    EXPECT_EQ(settings.backendCredential, "SS");
    EXPECT_TRUE(capture.Contains("\"adLoadSeconds\" has a value of the wrong type"));
    EXPECT_TRUE(capture.Contains("unknown setting \"colour\""));
    EXPECT_TRUE(capture.Contains("BEATRIVAL_AD_FAILURE_PERCENT is not a valid number"));
}

TEST(OperatorSettings, MissingOrBrokenFileGivesDefaults) {
    plat::TemporaryDataFolder temp;
    eng::LogCapture capture;
    EXPECT_EQ(plat::LoadOperatorSettings(temp.Folder(), From({})).adFillPercent, 100);
    ASSERT_TRUE(temp.Folder().WriteText("settings.json", "{ not json"));
    const auto settings =
        plat::LoadOperatorSettings(temp.Folder(), From({{"BEATRIVAL_APP_ID", "env.app"}}));
    EXPECT_EQ(settings.appId, "env.app");
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "settings.json is not a JSON object"));
}

TEST(OperatorSettings, DescribeMasksSecretsAndShowsTheRest) {
    plat::OperatorSettings settings;
    settings.backendKey = "abcdefghijkl";
    settings.backendSecret = "0123456789abcdef0123456789abcdef";
    settings.appId = "com.example.rival";
    settings.backupServerUrl = "https://user:pa55word@mirror.example/base?token=t0k3n";
    settings.packStoreAddress = "/srv/packs";
    const std::string text = settings.Describe();
    EXPECT_EQ(text.find("pa55word"), std::string::npos);
    EXPECT_EQ(text.find("t0k3n"), std::string::npos);
    EXPECT_NE(text.find("backupServerUrl :: https://mirror.example/base"), std::string::npos);
    EXPECT_NE(text.find("packStoreAddress :: /srv/packs"), std::string::npos) << "a folder as is";
    EXPECT_EQ(text.find("abcdefghijkl"), std::string::npos);
    EXPECT_EQ(text.find("0123456789abcdef"), std::string::npos);
    EXPECT_NE(text.find("backendSecret :: (set, hidden)"), std::string::npos);
    EXPECT_NE(text.find("backendKey :: (set, hidden)"), std::string::npos);
    EXPECT_NE(text.find("appId :: com.example.rival"), std::string::npos);
    EXPECT_NE(text.find("videoAdsGameId :: (not set)"), std::string::npos);
    EXPECT_NE(text.find("adFillPercent :: 100"), std::string::npos);
}

TEST(OperatorSettings, NumbersOutsideTheirRangeAreRefusedWithAWarning) {
    struct Case {
        const char* json;      // the file's entry
        const char* variable;  // or the environment's
        const char* value;
    };
    const Case cases[] = {
        {R"("adLoadSeconds": 1e300)", nullptr, nullptr},
        {R"("adLoadSeconds": -1)", nullptr, nullptr},
        {R"("rewardedSeconds": 1e9)", nullptr, nullptr},
        {R"("adFillPercent": 101)", nullptr, nullptr},
        {R"("adFailurePercent": -5)", nullptr, nullptr},
        {R"("adShowFailurePercent": 9999999999)", nullptr, nullptr},
        {nullptr, "BEATRIVAL_AD_LOAD_SECONDS", "1e300"},
        {nullptr, "BEATRIVAL_AD_LOAD_SECONDS", "inf"},
        {nullptr, "BEATRIVAL_AD_LOAD_SECONDS", "nan"},
        {nullptr, "BEATRIVAL_INTERSTITIAL_SECONDS", "-0.5"},
        {nullptr, "BEATRIVAL_AD_FILL_PERCENT", "250"},
    };
    const plat::OperatorSettings defaults;
    for (const Case& c : cases) {
        plat::TemporaryDataFolder temp;
        if (c.json) {
            ASSERT_TRUE(temp.Folder().WriteText("settings.json", std::string("{") + c.json + "}"));
        }
        Environment env;
        if (c.variable) env[c.variable] = c.value;
        eng::LogCapture capture;
        const plat::OperatorSettings s = plat::LoadOperatorSettings(temp.Folder(), From(env));
        const char* what = c.json ? c.json : c.value;
        EXPECT_EQ(s.adLoadSeconds, defaults.adLoadSeconds) << what;
        EXPECT_EQ(s.rewardedSeconds, defaults.rewardedSeconds) << what;
        EXPECT_EQ(s.interstitialSeconds, defaults.interstitialSeconds) << what;
        EXPECT_EQ(s.adFillPercent, defaults.adFillPercent) << what;
        EXPECT_EQ(s.adFailurePercent, defaults.adFailurePercent) << what;
        EXPECT_EQ(s.adShowFailurePercent, defaults.adShowFailurePercent) << what;
        EXPECT_EQ(capture.Lines().size(), c.json ? 1u : 2u) << what;  // the file's absence, too
        EXPECT_TRUE(capture.Contains(eng::LogLevel::Warning, "Settings :: ")) << what;
    }
}

TEST(OperatorSettings, DescribeShowsAddressesWithoutCredentialsAndNoValueAddsALine) {
    plat::OperatorSettings settings;
    settings.remoteConfigAddress = "https://ops:hunter2@config.example/tuning.json?key=abc";
    settings.appId = "com.example\n[error] forged";
    const std::string text = settings.Describe();
    EXPECT_NE(text.find("remoteConfigAddress :: https://config.example/tuning.json\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_EQ(text.find("key=abc"), std::string::npos);
    EXPECT_EQ(text.find("\n[error]"), std::string::npos);
    EXPECT_NE(text.find("appId :: com.example\\n[error] forged"), std::string::npos);
}

TEST(OperatorSettings, InstalledSettingsAreWhatTheGameReads) {
    plat::OperatorSettings mine;
    mine.appId = "installed.app";
    plat::OperatorSettings previous = plat::InstallSettings(mine);
    EXPECT_EQ(plat::Settings().appId, "installed.app");
    plat::InstallSettings(previous);
}

}  // namespace
