/*
 * Builds an AnimatorController from JSON text and provides its lookups by name. Reading follows
 * the dependencies: parameters and clips, then the states of all layers, then the transitions,
 * because each stage turns names into indices of lists already filled. The Animator uses the
 * parameter and clip indices without range checks of its own, so the checks made here are what
 * keep it inside its vectors. A fault in the text gives up the whole controller, while a sprite
 * that cannot be found only leaves a null frame. LoadFile passes a file's contents through Parse
 * and is the loader registered for .controller.json resources.
 */
#include "engine/anim/animator_controller.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/anim/sprite_frame_provider.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace eng {

using nlohmann::json;

// Reads the JSON form into a controller; every fault throws a ParseError with a readable reason,
// caught in AnimatorController::Parse.
class ControllerParser {
public:
    // Derives from std::runtime_error so that the one catch in Parse handles it together with the
    // errors the JSON library throws.
    struct ParseError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit ControllerParser(AnimatorController& c) : c_(c) {}

    // Fills the controller as it goes, so after a throw it is half built and must be dropped, as
    // Parse does.
    void Read(const json& root) {
        Expect(root.is_object(), "the controller is not a JSON object");
        for (const json& p : Array(root, "parameters"))
            ReadParameter(p);
        for (const json& clip : Array(root, "clips"))
            ReadClip(clip);
        const json& layers = Array(root, "layers");
        Expect(!layers.empty(), "a controller needs at least one layer");
        // States are named before transitions are read, so a transition may point forward.
        for (const json& l : layers) {
            AnimatorLayer layer;
            layer.name = Text(l, "name", "Base");
            for (const json& s : Array(l, "states"))
                layer.states.push_back(ReadState(s));
            Expect(!layer.states.empty(), "layer '" + layer.name + "' has no states");
            // Without a "defaultState" the layer starts in the first state listed. The name goes
            // through StateIndex either way, so a misspelt one is an error and not a silent
            // fallback.
            std::string first = Text(l, "defaultState", layer.states.front().name);
            layer.defaultState = StateIndex(layer, first);
            c_.layers_.push_back(std::move(layer));
        }
        for (std::size_t i = 0; i < layers.size(); ++i) {
            // Layers and states were appended in file order, so the same index finds the JSON
            // entry and the object built from it.
            AnimatorLayer& layer = c_.layers_[i];
            const json& states = Array(layers[i], "states");
            for (std::size_t s = 0; s < states.size(); ++s)
                for (const json& t : Array(states[s], "transitions"))
                    layer.states[s].transitions.push_back(ReadTransition(layer, t));
            for (const json& t : Array(layers[i], "anyStateTransitions"))
                layer.anyStateTransitions.push_back(ReadTransition(layer, t));
        }
    }

    // Must follow Read, which supplies the frame names. Missing sprites do not fail the load: the
    // first is logged by name and, if there are more, a total follows, which keeps a wrong atlas
    // from flooding the log.
    void ResolveFrames(SpriteFrameProvider* provider, std::string_view source) {
        int missing = 0;
        for (AnimationClip& clip : c_.clips_) {
            // Sized even without a provider, so every frame number valid for frameNames can also
            // index frames; the Animator relies on this and treats a null entry as nothing to
            // show.
            clip.frames.assign(clip.frameNames.size(), nullptr);
            if (!provider) continue;
            for (std::size_t i = 0; i < clip.frameNames.size(); ++i) {
                clip.frames[i] = provider->FindSprite(clip.atlas, clip.frameNames[i]);
                if (!clip.frames[i]) {
                    if (missing++ == 0)
                        Log::Error("Animator :: '{}': no sprite '{}' in atlas '{}'", source,
                                   clip.frameNames[i], clip.atlas);
                }
            }
        }
        if (!provider && !c_.clips_.empty())
            Log::Warning("Animator :: '{}': no sprite frame provider; clips have no frames",
                         source);
        if (missing > 1)
            Log::Error("Animator :: '{}': {} frames in all are missing", source, missing);
    }

private:
    static void Expect(bool ok, const std::string& why) {
        if (!ok) throw ParseError(why);
    }
    static const json& Array(const json& o, const char* key) {
        // Static because the function returns a reference: an absent key needs an empty array that
        // outlives the call.
        static const json empty = json::array();
        if (!o.contains(key)) return empty;
        const json& a = o.at(key);
        Expect(a.is_array(), std::string("'") + key + "' must be an array");
        return a;
    }
    // An absent key gives the fallback, but a key of the wrong type is an error; Number and Flag
    // follow the same rule.
    static std::string Text(const json& o, const char* key, std::string fallback = {}) {
        if (!o.contains(key)) return fallback;
        Expect(o.at(key).is_string(), std::string("'") + key + "' must be a text");
        return o.at(key).get<std::string>();
    }
    static std::string Required(const json& o, const char* key, const char* what) {
        // Tested before the key is looked up, so an entry that is not an object gets this message
        // and not one about a missing key.
        Expect(o.is_object(), std::string("every ") + what + " must be a JSON object");
        std::string value = Text(o, key);
        Expect(!value.empty(), std::string("a ") + what + " needs a '" + key + "'");
        return value;
    }
    static double Number(const json& o, const char* key, double fallback) {
        if (!o.contains(key)) return fallback;
        Expect(o.at(key).is_number(), std::string("'") + key + "' must be a number");
        return o.at(key).get<double>();
    }
    static bool Flag(const json& o, const char* key, bool fallback) {
        if (!o.contains(key)) return fallback;
        Expect(o.at(key).is_boolean(), std::string("'") + key + "' must be true or false");
        return o.at(key).get<bool>();
    }

