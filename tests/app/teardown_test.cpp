// A run ends quietly: taking the game down after its last frame (the scene's objects told they
// go, the managers freed) logs no warning or error, whether the run ended in a battle or a menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "engine/core/log.hpp"
#include "platform/files/temporary_data_folder.hpp"

namespace br {
namespace {

struct TeardownCase {
    const char* what;
    std::vector<std::string> options;
};

TEST(Teardown, LogsNothingAfterTheLastFrame) {
    const TeardownCase cases[] = {
        {"a song played by the bot to its result", {"--song", "tutorial", "--autoplay"}},
        {"a song on a video stage", {"--song", "neon_reel", "--autoplay"}},
        {"the title screen", {"--frames", "200"}},
    };
    for (const TeardownCase& c : cases) {
        SCOPED_TRACE(c.what);
        plat::TemporaryDataFolder data;
        std::vector<std::string> args{"--headless", "--data-dir", data.Root().string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        std::string error;
        auto cl = ParseCommandLine(args, error);
        ASSERT_TRUE(cl) << error;
        eng::LogCapture log;
        ::testing::internal::CaptureStdout();
        {
            GameApp app(*cl);
            EXPECT_EQ(app.Run(), 0);
            log.Clear();
        }
        ::testing::internal::GetCapturedStdout();
        for (const eng::LogCapture::Line& line : log.Lines())
            EXPECT_LT(line.level, eng::LogLevel::Warning) << line.text;
    }
}

}  // namespace
}  // namespace br
