#include "platform/analytics/json_lines_analytics.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.hpp"
#include "platform/files/temporary_data_folder.hpp"

namespace {

using plat::AdEventAction;
using plat::AdEventType;
using plat::ProgressionStatus;

std::vector<std::string> Lines(const plat::DataFolder& folder) {
    std::vector<std::string> lines;
    std::istringstream in(folder.ReadText(plat::JsonLinesAnalytics::kFileName).value_or(""));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(JsonLinesAnalytics, EveryKindOfEventIsOneStampedLineInTheOrderSent) {
    plat::TemporaryDataFolder temp;
    double now = 1.5;
    {
        plat::JsonLinesAnalytics analytics(temp.Folder(), [&] { return now; });
        analytics.Initialize();
        analytics.Design("FreePlay:PlaySong:tutorial");
        now = 2.25;
        analytics.Design("Ads:ShowAds:NotMain", 1);
        analytics.Progression(ProgressionStatus::Complete, "song_index_3", 1200);
        analytics.Progression(ProgressionStatus::Fail, "song_index_4");
        analytics.Ad(AdEventAction::FailedShow, AdEventType::RewardedVideo, "mobileAds", "unit-7");
    }
    const std::vector<std::string> lines = Lines(temp.Folder());
    const std::vector<std::string> expected = {
        R"({"time":1.5,"kind":"design","name":"FreePlay:PlaySong:tutorial"})",
        R"({"time":2.25,"kind":"design","name":"Ads:ShowAds:NotMain","value":1.0})",
        R"({"time":2.25,"kind":"progression","status":"complete","name":"song_index_3","score":1200})",
        R"({"time":2.25,"kind":"progression","status":"fail","name":"song_index_4"})",
        R"({"time":2.25,"kind":"ad","action":"failedShow","type":"rewardedVideo","network":"mobileAds","placement":"unit-7"})",
    };
    EXPECT_EQ(lines, expected);
}

TEST(JsonLinesAnalytics, LinesAreOnDiskAsSoonAsSentAndLaterRunsAppend) {
    plat::TemporaryDataFolder temp;
    plat::JsonLinesAnalytics first(temp.Folder(), [] { return 0.0; });
    first.Design("Run:One");
    // Nothing waits in the game for a flush: another reader sees the line at once.
    EXPECT_EQ(Lines(temp.Folder()).size(), 1u);

    plat::JsonLinesAnalytics second(temp.Folder(), [] { return 0.0; });
    second.Design("Run:Two");
    EXPECT_EQ(Lines(temp.Folder()).size(), 2u);
}

TEST(JsonLinesAnalytics, ALineCutShortIsClosedOffAndOutsideTextStaysValid) {
    plat::TemporaryDataFolder temp;
    ASSERT_TRUE(temp.Folder().WriteText(plat::JsonLinesAnalytics::kFileName,
                                        "{\"time\":0,\"kind\":\"design\",\"na"));
    plat::JsonLinesAnalytics analytics(temp.Folder(), [] { return 3.0; });
    analytics.Design(std::string("Song:\xff\xfe:id"));
    const std::vector<std::string> lines = Lines(temp.Folder());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(nlohmann::json::accept(lines[0]));
    ASSERT_TRUE(nlohmann::json::accept(lines[1]));
    EXPECT_EQ(nlohmann::json::parse(lines[1])["kind"], "design");
}

TEST(JsonLinesAnalytics, AFileThatCannotBeOpenedIsLoggedOnceAndEventsDropped) {
    plat::TemporaryDataFolder temp;
    ASSERT_TRUE(temp.Folder().MakeFolder(plat::JsonLinesAnalytics::kFileName));
    eng::LogCapture capture;
    plat::JsonLinesAnalytics analytics(temp.Folder(), [] { return 0.0; });
    analytics.Design("A");
    analytics.Design("B");
    EXPECT_EQ(capture.Count("Analytics :: cannot open"), 1);
}

}  // namespace

TEST(JsonLinesAnalytics, ALinkInPlaceOfTheFileIsNotFollowed) {
    plat::TemporaryDataFolder temp;
    const std::filesystem::path target = temp.Root() / "elsewhere.txt";
    ASSERT_TRUE(temp.Folder().WriteText("elsewhere.txt", "kept\n"));
    std::filesystem::create_symlink(target, temp.Root() / plat::JsonLinesAnalytics::kFileName);
    eng::LogCapture capture;
    plat::JsonLinesAnalytics analytics(temp.Folder(), [] { return 0.0; });
    analytics.Design("A");
    EXPECT_EQ(capture.Count("Analytics :: cannot open"), 1);
    EXPECT_EQ(temp.Folder().ReadText("elsewhere.txt"), "kept\n");
}
