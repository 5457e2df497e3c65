#pragma once
// The typewriter tween: hands its setter a growing prefix of a UTF-8 text, counted in code points
// (not bytes), from nothing to the whole text. With rich text, "<...>" tags are not counted and
// go out whole with the text around them. The setter is called only when the prefix changes.
// Main thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.hpp"

namespace eng {

class TextTween final : public Tweener {
public:
    using Setter = std::function<void(std::string_view)>;

    TextTween(Setter set, std::string text, double duration, TextMarkup markup);

    // The byte length of the prefix that shows `count` visible code points, for each count from
    // 0 to the number of visible code points.
    static std::vector<std::size_t> PrefixLengths(std::string_view text, TextMarkup markup);

private:
    void ApplyFraction(float eased, std::int64_t increments) override;

    Setter set_;
    std::string text_;
    std::vector<std::size_t> prefixes_;
    std::size_t shown_ = SIZE_MAX;
};

}  // namespace eng
