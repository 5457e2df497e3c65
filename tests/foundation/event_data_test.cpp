/*
 * Checks how an event describes its weeks and rewards and what granting a week writes to the
 * preferences. Lookups read the event's own lists, while GrantReward and IsReceived meet in the
 * preferences, under keys built from the event id, the week and the reward ids.
 */
#include "foundation/event_data.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/memory_prefs_scope.hpp"

namespace br {
namespace {

// Two weeks with two rewards each, which together use every reward type once. The first number of
// a setting or reward is its week.
EventData TwoWeekEvent() {
    EventData event;
    event.eventId = "moon_fair";
    event.listWeekSetting = {{0, "Lantern Alley", Difficulty::normal},
                             {1, "Rooftop Finale", Difficulty::hard}};
    event.listEventReward = {
        {0, RewardType::MyCharacter, "bf_lantern", "", 1, ""},
        {0, RewardType::ArrowTheme, "paper_arrows", "", 1, ""},
        {1, RewardType::OpponentCharacter, "marlo_fair", "", 1, ""},
        {1, RewardType::GirlFriend, "gf_moon", "", 1, ""},
    };
    return event;
}

TEST(EventData, RewardTypesPrefixesAndLabels) {
    struct Case {
        int value;
        const char* prefix;
        const char* label;
    };
    // Values 4 and -1 lie outside the four types and get the same prefix and label as type 0.
    const std::vector<Case> cases{
        {0, "", "BOYFRIEND"},  {1, "GF-", "GIRLFRIEND"}, {2, "OP-", "OPPONENT"},
        {3, "NOTE-", "ARROW"}, {4, "", "BOYFRIEND"},     {-1, "", "BOYFRIEND"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RewardUnlockPrefix(static_cast<RewardType>(c.value)), c.prefix) << c.value;
        EXPECT_EQ(RewardLabel(static_cast<RewardType>(c.value)), c.label) << c.value;
    }
}

TEST(EventData, LooksUpWeeksAndTheirRewards) {
    const EventData event = TwoWeekEvent();
    // A week without a setting gives null, so this must hold before the result is dereferenced.
    ASSERT_NE(event.GetWeekSetting(1), nullptr);
    EXPECT_EQ(event.GetWeekSetting(1)->weekName, "Rooftop Finale");
    EXPECT_EQ(event.GetWeekSetting(1)->hardMode, Difficulty::hard);
    EXPECT_EQ(event.GetWeekSetting(2), nullptr);

    const std::vector<EventReward> week0 = event.GetWeekReward(0);
    ASSERT_EQ(week0.size(), 2u);
    EXPECT_EQ(week0[0].rewardId, "bf_lantern");
    EXPECT_EQ(week0[1].rewardId, "paper_arrows");
    EXPECT_TRUE(event.GetWeekReward(5).empty());
}

TEST(EventData, GrantingAWeekMarksItReceivedAndUnlocksItsModels) {
    testing::MemoryPrefsScope prefs;
    const EventData event = TwoWeekEvent();
    // Copied out because the returned vector is a temporary that ends with this statement.
    const EventReward first = event.GetWeekReward(0).front();
    EXPECT_FALSE(first.IsReceived("moon_fair"));

    // One call grants both rewards of week 0. Received marks are kept per event and week, so
    // another event or week stays unmarked.
    event.GrantReward(0);
    EXPECT_TRUE(first.IsReceived("moon_fair"));
    EXPECT_FALSE(first.IsReceived("other_event"));
    EXPECT_FALSE(event.GetWeekReward(1).front().IsReceived("moon_fair"));
    EXPECT_EQ(prefs.Prefs().GetInt("moon_fair_reward_0"), 1);
    EXPECT_EQ(prefs.Prefs().GetInt("UnlockCharacterbf_lantern"), 1);
    EXPECT_EQ(prefs.Prefs().GetInt("NOTE-UnlockCharacterpaper_arrows"), 1);

    event.GrantReward(1);
    EXPECT_EQ(prefs.Prefs().GetInt("OP-UnlockCharactermarlo_fair"), 1);
    EXPECT_EQ(prefs.Prefs().GetInt("GF-UnlockCharactergf_moon"), 1);
    // Two received marks plus four unlock keys make 6; any further key written by a grant would
    // show here.
    EXPECT_EQ(prefs.Prefs().Values().size(), 6u);
}

}  // namespace
}  // namespace br
