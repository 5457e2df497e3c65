#pragma once
// The program's own saves of the preferences, besides those the game's setters make: after
// every scene change and when the application pauses (a normal quit saves in GameApp::Run).
// Main thread only.
#include "engine/core/world.hpp"

namespace br {

class PreferenceSaves {
public:
    // Called after each frame: saves once when the world's active scene is a new one.
    void AfterFrame(eng::World& world);
    // Tells the world the application paused or resumed; a pause saves.
    void SetPaused(eng::World& world, bool paused);

private:
    const eng::Scene* lastScene_ = nullptr;
    bool paused_ = false;
};

}  // namespace br
