#pragma once
// A beat clock component: counts beats of a fixed tempo and raises `onTick` once per beat on the
// tick listeners (`ITick` components) of the objects in `listTick`. A plain clock counts on the
// game clock and subscribes only what its list held when it first updated; the battle's clock
// (MusicController) replaces the counting and also subscribes objects added later. A listener
// whose component is destroyed is dropped before the next tick. Main thread only.
#include <vector>

#include "battle/beat_clock.hpp"
#include "battle/tick_listeners.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class BPMTick : public eng::Component {
public:
    BPMTick() : BPMTick(LateListeners::Ignored) {}

    int bpm = 0;

    // The tick objects. Set before the clock's first update, or add with AddTickObject.
    std::vector<eng::Ref<eng::SceneObject>> listTick;

    // The beat counter of the plain clock (`index`, `time`).
    BeatClock clock;

    void AddTickObject(eng::SceneObject* object);
    void RemoveTickObject(eng::SceneObject* object);

    // Raises the tick on every subscribed listener when there is one.
    void InvokeTick(int value);
    const TickListeners& Listeners() const { return listeners_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    explicit BPMTick(LateListeners late) : listeners_(late) {}
    // Drops the listeners whose component has gone.
    void DropDestroyedListeners();

private:
    struct Entry {
        eng::Ref<eng::SceneObject> object;
        eng::Ref<eng::Component> component;
        ITick* tick;
    };
    void Track(eng::SceneObject* object);

    TickListeners listeners_;
    std::vector<Entry> entries_;
};

}  // namespace br
