#pragma once
// Small value types of the tween module: loop kinds, clocks, completion on kill, shake styles and
// the key that names tweens for Kill, Complete, Pause and Play (a target object, a number or a
// text). Plain data; main thread.
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"

namespace eng {

enum class LoopType {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // odd loops run back from the end value to the start value
    Incremental,  // every loop starts where the previous one ended
};
enum class TimeMode { Scaled, Unscaled };
enum class Completion { None, Complete };  // whether a kill first jumps to the end
enum class AutoKill { Yes, No };           // whether a finished tween goes away by itself
enum class Space { World, Local };
enum class Axis { X, Y, Z };
enum class ShakeFade { Out, None };
enum class TextMarkup { Plain, RichText };  // rich text: "<...>" tags are shown whole, uncounted

// How a shake moves: vibrato is the number of moves per second, randomness (0 to 180 degrees)
// how far each move may turn away from the opposite of the previous one.
struct ShakeStyle {
    int vibrato = 10;
    float randomness = 90;
    ShakeFade fade = ShakeFade::Out;
};

// What Kill, Complete, Pause and Play look for. An object key matches tweens on that object
// (their target) and tweens whose id is that object; a number or a text matches ids.
class TweenKey {
public:
    TweenKey() = default;
    TweenKey(const Object* object)
        : kind_(object ? Kind::Object : Kind::None),
          object_(object ? object->Handle() : HandleId{}) {}
    TweenKey(int number) : kind_(Kind::Number), number_(number) {}
    TweenKey(const char* text) : TweenKey(std::string_view(text ? text : "")) {}
    TweenKey(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TweenKey(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}

    bool Empty() const { return kind_ == Kind::None; }
    bool IsObject(HandleId object) const { return kind_ == Kind::Object && object_ == object; }
    bool operator==(const TweenKey&) const = default;

private:
    enum class Kind { None, Object, Number, Text };
    Kind kind_ = Kind::None;
    HandleId object_;
    int number_ = 0;
    std::string text_;
};

}  // namespace eng
