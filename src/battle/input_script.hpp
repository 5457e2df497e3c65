#pragma once
// Timed input events replayed into the battle's touch input (docs/command-line.md, "--script"):
// one event a line, "TIME down|up|tap LANE" for lane keys or "TIME touch ID down|move|up X Y" for
// a finger at screen pixels, TIME in seconds of the song clock. Blank lines and lines starting
// with "#" are skipped. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace br {

class ScriptedTouches;

struct InputEvent {
    enum class Kind { LaneDown, LaneUp, LaneTap, TouchDown, TouchMove, TouchUp };
    double time = 0;
    Kind kind = Kind::LaneDown;
    int id = 0;  // lane, or finger id
    eng::Vec2 position;
};

// The events in time order, or none with the reason (and its line number) in `error`.
std::optional<std::vector<InputEvent>> ParseInputScript(std::string_view text, std::string& error);

class InputScript : public eng::Component {
public:
    InputScript(ScriptedTouches& touches, std::vector<InputEvent> events)
        : touches_(touches), events_(std::move(events)) {}

    void Update() override;

private:
    ScriptedTouches& touches_;
    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
    std::vector<int> tappedLanes_;
};

}  // namespace br
