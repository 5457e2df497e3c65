// The stage covers the whole window wherever the camera looks: played headless with the bot, the
// battle's picture has no pixel left at the clear colour and no band of the sky's horizon under
// the floor, at the default portrait window (the camera turned to the opponent) and at a wide one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "engine/render/image_io.hpp"

namespace br {
namespace {

namespace fs = std::filesystem;

bool Near(std::uint32_t rgba, int r, int g, int b, int tolerance) {
    return std::abs(static_cast<int>(rgba >> 24) - r) <= tolerance &&
           std::abs(static_cast<int>((rgba >> 16) & 0xff) - g) <= tolerance &&
           std::abs(static_cast<int>((rgba >> 8) & 0xff) - b) <= tolerance;
}

TEST(StageCover, NoGapAtAnyCameraPositionOrWindowShape) {
    // Frame 900 of Rooftop Static: the camera has turned to the opponent.
    for (const char* size : {"540x960", "1280x720"}) {
        SCOPED_TRACE(size);
        const fs::path shot =
            fs::temp_directory_path() / ("br_stage_cover_" + std::to_string(::getpid()) + ".png");
        const fs::path data =
            fs::temp_directory_path() / ("br_stage_cover_" + std::to_string(::getpid()));
        std::string error;
        auto cl = ParseCommandLine(
            {"--headless", "--data-dir", data.string(), "--song", "rooftop_static", "--autoplay",
             "--frames", "900", "--window-size", size, "--screenshot", shot.string()},
            error);
        ASSERT_TRUE(cl) << error;
        {
            GameApp app(*cl);
            ASSERT_EQ(app.Run(), 0);
        }
        const std::optional<eng::PixelImage> image = eng::DecodeImageFile(shot);
        fs::remove(shot);
        fs::remove_all(data);
        ASSERT_TRUE(image);
        int uncovered = 0, horizon = 0;
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                const std::uint32_t p = image->At(x, y);
                if (Near(p, 0, 0, 0, 0)) ++uncovered;
                // The sky's horizon colour (#ff8a5c) in the lowest rows: the sky under the floor.
                if (y >= image->height * 95 / 100 && Near(p, 0xff, 0x8a, 0x5c, 40)) ++horizon;
            }
        EXPECT_EQ(uncovered, 0);
        EXPECT_EQ(horizon, 0);
    }
}

}  // namespace
}  // namespace br
