/*
 * Fills one row of the weekly event, either with a week (name, difficulty, songs) or with a week's
 * rewards. Both forms of SetData compare the row's week with the current week of LevelController
 * to set the glow and finished marks; without a controller the current week counts as 0. A reward
 * row that can be claimed also gets a click listener that passes its rewards to the
 * EventController.
 */
#include "screens/week_event_item.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/song.hpp"
#include "foundation/string_utils.hpp"
#include "screens/event_controller.hpp"
#include "screens/icon_sprite.hpp"

namespace br {
namespace {

constexpr float kRewardSpacing = 150;

void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const eng::Ref<eng::ui::Text>& label, std::string_view text) {
    if (eng::ui::Text* l = label.Get()) l->SetText(text);
}

}  // namespace

void WeekEventItem::SetData(const EventWeekSetting& setting) {
    weekSetting = setting;
    const LevelController* levels = LevelController::ins.Get();
    const int current = levels ? levels->currentWeek : 0;
    SetText(txtName, StringUtils::ToUpperInvariant(setting.weekName));
    SetText(txtHardMode, StringUtils::ToUpperInvariant(DifficultyName(setting.hardMode)));
    // With current week 3, week 2 is marked finished, week 3 glows and week 4 has neither mark.
    SetShown(gGlow, setting.index == current);
    SetShown(gFinished, setting.index < current);
    const int maxWeek = levels ? levels->GetMaxWeekLocal() : 0;
    SetShown(gNext, type == ItemType::week || setting.index == maxWeek - 1);
    const auto songs =
        levels ? levels->GetWeekSong(setting.index) : std::vector<std::shared_ptr<Song>>{};
    // Goes over the slots, not the songs: with five slots and three songs the last two slots are
    // hidden, and songs beyond the slots are not listed. A null song hides its slot.
    for (std::size_t i = 0; i < listTxtTrackName.size(); ++i) {
        eng::ui::Text* slot = listTxtTrackName[i].Get();
        if (!slot) continue;
        const bool shown = i < songs.size() && songs[i];
        slot->Owner().SetActive(shown);
        if (shown) slot->SetText(songs[i]->songName);
    }
}

void WeekEventItem::SetData(const std::vector<EventReward>& rewards) {
    // The first reward is read below, so an empty list leaves the row untouched.
    if (rewards.empty()) return;
    listReward = rewards;
    const EventReward& first = rewards.front();
    const LevelController* levels = LevelController::ins.Get();
    const int current = levels ? levels->currentWeek : 0;
    const std::string eventId = levels ? levels->eventId : std::string();
    const bool received = first.IsReceived(eventId);
    // The first reward stands for the whole row. Its week must be over: with current week 3, an
    // unreceived reward of week 2 can be claimed, one of week 3 cannot yet.
    claimable_ = first.weekIndex < current && !received;
    if (claimable_) {
        auto* button = Owner().GetComponent<eng::ui::Button>();
        if (!button) button = Owner().AddComponent<eng::ui::Button>();
        const int week = first.weekIndex;
        // Holds the row by handle, so a click after the row is gone does nothing. The screen is
        // looked up at the click and need not exist while the row is filled.
        button->onClick.AddListener([self = eng::Ref<WeekEventItem>(this), week] {
            WeekEventItem* row = self.Get();
            if (!row) return;
            if (EventController* screen = row->GetWorld().FindObjectOfType<EventController>())
                screen->ReceiveReward(row->listReward, week);
        });
    }
    SetShown(gGlow, claimable_);
    SetShown(gFinished, received);
    const int maxWeek = levels ? levels->GetMaxWeekLocal() : 0;
    SetShown(gNext, type == ItemType::week || first.weekIndex != maxWeek);
    eng::SceneObject* holder = tRewardHolder.Get();
    // Only the reward items need the holder and the prefab; the marks and the button are already
    // set.
    if (!holder || !gPrefabRewardItem) return;
    // Side by side, centred in the holder.
    const float middle = static_cast<float>(rewards.size() - 1) / 2;
    // Offsets are counted from the middle index: three rewards stand at -150, 0 and 150, two at
    // -75 and 75.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const EventReward& reward = rewards[i];
        eng::SceneObject* item = GetWorld().Instantiate(gPrefabRewardItem, holder);
        eng::ui::RectTransform::Ensure(*item).SetAnchoredPosition(
            {(static_cast<float>(i) - middle) * kRewardSpacing, 0});
        // The row may be hidden while it fills (the rewards-received panel).
        if (auto* image = item->GetComponentInChildren<eng::ui::Image>(eng::IncludeInactive::Yes))
            if (auto sprite = LoadIconSprite(reward.rewardIcon)) {
                // Sprite and tint change together, only when the icon loads; otherwise the
                // prefab's own image and colour stay.
                image->SetSprite(std::move(sprite));
                image->SetColor(eng::Color::White());
            }
        if (auto* label = item->GetComponentInChildren<eng::ui::Text>(eng::IncludeInactive::Yes))
            label->SetText(RewardLabel(reward.rewardType));
    }
}

}  // namespace br
