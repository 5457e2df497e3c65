#pragma once
// Timed input events replayed through a touch writer (docs/formats.md, "Input scripts"): one event
// a line, "TIME down|up|tap LANE" for lane keys or "TIME touch ID down|move|up X Y" for a finger
// at a point of the 640 x 1137.7778 reference canvas. TIME is seconds of the song clock, or
// "+SECONDS" of real time after the event before it (for the screens where the song clock stands
// still: the result panel, the revive offer). Blank lines and lines starting with "#" are
// skipped. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace br {

class TouchWriter;

struct InputEvent {
    enum class Kind { LaneDown, LaneUp, LaneTap, TouchDown, TouchMove, TouchUp };
    double time = 0;
    bool relative = false;  // `time` is real seconds after the event before
    Kind kind = Kind::LaneDown;
    int id = 0;          // lane, or finger id
    eng::Vec2 position;  // reference-canvas units, y down
};

// The size of the reference canvas the positions are given on.
inline constexpr eng::Vec2 kScriptCanvas{640.0f, 1137.7778f};

// The events in the order they play: runs of song-clock events sorted by time, each relative
// event where the file puts it. None, with the reason and its line number in `error`, for a
// bad line.
std::optional<std::vector<InputEvent>> ParseInputScript(std::string_view text, std::string& error);

// Screen pixels of a reference-canvas point: each axis scaled to the screen, so that on a 9:16
// screen (the default 540 x 960 window) it is the canvas point exactly.
eng::Vec2 ScriptPointToScreen(eng::Vec2 canvasPoint, eng::Vec2 screenSize);

class InputScript : public eng::Component {
public:
    InputScript(TouchWriter& touches, std::vector<InputEvent> events)
        : touches_(touches), events_(std::move(events)) {}

    void Update() override;

private:
    void Apply(const InputEvent& e);

    TouchWriter& touches_;
    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
    double sinceLast_ = 0;  // real seconds since the last event was applied
    std::vector<int> tappedLanes_;
};

}  // namespace br
