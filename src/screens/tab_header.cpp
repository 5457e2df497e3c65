/*
 * Switches tab headers between their active and inactive looks; one being turned on first has its
 * group turn every tab off.
 */
#include "screens/tab_header.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"

namespace br {

void TabHeader::Awake() {
    controller = Owner().GetComponentInParent<TabController>();
}

void TabHeader::setActive(bool value) {
    // The sweep calls back with false, which fails this test and so ends the recursion. A header
    // without a controller simply toggles.
    if (TabController* group = controller.Get(); group && value && !active) group->DisableAllTab();
    active = value;
    for (const auto& object : listObjActive)
        if (object) object->SetActive(value);
    if (objInActive) objInActive->SetActive(!value);
    if (eng::ui::Text* label = text.Get())
        label->SetColor(value ? GameConfig::mainColor : eng::Color::White());
}

void TabController::Awake() {
    tabs.clear();
    // Inactive children are included, so hidden tabs are switched off too.
    for (TabHeader* tab : Owner().GetComponentsInChildren<TabHeader>(eng::IncludeInactive::Yes))
        tabs.emplace_back(tab);
}

void TabController::DisableAllTab() {
    for (const auto& tab : tabs)
        if (TabHeader* header = tab.Get()) header->setActive(false);
}

}  // namespace br
