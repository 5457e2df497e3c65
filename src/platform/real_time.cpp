#include "platform/real_time.hpp"

#include "engine/core/world.hpp"

namespace plat {

// Looks up the current world on each call and keeps no pointer.
double FrameRealTime() {
    const eng::World* world = eng::World::Current();
    return world ? world->GetTime().unscaledTime : 0.0;
}

}  // namespace plat
