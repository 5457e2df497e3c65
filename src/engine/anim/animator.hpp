#pragma once
// The Animator component: runs an animator controller on its object. Every LateUpdate (after all
// Update calls, so triggers set this frame act this frame) each layer advances its current state
// by the scaled frame time times `speed` and the state's speed, fires the events its clip passed,
// then takes at most one transition whose conditions hold (any-state transitions first), consuming
// the triggers it used. The frame of the last layer that shows a clip is written to the object's
// SpriteTarget. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/component.hpp"

namespace eng {

struct AnimatorStateInfo {
    std::string name;
    double normalizedTime = 0;  // whole loops in the integer part
    float length = 0;           // seconds of the state's clip at speed 1
    float speed = 1;            // the state's speed times its speed parameter
    bool loop = false;
};

class Animator : public Cloneable<Animator> {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Replaces the controller: parameters go back to their defaults, every layer to its default
    // state. Null leaves the animator idle.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    // Parameters. Setting one the controller lacks (or of another kind) logs a warning.
    bool HasParameter(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // also whether a trigger is set
    int GetInteger(std::string_view name) const;

    // Enters a state at once at a normalised time and shows its frame (no events fire for the
    // point it lands on). With `speed` 0 the state holds there.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;

    // Multiplies every state's speed; 0 holds the animator still.
    float speed = 1;

    void Start() override;
    void LateUpdate() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;
        double time = 0;    // normalised
        bool fresh = true;  // just entered: events on the entry point fire once playback moves
    };

    int Parameter(std::string_view name, AnimatorParameterType type, const char* action) const;
    const AnimatorState* StateOf(int layer) const;
    float StateSpeed(const AnimatorState& state) const;
    void Advance(int layer, double seconds);
    void FireEvents(int layer, const AnimationClip& clip, double from, double to, bool inclusive);
    bool TryTransitions(int layer, double from, double to);
    bool Holds(const AnimatorTransition& t, const AnimatorState& source, double from,
               double to) const;
    void Enter(int layer, int state, double normalizedTime);
    void ShowFrame();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    std::shared_ptr<Sprite> shown_;
    unsigned serial_ = 0;  // changes with the controller, so events can tell it was swapped
};

}  // namespace eng
