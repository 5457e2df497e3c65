#pragma once
// One row of the event screen: a week (its name, difficulty and track names, whether it is the
// current week or finished) or the rewards its completion gives (an icon and a label for each,
// claimable once the week is finished and until they are received). The event screen also uses a
// reward row as its "rewards received" panel. Main thread only.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "foundation/event_data.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace eng

namespace br {

class WeekEventItem : public eng::Component {
public:
    enum class ItemType { week = 0, reward = 1 };

    ItemType type = ItemType::week;
    eng::Ref<eng::ui::Text> txtName;
    eng::Ref<eng::ui::Text> txtHardMode;
    eng::Ref<eng::SceneObject> gGlow;
    eng::Ref<eng::SceneObject> gFinished;
    eng::Ref<eng::SceneObject> gNext;
    std::vector<eng::Ref<eng::ui::Text>> listTxtTrackName;
    eng::Ref<eng::SceneObject> tRewardHolder;
    // An icon with its label: builds an image and a text among its children.
    eng::Template gPrefabRewardItem;

    EventWeekSetting weekSetting;
    std::vector<EventReward> listReward;

    // A week row: its setting, marked against the level controller's current week.
    void SetData(const EventWeekSetting& setting);
    // A reward row for a non-empty list of one week's rewards.
    void SetData(const std::vector<EventReward>& rewards);
    // The row can be clicked to claim its rewards.
    bool IsClaimable() const { return claimable_; }

private:
    bool claimable_ = false;
};

}  // namespace br
