#pragma once
// A sprite-frame clip of an animator controller: frames shown at a fixed rate, once or looping,
// and events that call a named handler with one text argument on the animated object when
// playback reaches their frame. Plain data shared by every animator of the controller; main
// thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"

namespace eng {

struct AnimationEvent {
    int frame = 0;         // fires when this frame comes up
    std::string function;  // the handler's name (SceneObject::SendMessage)
    std::string argument;
};

struct AnimationClip {
    std::string name;
    std::string atlas;                            // resource path of the frames' atlas
    std::vector<std::string> frameNames;          // sprite names in the atlas, in order
    std::vector<std::shared_ptr<Sprite>> frames;  // resolved; null where a sprite is missing
    float frameRate = 12;                         // frames per second, above 0
    bool loop = false;
    std::vector<AnimationEvent> events;  // in frame order

    int FrameCount() const { return static_cast<int>(frameNames.size()); }
    // Seconds of one pass at speed 1.
    float Length() const { return FrameCount() / frameRate; }
    // The frame shown at a normalised time (whole loops counted in its integer part).
    int FrameAt(double normalizedTime) const;
};

}  // namespace eng
