/*
 * Checks reading, writing and finding text files by name in the data folder. Each test keeps a
 * TemporaryDataFolder alive for its whole body, calls the static functions of ImageDownloader, and
 * judges them by return value, by log lines or by looking at the disk.
 */
#include "services/image_downloader.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "platform/files/temporary_data_folder.hpp"

namespace br {
namespace {

TEST(ImageDownloader, WritesReadsAndFindsFilesOfTheDataFolder) {
    plat::TemporaryDataFolder folder;
    EXPECT_FALSE(ImageDownloader::isFileExist("/song.json"));
    EXPECT_TRUE(ImageDownloader::writeText("/song.json", "first"));
    EXPECT_TRUE(ImageDownloader::writeText("song.json", "second")) << "a leading / is ignored";
    EXPECT_TRUE(ImageDownloader::isFileExist("/song.json"));
    // Both writes must have reached one file, and the later text must replace the earlier one
    // rather than follow it.
    EXPECT_EQ(ImageDownloader::loadText("/song.json"), "second");
}

TEST(ImageDownloader, AMissingFileReadsAsEmptyTextWithOneLine) {
    plat::TemporaryDataFolder folder;
    eng::LogCapture log;
    EXPECT_EQ(ImageDownloader::loadText("/missing.json"), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines().front().level, eng::LogLevel::Info);
}

TEST(ImageDownloader, ANameFromOutsideNeverLeavesTheFolderAndAFailedWriteIsFalse) {
    plat::TemporaryDataFolder folder;
    const plat::DataPath outside("", "../escape.json");
    eng::LogCapture log;
    EXPECT_FALSE(ImageDownloader::writeText(outside, "x"));
    EXPECT_FALSE(ImageDownloader::isFileExist(outside));
    EXPECT_EQ(ImageDownloader::loadText(outside), "");
    // Asks the disk directly: isFileExist answers false for this name anyway, so it could not
    // reveal a file written outside the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.Root().parent_path() / "escape.json"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "refused"));
}

}  // namespace
}  // namespace br
