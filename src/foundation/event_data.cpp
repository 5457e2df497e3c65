#include "foundation/event_data.hpp"

#include <fmt/format.h>

#include "platform/preferences.hpp"

namespace br {
namespace {

std::string ReceivedKey(std::string_view eventId, int weekIndex) {
    return fmt::format("{}_reward_{}", eventId, weekIndex);
}

struct RewardTypeText {
    std::string_view unlockPrefix;
    std::string_view label;
};

constexpr std::array<RewardTypeText, 4> kRewardTypeTexts{{
    {"", "BOYFRIEND"},
    {"GF-", "GIRLFRIEND"},
    {"OP-", "OPPONENT"},
    {"NOTE-", "ARROW"},
}};

const RewardTypeText& Describe(RewardType type) {
    const auto index = static_cast<size_t>(type);
    return index < kRewardTypeTexts.size() ? kRewardTypeTexts[index] : kRewardTypeTexts[0];
}

}  // namespace

std::string_view RewardUnlockPrefix(RewardType type) {
    return Describe(type).unlockPrefix;
}

std::string_view RewardLabel(RewardType type) {
    return Describe(type).label;
}

bool EventReward::IsReceived(std::string_view eventId) const {
    return plat::Prefs().GetInt(ReceivedKey(eventId, weekIndex), 0) > 0;
}

const EventWeekSetting* EventData::GetWeekSetting(int week) const {
    for (const EventWeekSetting& setting : listWeekSetting) {
        if (setting.index == week) return &setting;
    }
    return nullptr;
}

std::vector<EventReward> EventData::GetWeekReward(int week) const {
    std::vector<EventReward> rewards;
    for (const EventReward& reward : listEventReward) {
        if (reward.weekIndex == week) rewards.push_back(reward);
    }
    return rewards;
}

void EventData::GrantReward(int week) const {
    for (const EventReward& reward : GetWeekReward(week))
        GrantReward(reward);
}

void EventData::GrantReward(const EventReward& reward) const {
    plat::Prefs().SetInt(ReceivedKey(eventId, reward.weekIndex), 1);
    plat::Prefs().SetInt(
        fmt::format("{}UnlockCharacter{}", RewardUnlockPrefix(reward.rewardType), reward.rewardId),
        1);
}

}  // namespace br
