#include "foundation/week_order.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/game_config.hpp"
#include "progress_world.hpp"

namespace br {
namespace {

using testing::MakeSongs;

// Asset weeks 0 to 3, week 1 with two songs.
std::shared_ptr<SongData> FourWeeks() {
    return MakeSongs({{"w0", 0}, {"w1a", 1}, {"w1b", 1}, {"w2", 2}, {"w3", 3}});
}

std::vector<std::string> Describe(const std::vector<std::shared_ptr<Song>>& list) {
    std::vector<std::string> out;
    for (const auto& song : list)
        out.push_back(song->id + "@" + std::to_string(song->week));
    return out;
}

struct OrderCase {
    const char* what;
    int weekOrder;
    std::vector<std::string> expected;  // id@renumbered week, in list order
};

TEST(WeekOrder, OrdersByDigitsAndRenumbersAndIsTheSameWhenAppliedTwice) {
    const std::vector<OrderCase> cases{
        {"identity", 1234, {"w0@0", "w1a@1", "w1b@1", "w2@2", "w3@3"}},
        {"default order with unknown weeks", 123456789, {"w0@0", "w1a@1", "w1b@1", "w2@2", "w3@3"}},
        {"first two swapped", 2134, {"w1a@0", "w1b@0", "w0@1", "w2@2", "w3@3"}},
        {"a repeated digit counts once", 22144, {"w1a@0", "w1b@0", "w0@1", "w3@2", "w2@3"}},
        {"weeks left out follow in list order", 3, {"w2@0", "w0@1", "w1a@2", "w1b@2", "w3@3"}},
        {"zeros and weeks without songs are passed over",
         90401,
         {"w3@0", "w0@1", "w1a@2", "w1b@2", "w2@3"}},
        {"a sign is not a digit", -21, {"w1a@0", "w1b@0", "w0@1", "w2@2", "w3@3"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto songs = FourWeeks();
        EXPECT_EQ(Describe(BuildWeekOrderedList(songs->listSong, c.weekOrder)), c.expected);
        EXPECT_EQ(Describe(BuildWeekOrderedList(songs->listSong, c.weekOrder)), c.expected)
            << "a second build orders from the authored weeks again";
    }
}

TEST(WeekOrder, RenumbersTheSharedRecordsAndKeepsTheAuthoredWeek) {
    auto songs = FourWeeks();
    const auto list = BuildWeekOrderedList(songs->listSong, 2134);
    EXPECT_EQ(songs->listSong[0]->week, 1) << "the asset's own record is renumbered";
    EXPECT_EQ(songs->listSong[0]->authoredWeek, 0);
    EXPECT_EQ(list[0].get(), songs->listSong[1].get()) << "the list shares the records";
    EXPECT_TRUE(BuildWeekOrderedList({}, 1234).empty());
}

TEST(WeekOrder, RemoteRebuildsOfTheLevelControllerGiveTheSameList) {
    testing::ProgressWorld w;
    GameConfig::weekOrder = 213;
    LevelController* levels = w.AddLevelController(FourWeeks());
    const auto first = Describe(levels->listSong);
    levels->UpdateListSong();
    levels->UpdateListSong();
    EXPECT_EQ(Describe(levels->listSong), first);
    EXPECT_EQ(first.front(), "w1a@0");
}

}  // namespace
}  // namespace br
