// The first scene's loading screen and the "Main" it leads to, as a run of the game draws them:
// headless on the software canvas, and in a real window under Xvfb when it is installed, drawn
// by the canvas and by SDL's GL renderer (where GL can be had there).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/texture.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "screens/menu_build.hpp"
#include "screens/widget_templates.hpp"

namespace br {
namespace {

namespace fs = std::filesystem;
namespace look = widget_look;

// Where the 540 x 960 window shows the loading screen's bar (300 canvas units below the middle,
// 0.84375 pixels a unit), at its left end (filled) and further right (the empty track).
constexpr int kBarY = 480 + 253;
constexpr int kFilledX = 20;
constexpr int kTrackX = 400;

bool Near(std::uint32_t pixel, eng::Color colour) {
    const int tolerance = 3;
    const int r = pixel >> 24, g = (pixel >> 16) & 0xff, b = (pixel >> 8) & 0xff;
    return std::abs(r - int(std::lround(colour.r * colour.a * 255))) <= tolerance &&
           std::abs(g - int(std::lround(colour.g * colour.a * 255))) <= tolerance &&
           std::abs(b - int(std::lround(colour.b * colour.a * 255))) <= tolerance;
}

// Runs the headless game for `frames` frames and reads the picture of frame `shotFrame`.
std::optional<eng::PixelImage> HeadlessShot(int frames, int shotFrame) {
    plat::TemporaryDataFolder data;
    const fs::path file = data.Root() / "shot.png";
    std::string error;
    auto cl = ParseCommandLine(
        {"--headless", "--data-dir", data.Root().string(), "--frames", std::to_string(frames),
         "--screenshot-frame", std::to_string(shotFrame), "--screenshot", file.string()},
        error);
    if (!cl) {
        ADD_FAILURE() << error;
        return std::nullopt;
    }
    {
        GameApp app(*cl);
        EXPECT_EQ(app.Run(), 0);
    }
    return eng::DecodeImageFile(file);
}

void ExpectLoadingScreen(const eng::PixelImage& shot) {
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_TRUE(Near(shot.At(5, 5), look::kInk)) << std::hex << shot.At(5, 5);
    EXPECT_TRUE(Near(shot.At(kFilledX, kBarY), look::kViolet)) << std::hex << shot.At(20, kBarY);
    EXPECT_TRUE(Near(shot.At(kTrackX, kBarY), look::kTrack)) << std::hex << shot.At(400, kBarY);
}

TEST(FirstSceneScreenshot, FrameOneShowsTheLoadingScreen) {
    auto shot = HeadlessShot(1, 1);
    ASSERT_TRUE(shot);
    ExpectLoadingScreen(*shot);
}

TEST(FirstSceneScreenshot, LaterFramesShowMain) {
    auto shot = HeadlessShot(5, 5);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->At(5, 5), menu_build::kBackdrop)) << std::hex << shot->At(5, 5);
    EXPECT_FALSE(Near(shot->At(kTrackX, kBarY), look::kTrack)) << "no loading bar any more";
}

TEST(FirstSceneScreenshot, ARealWindowUnderXvfbShowsTheLoadingScreen) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    for (const char* renderer : {"software", "opengl"}) {
        SCOPED_TRACE(renderer);
        plat::TemporaryDataFolder data;
        const fs::path file = data.Root() / "window.png";
        // The window's system libraries (D-Bus, the X and GL drivers, some unloaded at exit) keep
        // allocations for the life of the process, which a sanitizer build would report as leaks
        // of the game; the headless tests check the game's own memory.
        const std::string command =
            std::string("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ") +
            "SDL_RENDER_DRIVER=" + renderer + " xvfb-run -a -s '-screen 0 1280x1024x24' '" +
            BR_BEATRIVAL_PATH + "' --data-dir '" + data.Root().string() +
            "' --frames 3 --screenshot-frame 1 --screenshot '" + file.string() +
            "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        auto shot = eng::DecodeImageFile(file);
        ASSERT_TRUE(shot);
        ExpectLoadingScreen(*shot);
    }
}

}  // namespace
}  // namespace br
