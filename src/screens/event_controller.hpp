#pragma once
// The event screen, the scene named by the event's id: the event's weeks in order, each followed
// by the rewards its completion gives, with the current week marked. Next claims the rewards of
// the week just finished, or else plays the current week at its set difficulty (after the last
// week, the event starts again at week 0; received rewards stay received); a claimable reward row
// claims too. A claim marks the week's rewards received, unlocks their models in the selection
// screens, saves at once and reloads the screen 3 s later. Quit leaves event mode for mode
// select. Each way out runs once in the screen's life, so a double click claims or starts once.
// The screen keeps no state between loads: the preferences and the level controller hold it.
// Main thread only.
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "foundation/event_data.hpp"
#include "screens/scene_controller.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Button;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace eng

namespace br {

class WeekEventItem;

class EventController : public SceneController {
public:
    static constexpr const char* kNoEventError = "Event data null error";
    static constexpr double kReloadSeconds = 3.0;
    static constexpr float kScrollSeconds = 2.0f;

    eng::Ref<eng::SceneObject> tListHolder;
    eng::Template gWeekItem;
    eng::Template gRewardItem;
    eng::Ref<eng::ui::Text> txtName;
    eng::Ref<eng::ui::Button> btnNext;
    eng::Ref<eng::ui::Button> btnQuit;
    eng::Ref<WeekEventItem> gRewardReceive;
    eng::Ref<eng::ui::ScrollRect> scrollbar;

    void Start() override;
    void BuildWeekList();
    void OnNextClicked();
    void OnQuitClicked();
    // Claims a week's rewards (once: a week already received is refused with a log line).
    void ReceiveReward(const std::vector<EventReward>& rewards, int week);
    // A claim or a way out is under way.
    bool IsLeaving() const { return isStarted_; }

private:
    eng::Routine ReloadAfterRewardRoutine();
    // False, after leaving for "WeekSelect", when the level controller holds no event.
    bool HasEvent();
    // Stacks the rows from the bottom up (week 0 lowest) and sizes the list to them.
    void LayOutRows(const std::vector<eng::SceneObject*>& rows);

    bool isStarted_ = false;
};

}  // namespace br