    // The first match wins in FindParameter, so a second parameter of the same name could never be
    // reached; it is refused instead. A trigger takes no default and starts unset.
    void ReadParameter(const json& p) {
        AnimatorParameter param;
        param.name = Required(p, "name", "parameter");
        Expect(c_.FindParameter(param.name) < 0, "parameter '" + param.name + "' appears twice");
        std::string type = Text(p, "type");
        if (type == "trigger") {
            param.type = AnimatorParameterType::Trigger;
        } else if (type == "float") {
            param.type = AnimatorParameterType::Float;
            param.defaultFloat = static_cast<float>(Number(p, "default", 0));
        } else if (type == "int") {
            param.type = AnimatorParameterType::Int;
            // The cast drops any fraction, so a default of 2.7 becomes 2.
            param.defaultInt = static_cast<int>(Number(p, "default", 0));
        } else if (type == "bool") {
            param.type = AnimatorParameterType::Bool;
            param.defaultBool = Flag(p, "default", false);
        } else {
            Expect(false, "parameter '" + param.name + "' has an unknown type '" + type + "'");
        }
        c_.parameters_.push_back(std::move(param));
    }

    void ReadClip(const json& j) {
        AnimationClip clip;
        clip.name = Required(j, "name", "clip");
        Expect(!c_.FindClip(clip.name), "clip '" + clip.name + "' appears twice");
        clip.atlas = Text(j, "atlas");
        clip.frameRate = static_cast<float>(Number(j, "frameRate", 12));
        // Length divides by the rate, so zero must not get through.
        Expect(clip.frameRate > 0, "clip '" + clip.name + "' needs a frame rate above 0");
        clip.loop = Flag(j, "loop", false);
        for (const json& f : Array(j, "frames")) {
            Expect(f.is_string(), "the frames of clip '" + clip.name + "' must be sprite names");
            clip.frameNames.push_back(f.get<std::string>());
        }
        for (const json& e : Array(j, "events")) {
            AnimationEvent event;
            event.function = Required(e, "function", "event");
            event.frame = static_cast<int>(Number(e, "frame", 0));
            // Frames are read first so that this range is known: 12 frames allow 0 to 11. A clip
            // without frames still accepts an event on frame 0, which never fires because
            // FireEvents skips such clips.
            Expect(event.frame >= 0 && event.frame < std::max(clip.FrameCount(), 1),
                   "an event of clip '" + clip.name + "' is on a frame the clip does not have");
            event.argument = Text(e, "argument");
            clip.events.push_back(std::move(event));
        }
        // FireEvents walks the list as it stands, so the sort makes events fire in playback order
        // within a loop. Being stable, it keeps events on the same frame in file order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const auto& a, const auto& b) { return a.frame < b.frame; });
        c_.clips_.push_back(std::move(clip));
    }

    AnimatorState ReadState(const json& j) {
        AnimatorState state;
        state.name = Required(j, "name", "state");
        if (std::string clip = Text(j, "clip"); !clip.empty()) {
            const AnimationClip* found = c_.FindClip(clip);
            Expect(found != nullptr,
                   "state '" + state.name + "' plays a missing clip '" + clip + "'");
            // FindClip returns a pointer into the clips vector, so the distance from its start is
            // the index: the third clip gives 2. States without a "clip" keep an index that
            // playback treats as no clip.
            state.clip = static_cast<int>(found - c_.clips_.data());
        }
        state.speed = static_cast<float>(Number(j, "speed", 1));
        if (std::string p = Text(j, "speedParameter"); !p.empty()) {
            state.speedParameter = ParameterIndex(p);
            // StateSpeed reads only the float field of the value, which a parameter of another
            // kind never sets.
            Expect(c_.parameters_[state.speedParameter].type == AnimatorParameterType::Float,
                   "the speed parameter '" + p + "' must be a float");
        }
        return state;
    }

