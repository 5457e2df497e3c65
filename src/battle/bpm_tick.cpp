/*
 * Turns the clock's beats into ticks on the listeners found on the listed objects. Before Start,
 * added objects only wait in listTick; Start tracks them, and later additions are tracked at once.
 * entries_ ties a listener to its object and component, which is how removed or destroyed ones are
 * found again.
 */
#include "battle/bpm_tick.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"

namespace br {
namespace {

// The object's beat listener: the first of its components that is one.
eng::Component* FindTickComponent(const eng::SceneObject& object) {
    for (const auto& c : object.Components())
        if (dynamic_cast<ITick*>(c.get())) return c.get();
    return nullptr;
}

}  // namespace

void BPMTick::Track(eng::SceneObject* object) {
    if (!object) return;
    eng::Component* component = FindTickComponent(*object);
    if (!component) return;
    ITick* tick = dynamic_cast<ITick*>(component);
    // The Ref to the component can tell that the component has gone, which the raw tick pointer
    // cannot, so both are kept.
    entries_.push_back({object, component, tick});
    listeners_.Add(*tick);
}

void BPMTick::AddTickObject(eng::SceneObject* object) {
    listTick.emplace_back(object);
    if (listeners_.Started()) Track(object);
}

void BPMTick::RemoveTickObject(eng::SceneObject* object) {
    std::erase_if(listTick, [&](const eng::Ref<eng::SceneObject>& r) { return r == object; });
    std::erase_if(entries_, [&](const Entry& e) {
        if (e.object != object) return false;
        listeners_.Remove(*e.tick);
        return true;
    });
}

void BPMTick::DropDestroyedListeners() {
    std::erase_if(entries_, [&](const Entry& e) {
        if (e.component) return false;
        listeners_.Remove(*e.tick);  // identity only: the listener is not called
        return true;
    });
}

void BPMTick::InvokeTick(int value) {
    DropDestroyedListeners();
    if (listeners_.HasListeners()) listeners_.InvokeTick(value);
}

void BPMTick::Start() {
    // Tracking comes before listeners_.Start(), so nothing from the list is added after the start.
    for (const auto& object : listTick)
        if (object) Track(object.Get());
    listeners_.Start();
}

void BPMTick::Update() {
    // Gives at most one tick per frame.
    if (clock.Step(bpm, static_cast<float>(GetWorld().GetTime().deltaTime))) InvokeTick(bpm);
}

void BPMTick::OnDestroy() {
    DropDestroyedListeners();
    listeners_.Stop();
    entries_.clear();
}

}  // namespace br
