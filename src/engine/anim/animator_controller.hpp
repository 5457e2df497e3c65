#pragma once
// Animator controllers: the state machines that Animator components run, loaded from JSON assets
// ("*.controller.json", format in docs/formats.md). A controller holds parameters (trigger,
// float, bool, int), sprite-frame clips and one or more layers of states joined by transitions
// with conditions and exit times. It is shared, read-only data; each Animator keeps its own
// parameter values and current states. Load on the main thread (frames are resolved through the
// sprite frame provider).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace eng {

class SpriteFrameProvider;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = -1;  // state index in the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;               // normalised time of the source state
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into the controller's clips; -1 for a state without frames
    float speed = 1;
    int speedParameter = -1;  // a float parameter that multiplies the speed, or -1
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // tried before the state's own

    int FindState(std::string_view stateName) const;
};

class AnimatorController {
public:
    // Parses a controller; null, with an error line naming `source`, when the text is not a
    // valid controller. Frames are looked up through `frames` (missing ones are logged).
    static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string_view source,
                                                     SpriteFrameProvider* frames);
    static std::shared_ptr<AnimatorController> LoadFile(const std::filesystem::path& file);

    const std::string& Name() const { return name_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    int FindParameter(std::string_view name) const;
    const AnimationClip* FindClip(std::string_view name) const;

private:
    friend class ControllerParser;
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorLayer> layers_;
};

// Lets Resources::Load<AnimatorController>("path") read "path.controller.json".
void RegisterAnimatorControllerLoader();

}  // namespace eng
