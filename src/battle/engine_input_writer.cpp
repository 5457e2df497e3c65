/*
 * Turns lane and finger calls into key and touch events on the current input. Lanes remember their
 * state in laneDown_, so that a key goes down once and up once per press; fingers keep no state
 * and are passed straight on.
 */
#include "battle/engine_input_writer.hpp"

#include "engine/input/input.hpp"

namespace br {
namespace {

// Indexed by lane: lane 2 is J.
constexpr std::array<eng::Key, 4> kLaneKeys{eng::Key::D, eng::Key::F, eng::Key::J, eng::Key::K};

bool IsLane(int lane) {
    return lane >= 0 && lane < static_cast<int>(kLaneKeys.size());
}

void Inject(int fingerId, eng::TouchPhase phase, eng::Vec2 position) {
    if (eng::Input* input = eng::Input::Current()) input->InjectTouch(fingerId, phase, position);
}

}  // namespace

void EngineInputWriter::PressLane(int lane) {
    eng::Input* input = eng::Input::Current();
    // A lane already down is skipped, and without an input the flag stays clear, so it matches the
    // keys really sent.
    if (!input || !IsLane(lane) || laneDown_[static_cast<std::size_t>(lane)]) return;
    laneDown_[static_cast<std::size_t>(lane)] = true;
    input->InjectKey(kLaneKeys[static_cast<std::size_t>(lane)], true);
}

void EngineInputWriter::ReleaseLane(int lane) {
    eng::Input* input = eng::Input::Current();
    if (!input || !IsLane(lane) || !laneDown_[static_cast<std::size_t>(lane)]) return;
    laneDown_[static_cast<std::size_t>(lane)] = false;
    input->InjectKey(kLaneKeys[static_cast<std::size_t>(lane)], false);
}

bool EngineInputWriter::IsLaneDown(int lane) const {
    return IsLane(lane) && laneDown_[static_cast<std::size_t>(lane)];
}

void EngineInputWriter::TouchDown(int fingerId, eng::Vec2 position) {
    Inject(fingerId, eng::TouchPhase::Began, position);
}

void EngineInputWriter::TouchMove(int fingerId, eng::Vec2 position) {
    Inject(fingerId, eng::TouchPhase::Moved, position);
}

void EngineInputWriter::TouchUp(int fingerId) {
    // A lift is given no position by the caller, so {} goes in its place.
    Inject(fingerId, eng::TouchPhase::Ended, {});
}

}  // namespace br
