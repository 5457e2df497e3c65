/*
 * Plays a controller by keeping one run record per layer and one value per parameter, in the same
 * order as the controller's own lists. The setters just store values; LateUpdate takes the layers
 * in turn through Advance, which moves the time, fires the events passed and tests transitions
 * over the same from-to interval, and ShowFrame then picks the sprite. Event handlers run in the
 * middle of this and may call back into the animator. The stepping code therefore notes a Ref to
 * itself and the serial before firing, and gives up the step if either no longer matches.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/targets.hpp"

namespace eng {
namespace {

// Bounds the events a single very long step can fire on a looping clip.
constexpr std::int64_t kMaxLoopsPerStep = 64;

const char* KindName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            break;
    }
    return "trigger";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// Raising the serial makes a step that is under way stop when one of its event handlers calls
// this, since the lists it was walking are rebuilt here. Values and layers are filled in the
// controller's order, so one index fits both sides. With a null controller both lists stay empty.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ++serial_;
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->Parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorLayer& layer : controller_->Layers())
        layers_.push_back({layer.defaultState, 0, true});
    if (State() != LifecycleState::Created) ShowFrame();  // attached: show the new frame now
}

// --- parameters ---------------------------------------------------------------------------------

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// Gives the index shared by the controller's parameter list and values_, or -1 after a warning, so
// setters do nothing and getters return 0 or false. `action` is more than text for the log: the
// word "read" is what lets GetBool accept a trigger.
int Animator::Parameter(std::string_view name, AnimatorParameterType type,
                        const char* action) const {
    int index = controller_ ? controller_->FindParameter(name) : -1;
    bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    if (index >= 0) {
        AnimatorParameterType actual = controller_->Parameters()[index].type;
        bool actualFlag =
            actual == AnimatorParameterType::Bool || actual == AnimatorParameterType::Trigger;
        // A bool read also reads a trigger; every other call needs the exact kind.
        if (actual == type || (std::string_view(action) == "read" && flag && actualFlag))
            return index;
    }
    Log::Warning("Animator :: '{}' has no {} parameter '{}' to {}", Name(), KindName(type), name,
                 action);
    return -1;
}

// The trigger stays set over any number of frames until a transition that names it is taken or
// ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "set"); i >= 0) values_[i].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "reset"); i >= 0)
        values_[i].b = false;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float, "set"); i >= 0) values_[i].f = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool, "set"); i >= 0) values_[i].b = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, AnimatorParameterType::Int, "set"); i >= 0) values_[i].i = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float, "read");
    return i >= 0 ? values_[i].f : 0;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool, "read");
    return i >= 0 && values_[i].b;
}

int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Int, "read");
    return i >= 0 ? values_[i].i : 0;
}

// --- states -------------------------------------------------------------------------------------

const AnimatorState* Animator::StateOf(int layer) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
    int state = layers_[layer].state;
    const auto& states = controller_->Layers()[layer].states;
    return state >= 0 && state < static_cast<int>(states.size()) ? &states[state] : nullptr;
}

// The parameter scales the state's own speed: speed 2 with a parameter at 0.5 gives 1, and a
// parameter at 0 holds the state still.
float Animator::StateSpeed(const AnimatorState& state) const {
    return state.speedParameter >= 0 ? state.speed * values_[state.speedParameter].f : state.speed;
}

// Jumps without looking at transitions and leaves triggers as they are. An unknown layer or state
// logs a warning and the current state plays on.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) {
        Log::Warning("Animator :: '{}' has no layer {} to play '{}' on", Name(), layer, state);
        return;
    }
    int index = controller_->Layers()[layer].FindState(state);
    if (index < 0) {
        Log::Warning("Animator :: '{}' has no state '{}' on layer {}", Name(), state, layer);
        return;
    }
    Enter(layer, index, normalizedTime);
    ShowFrame();
}

// Without a current state the defaults come back: no name, time 0, speed 1. A state without a clip
// reports length 0.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* state = StateOf(layer);
    if (!state) return info;
    info.name = state->name;
    info.normalizedTime = layers_[layer].time;
    info.speed = StateSpeed(*state);
    if (state->clip >= 0) {
        const AnimationClip& clip = controller_->Clips()[state->clip];
        info.length = clip.Length();
        info.loop = clip.loop;
    }
    return info;
}

void Animator::Enter(int layer, int state, double normalizedTime) {
    layers_[layer] = {state, normalizedTime, true};
}

// --- the frame ----------------------------------------------------------------------------------

void Animator::Start() {
    ShowFrame();
}

void Animator::LateUpdate() {
    if (!controller_) return;
    double seconds = GetWorld().GetTime().deltaTime;
    Ref<Component> self(this);
    unsigned serial = serial_;
    // Layers share the parameter values, so a trigger consumed by layer 0 is already clear when
    // layer 1 tests its transitions in the same frame.
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
        Advance(layer, seconds);
        if (!self || serial != serial_) return;  // an event destroyed us or swapped the controller
    }
    ShowFrame();
}

void Animator::Advance(int layer, double seconds) {
    const AnimatorState* state = StateOf(layer);
    if (!state) return;
    LayerRun& run = layers_[layer];
    const AnimationClip* clip = state->clip >= 0 ? &controller_->Clips()[state->clip] : nullptr;
    double from = run.time;
    double rate = static_cast<double>(speed) * StateSpeed(*state);
    // Seconds become passes of the clip: 12 frames at 12 per second last 1 second, so a step of
    // 0.1 seconds at rate 2 adds 0.2. Without a clip, or at rate 0, the time stands still, yet
    // transitions are still tested below.
    if (clip && clip->Length() > 0 && rate != 0) run.time += seconds * rate / clip->Length();
    double to = run.time;
    // Events fire on forward playback only; a negative rate moves the time back silently and
    // leaves `fresh` set.
    if (clip && to > from) {
        bool inclusive = run.fresh;
        // Cleared before the events fire, because a handler may call Play, which sets it again for
        // the state it enters; clearing it afterwards would undo that.
        run.fresh = false;
        Ref<Component> self(this);
        unsigned serial = serial_;
        int entered = run.state;
        FireEvents(layer, *clip, from, to, inclusive);
        // `self` is tested first, as the other two tests read members. If a handler changed the
        // state, from and to describe the old one and must not be used to judge the new state's
        // transitions.
        if (!self || serial != serial_ || layers_[layer].state != entered) return;
    }
    TryTransitions(layer, from, to);
}

void Animator::FireEvents(int layer, const AnimationClip& clip, double from, double to,
                          bool inclusive) {
    if (clip.events.empty() || clip.FrameCount() == 0) return;
    Ref<Component> self(this);
    unsigned serial = serial_;
    int entered = layers_[layer].state;
    // A looping clip is searched in every loop the step touches: 1.9 to 2.1 covers loops 1 and 2,
    // so an event on frame 0 fires at 2.0. A clip that plays once has only loop 0, and its events
    // cannot fire again however far the time runs past 1.
    std::int64_t first = clip.loop ? static_cast<std::int64_t>(std::floor(from)) : 0;
    std::int64_t last = clip.loop ? static_cast<std::int64_t>(std::floor(to)) : 0;
    // Keeps the latest loops when a step is too long: from 0 to 100.5 the search starts at loop
    // 36.
    first = std::max(first, last - kMaxLoopsPerStep);
    for (std::int64_t loop = first; loop <= last; ++loop)
        for (const AnimationEvent& e : clip.events) {
            double at =
                static_cast<double>(loop) + static_cast<double>(e.frame) / clip.FrameCount();
            // The start is normally excluded because the step before ended there and has fired it:
            // an event at 0.25 fires in the step ending at 0.25, not in the one starting there.
            // The first step after entering a state has no such predecessor, so it includes its
            // start.
            bool reached = inclusive ? at >= from : at > from;
            if (!reached || at > to) continue;
            if (!Owner().SendMessage(e.function, e.argument))
                Log::Warning("Animator :: no handler '{}' on '{}' for an event of clip '{}'",
                             e.function, Name(), clip.name);
            if (!self || serial != serial_ || layers_[layer].state != entered) return;
        }
}

// All conditions must hold, and then the exit time if there is one. `from` and `to` are the
// normalised times of the source state before and after this step.
bool Animator::Holds(const AnimatorTransition& t, const AnimatorState& source, double from,
                     double to) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[c.parameter];
        AnimatorParameterType type = controller_->Parameters()[c.parameter].type;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v.b;
                break;
            case ConditionMode::IfNot:
                ok = !v.b;
                break;
            case ConditionMode::Greater:
                // An int is compared with the threshold unrounded, so 3 is greater than 2.5; the
                // equality modes below cut the threshold to a whole number first, so 2.9 matches
                // 2.
                ok = type == AnimatorParameterType::Int ? v.i > c.threshold : v.f > c.threshold;
                break;
            case ConditionMode::Less:
                ok = type == AnimatorParameterType::Int ? v.i < c.threshold : v.f < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = v.i == static_cast<int>(c.threshold);
                break;
            case ConditionMode::NotEqual:
                ok = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    if (!t.hasExitTime) return true;
    const AnimationClip* clip = source.clip >= 0 ? &controller_->Clips()[source.clip] : nullptr;
    // Here the time counts from entry, whole loops included: an exit time of 2 on a looping clip
    // waits for two passes. A state without a clip never advances, so its entry time alone
    // decides.
    if (!clip || !clip->loop || t.exitTime >= 1) return to >= t.exitTime;
    // A looping state leaves at the exit point of whichever loop it is in: the step must cross it.
    double e = t.exitTime;
    // Shifting by the exit point turns crossing it into crossing a whole number. With exit time
    // 0.75, a step from 1.7 to 1.8 goes from 0.95 to 1.05 and leaves; from 1.8 to 1.9 both floors
    // are 1 and it stays.
    return to > from && std::floor(to - e) > std::floor(from - e);
}

// Takes the first transition that holds, in list order, so order is priority. Advance calls it
// only for a layer whose state index StateOf has found valid.
bool Animator::TryTransitions(int layer, double from, double to) {
    const AnimatorLayer& def = controller_->Layers()[layer];
    LayerRun& run = layers_[layer];
    const AnimatorState& current = def.states[run.state];
    // Triggers are cleared only when a transition is really taken; one that fails on another
    // condition leaves them set for a later frame. The new state starts at 0, with no time carried
    // over from the step.
    auto take = [&](const AnimatorTransition& t) {
        for (const AnimatorCondition& c : t.conditions)
            if (controller_->Parameters()[c.parameter].type == AnimatorParameterType::Trigger)
                values_[c.parameter].b = false;
        Enter(layer, t.destination, 0);
    };
    for (const AnimatorTransition& t : def.anyStateTransitions) {
        if (!t.canTransitionToSelf && t.destination == run.state) continue;
        // An exit time on an any-state transition is measured on whatever state is playing now.
        if (Holds(t, current, from, to)) {
            take(t);
            return true;
        }
    }
    for (const AnimatorTransition& t : current.transitions)
        if (Holds(t, current, from, to)) {
            take(t);
            return true;
        }
    return false;
}

void Animator::ShowFrame() {
    if (!controller_) return;
    std::shared_ptr<Sprite> sprite;
    // Searches from the last layer down and stops at the first sprite found, so a layer without a
    // clip, or whose frame has no sprite, lets the layer below show.
    for (int layer = static_cast<int>(layers_.size()) - 1; layer >= 0 && !sprite; --layer) {
        const AnimatorState* state = StateOf(layer);
        if (!state || state->clip < 0) continue;
        const AnimationClip& clip = controller_->Clips()[state->clip];
        int frame = clip.FrameAt(layers_[layer].time);
        if (frame >= 0) sprite = clip.frames[frame];
    }
    // With no sprite at all the target keeps its last picture. `shown_` is stored only once a
    // target has taken the sprite, so a target added later still receives it.
    if (!sprite || sprite == shown_) return;
    if (auto* target = Owner().GetComponent<SpriteTarget>()) {
        target->SetSprite(sprite);
        shown_ = sprite;
    }
}

}  // namespace eng
