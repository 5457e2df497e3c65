/*
 * Runs the event screen on the level controller's event data: Start fills the list, and the Next
 * and Quit buttons lead to a claim, a battle or mode select. The steps that need the event ask
 * HasEvent first, which itself leaves the screen when there is none. isStarted_ is the latch they
 * share: a claim or a way out sets it, and the click handlers return while it is set. Progress is
 * kept outside the screen, so a claim ends by loading the scene again instead of changing the rows
 * in place.
 */
#include "screens/event_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/song_data.hpp"
#include "foundation/string_utils.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/preferences.hpp"
#include "screens/alpha_loading.hpp"
#include "screens/scene_change.hpp"
#include "screens/week_event_item.hpp"

namespace br {
namespace {

// Stands below the first row, between rows and above the last one.
constexpr float kRowGap = 24;

// Looked up afresh at each use; null when the level controller or its event song data is missing.
const EventData* Event() {
    const LevelController* levels = LevelController::ins.Get();
    return levels && levels->eventSongData ? &levels->eventSongData->eventData : nullptr;
}

void SendDesign(std::string name) {
    plat::Analytics().Send(plat::DesignEvent{std::move(name), std::nullopt});
}

}  // namespace

// Has a side effect: with no event it sets the latch before it starts the scene change, so a click
// that still arrives does nothing.
bool EventController::HasEvent() {
    if (Event()) return true;
    eng::Log::Error(kNoEventError);
    isStarted_ = true;
    scene_change::LoadSceneNow("WeekSelect");
    return false;
}

void EventController::Start() {
    // Without an event the screen is already leaving, so no list is built and no button is wired.
    if (!HasEvent()) return;
    scene_change::LowerOverlay();
    LevelController* levels = LevelController::ins.Get();
    levels->EnterEventMode();
    if (eng::ui::Text* title = txtName.Get())
        title->SetText(StringUtils::ToUpperInvariant(Event()->eventName));
    BuildWeekList();
    // The listener holds a handle and not a bare this, so a click after the controller is gone is
    // ignored.
    if (eng::ui::Button* next = btnNext.Get())
        next->onClick.AddListener([self = eng::Ref<EventController>(this)] {
            if (self) self->OnNextClicked();
        });
    if (eng::ui::Button* quit = btnQuit.Get())
        quit->onClick.AddListener([self = eng::Ref<EventController>(this)] {
            if (self) self->OnQuitClicked();
        });
}

void EventController::BuildWeekList() {
    if (!HasEvent()) return;
    const EventData& event = *Event();
    const LevelController* levels = LevelController::ins.Get();
    eng::SceneObject* holder = tListHolder.Get();
    if (!holder) return;
    // The highest week number, not a count: 2 gives rows for weeks 0, 1 and 2.
    const int max = levels->GetMaxWeekLocal();
    std::vector<eng::SceneObject*> rows;
    for (int w = 0; w <= max; ++w) {
        eng::SceneObject* weekRow = GetWorld().Instantiate(gWeekItem, holder);
        if (WeekEventItem* item = weekRow->GetComponent<WeekEventItem>()) {
            const EventWeekSetting* setting = event.GetWeekSetting(w);
            if (setting) {
                item->SetData(*setting);
            } else {
                // The week still gets a row, shown at normal difficulty, so the list has no gap.
                // OnNextClicked refuses to play such a week.
                eng::Log::Error("Event :: week {} has no setting", w);
                item->SetData(EventWeekSetting{w, "", Difficulty::normal});
            }
        }
        rows.push_back(weekRow);
        const auto rewards = event.GetWeekReward(w);
        // A reward row is pushed right after its week, which puts it directly above that week in
        // the stack.
        if (rewards.empty()) continue;
        eng::SceneObject* rewardRow = GetWorld().Instantiate(gRewardItem, holder);
        if (WeekEventItem* item = rewardRow->GetComponent<WeekEventItem>()) item->SetData(rewards);
        rows.push_back(rewardRow);
    }
    // The content gets its height before the scroll position is read below, because a normalised
    // position is relative to that height.
    LayOutRows(rows);
    eng::ui::ScrollRect* scroll = scrollbar.Get();
    if (!scroll) return;
    // Week 0 is at the bottom (0), the last week at the top (1); a list of one week stays put.
    const float target =
        max > 0 ? std::clamp(static_cast<float>(levels->currentWeek) / static_cast<float>(max),
                             0.0f, 1.0f)
                : 0.0f;
    // Week 2 of 4 scrolls to 0.5. currentWeek can stand past the last week (OnNextClicked wraps
    // it), where 5 / 4 = 1.25 is clamped to 1. The callback holds a handle because the scroll rect
    // may go before the tween ends.
    eng::Tweens().Value(this, scroll->VerticalNormalizedPosition(), target, kScrollSeconds,
                        [scroll = eng::Ref<eng::ui::ScrollRect>(scroll)](float value) {
                            if (eng::ui::ScrollRect* s = scroll.Get())
                                s->SetVerticalNormalizedPosition(value);
                        });
}

// Sums the heights first, then places the rows with the same gaps. Rows of 100 and 50 give a
// content height of 24 + 124 + 74 = 222 and positions 24 and 148.
void EventController::LayOutRows(const std::vector<eng::SceneObject*>& rows) {
    float height = kRowGap;
    for (eng::SceneObject* row : rows)
        height += eng::ui::RectTransform::Ensure(*row).SizeDelta().y + kRowGap;
    // The holder must exist here; BuildWeekList returns before this call when it does not.
    eng::ui::RectTransform& content = eng::ui::RectTransform::Ensure(*tListHolder.Get());
    content.SetSizeDelta({content.SizeDelta().x, height});
    float y = kRowGap;
    for (eng::SceneObject* row : rows) {
        eng::ui::RectTransform& rect = eng::ui::RectTransform::Ensure(*row);
        // Anchor and pivot both sit at the bottom centre, so y is the distance from the content's
        // lower edge to the row's lower edge.
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetAnchoredPosition({0, y});
        y += rect.SizeDelta().y + kRowGap;
    }
}

void EventController::OnNextClicked() {
    if (isStarted_ || !HasEvent()) return;
    LevelController* levels = LevelController::ins.Get();
    const EventData& event = *Event();
    int w = levels->currentWeek;
    scene_change::PlaySound(scene_change::kConfirmSound);
    // currentWeek already points past the week just finished, hence w - 1. The first reward
    // answers for the whole week, since a week's rewards are claimed together.
    const auto rewards = event.GetWeekReward(w - 1);
    if (!rewards.empty() && !rewards.front().IsReceived(levels->eventId)) {
        ReceiveReward(rewards, w - 1);
        return;
    }
    // The wrap comes after the claim check: with a last week of 4 and w at 5, the rewards of week
    // 4 are offered first, and only the next press starts again at 0. The new week is stored at
    // once.
    if (levels->GetMaxWeekLocal() < w) {
        levels->currentWeek = 0;
        plat::Prefs().SetInt(levels->WeekUnlockKey(), 0);
        w = 0;
    }
    const EventWeekSetting* setting = event.GetWeekSetting(w);
    const auto songs = levels->GetWeekSong(levels->currentWeek);
    // Refused before the latch is set, so the buttons go on working.
    if (!setting || songs.empty()) {
        eng::Log::Error("Event :: week {} can not be played", w);
        return;
    }
    isStarted_ = true;
    scene_change::RaiseOverlay();
    levels->gameDifficultMode = setting->hardMode;
    // The callback opens the latch again, which makes the buttons usable once more on this screen.
    StartRoutine(EnterGameCor(songs.front(), PlayMode::EventMode, setting->hardMode, false,
                              [self = eng::Ref<EventController>(this)] {
                                  if (self) self->isStarted_ = false;
                              }));
    SendDesign("Event:" + levels->eventId + ":play_week_" + std::to_string(w));
}

void EventController::OnQuitClicked() {
    if (isStarted_) return;
    isStarted_ = true;
    if (LevelController* levels = LevelController::ins.Get()) levels->QuitEventMode();
    LoadScene("ModeSelect");
}

void EventController::ReceiveReward(const std::vector<EventReward>& rewards, int week) {
    // Checked again here because a reward row can claim without passing through OnNextClicked.
    if (isStarted_ || rewards.empty() || !HasEvent()) return;
    const LevelController* levels = LevelController::ins.Get();
    if (rewards.front().IsReceived(levels->eventId)) {
        eng::Log::Warning("Event :: the rewards of week {} were received already", week);
        return;
    }
    isStarted_ = true;
    scene_change::PlaySound(scene_change::kConfirmSound);
    // The panel is only for show: without one the claim still goes through. It is filled before it
    // is made visible.
    if (WeekEventItem* panel = gRewardReceive.Get()) {
        panel->SetData(rewards);
        if (eng::SceneObject* next = panel->gNext.Get()) next->SetActive(false);
        panel->Owner().SetActive(true);
    }
    Event()->GrantReward(week);
    // The claim reaches the disk in one transaction now: a quit before the reload loses nothing
    // and grants nothing twice.
    plat::Prefs().Save();
    StartRoutine(ReloadAfterRewardRoutine());
    SendDesign("Event:" + levels->eventId + ":receive_reward_week_" + std::to_string(week));
}

eng::Routine EventController::ReloadAfterRewardRoutine() {
    co_await eng::WaitForSeconds{kReloadSeconds};
    if (WeekEventItem* panel = gRewardReceive.Get()) panel->Owner().SetActive(false);
    // Fetched after the wait, since a pointer taken before it could be stale by now. The event's
    // id doubles as the scene name, so this loads the same screen, which then reads the new reward
    // state.
    const LevelController* levels = LevelController::ins.Get();
    LoadScene(levels ? levels->eventId : std::string());
}

}  // namespace br
