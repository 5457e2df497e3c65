#include "battle/input_script.hpp"

#include <algorithm>
#include <sstream>

#include "battle/game_controller.hpp"
#include "battle/music_controller.hpp"
#include "battle/touch_input.hpp"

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
        try {
            std::size_t used = 0;
            e.time = std::stod(first, &used);
            if (used != first.size() || !(e.time >= 0)) return fail("bad time '" + first + "'");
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
        if (in >> extra) return fail("unexpected '" + extra + "'");
        events.push_back(e);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
    return events;
}

void InputScript::Update() {
    for (int lane : tappedLanes_)
        touches_.ReleaseLane(lane);
    tappedLanes_.clear();
    const GameController* controller = GameController::THIS.Get();
    const MusicController* music = controller ? controller->musicController.Get() : nullptr;
    const double now = music ? music->GetCurrentTimePlay() : 0.0;
    while (next_ < events_.size() && events_[next_].time <= now) {
        const InputEvent& e = events_[next_++];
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
                touches_.TouchDown(e.id, e.position);
                break;
            case InputEvent::Kind::TouchMove:
                touches_.TouchMove(e.id, e.position);
                break;
            case InputEvent::Kind::TouchUp:
                touches_.TouchUp(e.id);
                break;
        }
    }
}

}  // namespace br
