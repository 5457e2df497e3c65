/*
 * Checks two things that building a GameApp sets up before Run is called: the shared random
 * generator takes the --seed value, and the store page address is put together from settings.json
 * in the data folder.
 */
#include <gtest/gtest.h>

#include <random>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "foundation/game_config.hpp"
#include "foundation/random_util.hpp"
#include "platform/files/temporary_data_folder.hpp"

namespace br {
namespace {

TEST(SeedTest, TheSeedOptionSeedsTheGamesRandomNumbers) {
    plat::TemporaryDataFolder data;
    std::string error;
    auto cl = ParseCommandLine(
        {"--headless", "--frames", "1", "--seed", "42", "--data-dir", data.Root().string()}, error);
    ASSERT_TRUE(cl) << error;
    GameApp app(*cl);
    // The first number drawn must equal that of a fresh generator seeded with 42, so start-up must
    // not draw any before it.
    std::mt19937 expected(42);
    EXPECT_EQ(RandomUtil::SharedRandom()(), expected());
}

TEST(StoreUrlTest, TheStorePageComesFromTheOperatorSettingsAtStartUp) {
    plat::TemporaryDataFolder data;
    // Written before the app is built, because the constructor reads it.
    ASSERT_TRUE(data.Folder().WriteText(
        "settings.json",
        R"({"appId": "com.example.rival", "storeAddress": "https://store.example/details"})"));
    std::string error;
    auto cl = ParseCommandLine({"--headless", "--frames", "1", "--data-dir", data.Root().string()},
                               error);
    ASSERT_TRUE(cl) << error;
    // The address is global state: emptied here so that only the constructor can fill it, and
    // again below for later tests.
    GameConfig::storeUrl.clear();
    {
        GameApp app(*cl);
        EXPECT_EQ(GameConfig::storeUrl, "https://store.example/details?id=com.example.rival");
    }
    GameConfig::storeUrl.clear();
}

}  // namespace
}  // namespace br