    // The destination is looked up in the transition's own layer, so a transition cannot lead to
    // another layer.
    AnimatorTransition ReadTransition(const AnimatorLayer& layer, const json& j) {
        AnimatorTransition t;
        t.destination = StateIndex(layer, Required(j, "to", "transition"));
        t.hasExitTime = Flag(j, "hasExitTime", false);
        // The default of 1 means the end of the first pass, and counts only when hasExitTime is
        // set.
        t.exitTime = static_cast<float>(Number(j, "exitTime", 1));
        // Consulted only for any-state transitions; one listed under a state may lead back to that
        // state whatever this says.
        t.canTransitionToSelf = Flag(j, "canTransitionToSelf", true);
        for (const json& c : Array(j, "conditions"))
            t.conditions.push_back(ReadCondition(c));
        // With neither, Holds would be true on every step and the source state would be left as
        // soon as it was tested.
        Expect(t.hasExitTime || !t.conditions.empty(), "a transition to '" +
                                                           layer.states[t.destination].name +
                                                           "' needs conditions or an exit time");
        return t;
    }

    // Matches the mode to the parameter's kind at load time, because Holds picks the value field
    // by mode and does not check again.
    AnimatorCondition ReadCondition(const json& j) {
        AnimatorCondition c;
        c.parameter = ParameterIndex(Required(j, "parameter", "condition"));
        std::string mode = Text(j, "mode", "if");
        static const std::pair<const char*, ConditionMode> kModes[] = {
            {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
            {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
            {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual}};
        auto it = std::find_if(std::begin(kModes), std::end(kModes),
                               [&](const auto& m) { return mode == m.first; });
        Expect(it != std::end(kModes), "unknown condition mode '" + mode + "'");
        c.mode = it->second;
        c.threshold = static_cast<float>(Number(j, "threshold", 0));
        const AnimatorParameter& p = c_.parameters_[c.parameter];
        bool flag =
            p.type == AnimatorParameterType::Trigger || p.type == AnimatorParameterType::Bool;
        bool flagMode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
        bool exact = c.mode == ConditionMode::Equals || c.mode == ConditionMode::NotEqual;
        // Flags take only if and ifNot, numbers only the other four, and a float is further
        // limited to greater and less. So "equals" on an int passes, while "equals" on a float or
        // "greater" on a trigger is refused. Holds compares the int field for equality, which a
        // float parameter does not fill.
        Expect(flag == flagMode && !(exact && p.type == AnimatorParameterType::Float),
               "condition mode '" + mode + "' does not suit parameter '" + p.name + "'");
        return c;
    }

    // Turns the -1 of a failed lookup into a parse error, so no negative index is stored in a
    // condition or a state's speed parameter.
    int ParameterIndex(const std::string& name) const {
        int index = c_.FindParameter(name);
        Expect(index >= 0, "unknown parameter '" + name + "'");
        return index;
    }
    static int StateIndex(const AnimatorLayer& layer, const std::string& name) {
        int index = layer.FindState(name);
        Expect(index >= 0, "layer '" + layer.name + "' has no state '" + name + "'");
        return index;
    }

    AnimatorController& c_;
};

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The position returned also indexes the Animator's values, which are filled in this same order.
// Names must match exactly, including case.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the clips vector and holds only until that vector grows; ReadState uses
// it after the last clip has been added.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips_)
        if (clip.name == name) return &clip;
    return nullptr;
}

// Returns null, with the reason logged, when the text is not JSON or breaks a rule of the format.
// `source` serves as the controller's name and identifies it in the log.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text,
                                                              std::string_view source,
                                                              SpriteFrameProvider* frames) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = std::string(source);
    try {
        ControllerParser parser(*controller);
        parser.Read(json::parse(text));
        parser.ResolveFrames(frames, source);
    } catch (const std::exception& e) {
        Log::Error("Animator :: '{}' is not a valid controller: {}", source, e.what());
        return nullptr;
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(
    const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser without line-ending translation.
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives null without a log entry here, unlike one whose contents
    // are faulty.
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    // The provider is fetched anew for each load. If it is null the controller still loads, with a
    // warning and null frames throughout, and nothing here resolves them later.
    return Parse(text.str(), file.string(), CurrentSpriteFrameProvider());
}

void RegisterAnimatorControllerLoader() {
    Resources::RegisterLoader<AnimatorController>({".controller.json"},
                                                  &AnimatorController::LoadFile);
}

}  // namespace eng
