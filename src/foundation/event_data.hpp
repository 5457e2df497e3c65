#pragma once
// An event's definition as its song list holds it: the weeks with their difficulty and the rewards
// their completion gives, and the preference keys that record a claimed reward. Main thread only.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/difficulty.hpp"

namespace br {

// What a reward unlocks. The numbers are stored in song lists; a value outside 1 to 3 is treated
// as MyCharacter.
enum class RewardType : int {
    MyCharacter = 0,
    GirlFriend = 1,
    OpponentCharacter = 2,
    ArrowTheme = 3
};

// The member names, by number.
inline constexpr std::array<std::string_view, 4> kRewardTypeNames{
    "MyCharacter", "GirlFriend", "OpponentCharacter", "ArrowTheme"};

// The prefix of the reward's unlock key: "", "GF-", "OP-" or "NOTE-".
std::string_view RewardUnlockPrefix(RewardType type);
// The label of reward rows: "BOYFRIEND", "GIRLFRIEND", "OPPONENT" or "ARROW".
std::string_view RewardLabel(RewardType type);

struct EventReward {
    int weekIndex = 0;
    RewardType rewardType = RewardType::MyCharacter;
    std::string rewardId;  // the model id the reward unlocks in the panel of its type
    std::string rewardName;
    int number = 1;
    std::string rewardIcon;  // resource path of the icon shown in reward rows

    // The rewards of this reward's week were claimed in the event.
    bool IsReceived(std::string_view eventId) const;
};

struct EventWeekSetting {
    int index = 0;  // the week number, from 0
    std::string weekName;
    Difficulty hardMode = Difficulty::normal;  // the difficulty the week is played at
};

class EventData {
public:
    std::string eventId;  // also the event scene's name and the prefix of its keys
    std::string eventName;
    std::vector<EventReward> listEventReward;
    std::vector<EventWeekSetting> listWeekSetting;

    // The first setting of that week, or null.
    const EventWeekSetting* GetWeekSetting(int week) const;
    // The rewards of that week, in list order.
    std::vector<EventReward> GetWeekReward(int week) const;
    // Marks the week's rewards received and stores each one's unlock key.
    void GrantReward(int week) const;
    void GrantReward(const EventReward& reward) const;
};

}  // namespace br
