/*
 * Turns script text into a list of timed events and feeds them to the touch writer as they fall
 * due. ParseInputScript checks and orders the whole text up front, so playback never meets a bad
 * line. Update then walks the list once with next_, comparing each event with the song clock or
 * with the real time since the last applied event, and Apply sends it on. An event that is not yet
 * due holds back those behind it.
 */
#include "battle/input_script.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "battle/game_controller.hpp"
#include "battle/music_controller.hpp"
#include "battle/touch_input.hpp"
#include "engine/core/world.hpp"
#include "engine/render/screen.hpp"

namespace br {

std::optional<std::vector<InputEvent>> ParseInputScript(std::string_view text, std::string& error) {
    std::vector<InputEvent> events;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream in(line);
        std::string first;
        if (!(in >> first) || first.front() == '#') continue;
        InputEvent e;
        std::string verb;
        auto fail = [&](std::string_view why) {
            error = "line " + std::to_string(number) + ": " + std::string(why);
            return std::nullopt;
        };
        // std::stod throws on text that is no number or is out of range; both end as the same
        // message.
        try {
            e.relative = first.front() == '+';
            const std::string digits = e.relative ? first.substr(1) : first;
            std::size_t used = 0;
            // A bare number: no second sign.
            const bool plain = !digits.empty() && digits.front() != '+' && digits.front() != '-';
            e.time = plain ? std::stod(digits, &used) : -1.0;
            // `used` catches trailing characters, as in "1.5x". The negated comparison also
            // refuses NaN and the -1 given to a time that is not plain, such as "++1" or a lone
            // "+".
            if (used != digits.size() || !(e.time >= 0) || !std::isfinite(e.time))
                return fail("bad time '" + first + "'");
        } catch (const std::exception&) {
            return fail("bad time '" + first + "'");
        }
        if (!(in >> verb)) return fail("missing event");
        if (verb == "down" || verb == "up" || verb == "tap") {
            if (!(in >> e.id) || e.id < 0 || e.id > 3) return fail("needs a lane 0 to 3");
            e.kind = verb == "down" ? InputEvent::Kind::LaneDown
                     : verb == "up" ? InputEvent::Kind::LaneUp
                                    : InputEvent::Kind::LaneTap;
        } else if (verb == "touch") {
            std::string phase;
            if (!(in >> e.id >> phase)) return fail("touch needs an id and down, move or up");
            if (phase == "down" || phase == "move") {
                if (!(in >> e.position.x >> e.position.y)) return fail("touch needs X and Y");
                e.kind =
                    phase == "down" ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchMove;
            } else if (phase == "up") {
                e.kind = InputEvent::Kind::TouchUp;
            } else {
                return fail("unknown touch phase '" + phase + "'");
            }
        } else {
            return fail("unknown event '" + verb + "'");
        }
        std::string extra;
        // A word left over fails the line, so "up" for a touch takes no coordinates.
        if (in >> extra) return fail("unexpected '" + extra + "'");
        events.push_back(e);
    }
    // Song-clock events between two relative ones play in time order.
    for (auto run = events.begin(); run != events.end();) {
        const auto end =
            std::find_if(run, events.end(), [](const InputEvent& e) { return e.relative; });
        // Relative events split the list into runs and are never moved: times 3, 1, +0.5, 2 play
        // as 1, 3, +0.5, 2. The stable sort keeps the file's order for equal times.
        std::stable_sort(run, end,
                         [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
        run = end == events.end() ? end : end + 1;
    }
    return events;
}

eng::Vec2 ScriptPointToScreen(eng::Vec2 canvasPoint, eng::Vec2 screenSize) {
    // The canvas point (320, 568.8889) lands at (270, 480) on a 540 x 960 screen.
    return {canvasPoint.x * screenSize.x / kScriptCanvas.x,
            canvasPoint.y * screenSize.y / kScriptCanvas.y};
}

void InputScript::Update() {
    // Taps pressed in the previous Update are let go first, so a tapped lane stays down from one
    // Update to the next and can be pressed again in this one.
    for (int lane : tappedLanes_)
        touches_.ReleaseLane(lane);
    tappedLanes_.clear();
    sinceLast_ += GetWorld().GetTime().unscaledDeltaTime;
    const GameController* controller = GameController::THIS.Get();
    const MusicController* music = controller ? controller->musicController.Get() : nullptr;
    // Without a controller or music the song clock reads 0, so song-clock events later than 0
    // wait.
    const double now = music ? music->GetCurrentTimePlay() : 0.0;
    while (next_ < events_.size()) {
        const InputEvent& e = events_[next_];
        if (e.relative ? sinceLast_ < e.time : now < e.time) break;
        ++next_;
        // A relative delay runs from the frame that applied the event before it. As this is 0
        // again, a following relative event with a delay above 0 cannot play in the same pass.
        sinceLast_ = 0;
        Apply(e);
    }
}

void InputScript::Apply(const InputEvent& e) {
    const eng::Vec2 at = ScriptPointToScreen(e.position, eng::Screen::Size());
    switch (e.kind) {
        case InputEvent::Kind::LaneDown:
            touches_.PressLane(e.id);
            break;
        case InputEvent::Kind::LaneUp:
            touches_.ReleaseLane(e.id);
            break;
        case InputEvent::Kind::LaneTap:
            touches_.PressLane(e.id);
            tappedLanes_.push_back(e.id);
            break;
        case InputEvent::Kind::TouchDown:
            touches_.TouchDown(e.id, at);
            break;
        case InputEvent::Kind::TouchMove:
            touches_.TouchMove(e.id, at);
            break;
        case InputEvent::Kind::TouchUp:
            touches_.TouchUp(e.id);
            break;
    }
}

}  // namespace br
