#pragma once
// A moment on the song clock: once, in the first frame whose song time (the battle's music time)
// is past `timeTrigger`, it fires its effects: all of them in order, or, with `numTriggerRandom`
// above 0, that many picked at random. The game state plays no part, so it also fires while
// paused or after the end once the song time has passed; it is never re-armed (a replay reloads
// the stage). Main thread only; checks in Update.
#include <vector>

#include "battle/do_trigger.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class TimeMusicTrigger : public eng::Cloneable<TimeMusicTrigger> {
public:
    float timeTrigger = 0.0f;
    std::vector<eng::Ref<DoTrigger>> listTrigger;
    int numTriggerRandom = 0;
    bool isTriggered = false;

    void Update() override;
    void RemapRefs(eng::RefRemap& remap) override;
    // Fires every effect in order, or the random pick.
    void Fire();
};

}  // namespace br
