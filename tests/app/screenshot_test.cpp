/*
 * Covers the screenshot options from parsing to the finished picture. Successful headless runs
 * write a PNG that is decoded again to check its size, a path that cannot be written turns into
 * exit status 1, and option sets that name no file, no usable moment or two moments are refused
 * while parsing. A picture is timed either by frame number or by the song's clock.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "engine/render/image_io.hpp"

namespace br {
namespace {

namespace fs = std::filesystem;

TEST(ScreenshotTest, AHeadlessRunWritesThePngOfItsLastFrame) {
    // The process id in the name keeps test processes running at the same time from sharing a
    // file.
    fs::path file =
        fs::temp_directory_path() / ("br_headless_shot_" + std::to_string(::getpid()) + ".png");
    // Clears a leftover picture, so the one decoded below must come from this run.
    fs::remove(file);
    std::string error;
    auto cl =
        ParseCommandLine({"--headless", "--frames", "3", "--screenshot", file.string()}, error);
    ASSERT_TRUE(cl) << error;
    // Without --screenshot-frame the picture falls on the last frame, here 3 of 3.
    EXPECT_EQ(cl->ScreenshotFrame(), 3);
    {
        GameApp app(*cl);
        EXPECT_EQ(app.Run(), 0);
    }
    std::optional<eng::PixelImage> shot = eng::DecodeImageFile(file);
    ASSERT_TRUE(shot);
    // No --window-size was given, so this is the default size.
    EXPECT_EQ(shot->width, 540);
    EXPECT_EQ(shot->height, 960);
    fs::remove(file);
}

TEST(ScreenshotTest, TheWindowSizeOptionSetsThePictureSizeAndRefusesBadSizes) {
    fs::path file =
        fs::temp_directory_path() / ("br_sized_shot_" + std::to_string(::getpid()) + ".png");
    std::string error;
    auto cl = ParseCommandLine(
        {"--headless", "--frames", "2", "--window-size", "1200x700", "--screenshot", file.string()},
        error);
    ASSERT_TRUE(cl) << error;
    {
        GameApp app(*cl);
        EXPECT_EQ(app.Run(), 0);
    }
    std::optional<eng::PixelImage> shot = eng::DecodeImageFile(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 1200);
    EXPECT_EQ(shot->height, 700);
    fs::remove(file);
    // Covers a missing width or height, stray letters, a minus sign, and numbers out of range: 63
    // is too narrow and 9000 too tall.
    for (const char* bad : {"1200", "1200x", "x700", "63x700", "1200x9000", "12ax700", "-5x700"}) {
        EXPECT_FALSE(ParseCommandLine({"--window-size", bad}, error)) << bad;
        EXPECT_NE(error.find("--window-size"), std::string::npos) << bad;
    }
}

TEST(ScreenshotTest, AnUnwritableScreenshotFailsTheRun) {
    std::string error;
    auto cl = ParseCommandLine({"--headless", "--frames", "2", "--screenshot-frame", "1",
                                "--screenshot", "/nonexistent-folder/shot.png"},
                               error);
    // The path passes parsing, so the failure can show only in the status of the run.
    ASSERT_TRUE(cl) << error;
    GameApp app(*cl);
    EXPECT_EQ(app.Run(), 1);
}

TEST(ScreenshotTest, CommandLineRejectsScreenshotsThatCanNotBeTaken) {
    // These must fail before any game starts; each error string is fresh, so its text comes from
    // that very parse.
    const std::vector<std::vector<std::string>> bad = {
        {"--screenshot", "a.png"},    // no frame to take it on
        {"--screenshot-frame", "2"},  // no file
        {"--screenshot", "a.png", "--frames", "3", "--screenshot-frame", "4"},  // after the end
        {"--screenshot", "a.png", "--frames", "0"},
        {"--screenshot", "a.png", "--screenshot-frame", "0"},
        {"--screenshot"},
        {"--screenshot", "a.png", "--screenshot-time", "3"},                         // no song
        {"--song", "tutorial", "--screenshot-time", "3"},                            // no file
        {"--screenshot", "a.png", "--song", "tutorial", "--screenshot-time", "-1"},  // before 0
        {"--screenshot", "a.png", "--song", "tutorial", "--screenshot-time", "soon"},
        {"--screenshot", "a.png", "--song", "tutorial", "--screenshot-time", "3",
         "--screenshot-frame", "9"},  // two moments
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // An explicit frame is enough without --frames, so a run with no set end can still take a
    // picture.
    auto windowed = ParseCommandLine({"--screenshot", "a.png", "--screenshot-frame", "30"}, error);
    ASSERT_TRUE(windowed) << error;
    EXPECT_EQ(windowed->ScreenshotFrame(), 30);
    auto onTheSongClock = ParseCommandLine(
        {"--screenshot", "a.png", "--song", "tutorial", "--screenshot-time", "12.5"}, error);
    ASSERT_TRUE(onTheSongClock) << error;
    EXPECT_EQ(onTheSongClock->screenshotTime, 12.5);
    // A time on the song's clock leaves the frame number unset, so the two ways of timing never
    // compete.
    EXPECT_EQ(onTheSongClock->ScreenshotFrame(), std::nullopt);
}

}  // namespace
}  // namespace br
