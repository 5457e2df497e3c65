#include "app/preference_saves.hpp"

#include "platform/preferences.hpp"

namespace br {

void PreferenceSaves::AfterFrame(eng::World& world) {
    // Each load makes its scene while the old one still exists, so a scene other than the last
    // one seen is a new load.
    const eng::Scene* scene = &world.ActiveScene();
    if (scene == lastScene_) return;
    lastScene_ = scene;
    plat::Prefs().Save();
}

void PreferenceSaves::SetPaused(eng::World& world, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    world.SetApplicationPaused(paused);
    if (paused) plat::Prefs().Save();
}

}  // namespace br
