#pragma once
// Two-state headers: a tab of a tab bar, or an on/off mark. A header shows one set of objects
// while active and another object while inactive, and tints its label with the interface's main
// colour while active. Headers under a TabController form a group in which switching one on
// switches the others off. Both find their partners when they wake, so a screen can switch tabs
// in its own Start. Main thread only.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace eng

namespace br {

class TabController;

class TabHeader : public eng::Component {
public:
    // The state the scene starts it in; setActive changes it.
    bool active = false;
    std::vector<eng::Ref<eng::SceneObject>> listObjActive;
    eng::Ref<eng::SceneObject> objInActive;
    eng::Ref<eng::ui::Text> text;  // optional
    eng::Ref<TabController> controller;

    void Awake() override;
    void setActive(bool value);
};

class TabController : public eng::Component {
public:
    std::vector<eng::Ref<TabHeader>> tabs;

    void Awake() override;
    void DisableAllTab();
};

}  // namespace br
