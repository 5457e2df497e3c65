#include <gtest/gtest.h>

#include <random>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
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
    std::mt19937 expected(42);
    EXPECT_EQ(RandomUtil::SharedRandom()(), expected());
}

}  // namespace
}  // namespace br
