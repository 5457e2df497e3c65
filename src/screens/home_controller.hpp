#pragma once
// The title screen ("Home"): it counts the launch, applies the stored settings, plays the menu
// music and, when its button is pressed, leads into the tutorial battle on the very first launch
// (the games-started counter is exactly 1) and to mode select on every later one. The press
// plays "confirmMenu", raises the loading overlay and loads the next scene a second later, once.
// Main thread only.
#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"

namespace eng {
class World;
}

namespace br {

class HomeController : public eng::Component {
public:
    static constexpr const char* kMenuMusic = "menuTheme";

    void Start() override;
    void EnterGame();

private:
    eng::Routine EnterGameCor();

    bool isEntering_ = false;
};

// Adds the object that runs the force-update check to the current scene.
void AddForceUpdateCheck(eng::World& world);

}  // namespace br
