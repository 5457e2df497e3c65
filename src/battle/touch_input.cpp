/*
 * Holds the one installed touch source and implements two kinds: one passes on the engine's
 * touches, the other plays back injected events. In the scripted one, presses, moves and releases
 * only queue into pending_; BeginFrame, run by the world's input hook, turns the queue into the
 * touches that readers see. Lane events take their position from lanes_ at that moment, so the tap
 * positions must be set before the frame begins.
 */
#include "battle/touch_input.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace br {
namespace {

std::unique_ptr<TouchInput>& Slot() {
    static std::unique_ptr<TouchInput> input;
    return input;
}

}  // namespace

TouchInput& Touches() {
    auto& input = Slot();
    // Also makes a new engine source after a null was installed, so there is one to return. The
    // reference lasts as long as the source itself, which InstallTouchInput hands to its caller on
    // a change.
    if (!input) input = std::make_unique<EngineTouchInput>();
    return *input;
}

std::unique_ptr<TouchInput> InstallTouchInput(std::unique_ptr<TouchInput> input) {
    auto previous = std::move(Slot());
    Slot() = std::move(input);
    return previous;
}

std::span<const eng::Touch> EngineTouchInput::Touches() const {
    const eng::Input* input = eng::Input::Current();
    return input ? std::span<const eng::Touch>(input->Touches()) : std::span<const eng::Touch>();
}

void EngineTouchInput::SetLaneTapPositions(const std::array<eng::Vec2, 4>& screenPositions) {
    if (eng::Input* input = eng::Input::Current()) input->SetLaneTapPositions(screenPositions);
}

ScriptedTouches::ScriptedTouches() {
    pending_.reserve(16);
    touches_.reserve(16);
}

ScriptedTouches::~ScriptedTouches() {
    Detach();
}

void ScriptedTouches::Attach(eng::World& world) {
    Detach();
    world_ = &world;
    hook_ = world.AddHook(eng::FramePhase::Input, [this] { BeginFrame(); });
}

void ScriptedTouches::Detach() {
    // The stored pointer is only compared until it proves to be the current world, so a world
    // already gone is not touched.
    if (world_ && eng::World::Current() == world_) world_->RemoveHook(hook_);
    world_ = nullptr;
    hook_ = 0;
}

void ScriptedTouches::SetLaneTapPositions(const std::array<eng::Vec2, 4>& screenPositions) {
    lanes_ = screenPositions;
}

void ScriptedTouches::PressLane(int lane) {
    // The lane's flag changes at once while its touch waits for the next frame; a second press of
    // a held lane is dropped. The event's empty position is a filler, as BeginFrame uses the
    // lane's own.
    if (lane < 0 || lane >= 4 || laneDown_[static_cast<std::size_t>(lane)]) return;
    laneDown_[static_cast<std::size_t>(lane)] = true;
    pending_.push_back({Kind::Down, kLaneTouchBase + lane, {}});
}

void ScriptedTouches::ReleaseLane(int lane) {
    if (lane < 0 || lane >= 4 || !laneDown_[static_cast<std::size_t>(lane)]) return;
    laneDown_[static_cast<std::size_t>(lane)] = false;
    pending_.push_back({Kind::Up, kLaneTouchBase + lane, {}});
}

bool ScriptedTouches::IsLaneDown(int lane) const {
    return lane >= 0 && lane < 4 && laneDown_[static_cast<std::size_t>(lane)];
}

void ScriptedTouches::TouchDown(int fingerId, eng::Vec2 position) {
    pending_.push_back({Kind::Down, fingerId, position});
}

void ScriptedTouches::TouchMove(int fingerId, eng::Vec2 position) {
    pending_.push_back({Kind::Move, fingerId, position});
}

void ScriptedTouches::TouchUp(int fingerId) {
    pending_.push_back({Kind::Up, fingerId, {}});
}

eng::Touch* ScriptedTouches::Find(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const eng::Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void ScriptedTouches::BeginFrame() {
    // Ended touches have been readable since the last call. Those that began then turn Stationary
    // next, so Began in the event loop can only come from this batch.
    std::erase_if(touches_, [](const eng::Touch& t) {
        return t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled;
    });
    for (eng::Touch& t : touches_) {
        t.phase = eng::TouchPhase::Stationary;
        t.deltaPosition = {};
        const int lane = t.fingerId - kLaneTouchBase;
        // A held lane key follows its lane when the tap areas move.
        if (lane >= 0 && lane < 4) t.position = lanes_[static_cast<std::size_t>(lane)];
    }
    for (const Event& e : pending_) {
        const int lane = e.fingerId - kLaneTouchBase;
        const bool isLane = lane >= 0 && lane < 4;
        const eng::Vec2 position = isLane ? lanes_[static_cast<std::size_t>(lane)] : e.position;
        eng::Touch* t = Find(e.fingerId);
        switch (e.kind) {
            case Kind::Down:
                // A finger already listed starts over in its own entry, so no id is listed twice.
                if (t) {
                    t->phase = eng::TouchPhase::Began;
                    t->position = position;
                } else {
                    touches_.push_back({e.fingerId, eng::TouchPhase::Began, position, {}});
                }
                break;
            case Kind::Move:
                if (t && t->phase != eng::TouchPhase::Ended) {
                    t->deltaPosition = position - t->position;
                    t->position = position;
                    // A press that moves in its first frame stays Began, or readers would miss the
                    // press.
                    if (t->phase != eng::TouchPhase::Began) t->phase = eng::TouchPhase::Moved;
                }
                break;
            case Kind::Up:
                // A touch that begins and ends between two frames is seen down for one frame.
                if (t && t->phase == eng::TouchPhase::Began)
                    carried_.push_back(e);
                else if (t)
                    t->phase = eng::TouchPhase::Ended;
                break;
        }
    }
    // Held-back releases lead the next frame's queue: a Down and an Up in one batch give Began now
    // and Ended one frame later. Swapping keeps the storage of both vectors for reuse.
    pending_.swap(carried_);
    carried_.clear();
}

}  // namespace br
