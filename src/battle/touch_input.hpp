#pragma once
// The touches the battle reads each frame. The desktop is a touch platform: the mouse is touch 0
// and each lane key is a touch at its lane's tap position, which the battle keeps up to date.
// `EngineTouchInput` is the program's; `ScriptedTouches` is a stand-in that tests drive. The
// autoplay bot and input scripts press through a `TouchWriter`: the program's writes into the
// engine's input (engine_input_writer.hpp), so that its presses reach the battle and the UI as a
// player's do; a test's writes into its `ScriptedTouches`. Either way, what is written during a
// frame takes effect in the next frame's input phase. Main thread only.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/input.hpp"

namespace eng {
class World;
}

namespace br {

class TouchInput {
public:
    virtual ~TouchInput() = default;
    virtual std::span<const eng::Touch> Touches() const = 0;
    // Screen positions (pixels, y down) of the four lanes' tap areas.
    virtual void SetLaneTapPositions(const std::array<eng::Vec2, 4>& screenPositions) = 0;
};

// The engine's input: the mouse, touches and the lane keys of the running program.
class EngineTouchInput final : public TouchInput {
public:
    std::span<const eng::Touch> Touches() const override;
    void SetLaneTapPositions(const std::array<eng::Vec2, 4>& screenPositions) override;
};

// What the bot and scripts press: lane keys and fingers at screen pixels (y down).
class TouchWriter {
public:
    virtual ~TouchWriter() = default;
    // A lane key goes down or up (lanes 0 to 3; others are ignored).
    virtual void PressLane(int lane) = 0;
    virtual void ReleaseLane(int lane) = 0;
    // As this writer left it.
    virtual bool IsLaneDown(int lane) const = 0;
    virtual void TouchDown(int fingerId, eng::Vec2 position) = 0;
    virtual void TouchMove(int fingerId, eng::Vec2 position) = 0;
    virtual void TouchUp(int fingerId) = 0;
};

// The installed source (the engine's input until something else is installed).
TouchInput& Touches();
std::unique_ptr<TouchInput> InstallTouchInput(std::unique_ptr<TouchInput> input);

class ScriptedTouches final : public TouchInput, public TouchWriter {
public:
    // Lane keys become touches with these ids, as the engine's input gives them.
    static constexpr int kLaneTouchBase = eng::Input::kLaneTouchBase;

    ScriptedTouches();
    ~ScriptedTouches() override;
    ScriptedTouches(const ScriptedTouches&) = delete;
    ScriptedTouches& operator=(const ScriptedTouches&) = delete;

    // Moves to the next frame's touches in the world's input phase.
    void Attach(eng::World& world);
    void Detach();

    std::span<const eng::Touch> Touches() const override { return touches_; }
    void SetLaneTapPositions(const std::array<eng::Vec2, 4>& screenPositions) override;
    const std::array<eng::Vec2, 4>& LaneTapPositions() const { return lanes_; }

    void PressLane(int lane) override;
    void ReleaseLane(int lane) override;
    bool IsLaneDown(int lane) const override;
    void TouchDown(int fingerId, eng::Vec2 position) override;
    void TouchMove(int fingerId, eng::Vec2 position) override;
    void TouchUp(int fingerId) override;

    // Applies what was injected since the last call: touches that ended last frame go, those that
    // began become stationary, then the new events apply. The input phase calls it.
    void BeginFrame();

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        int fingerId;
        eng::Vec2 position;
    };
    eng::Touch* Find(int fingerId);

    std::vector<Event> pending_;
    std::vector<Event> carried_;
    std::vector<eng::Touch> touches_;
    std::array<eng::Vec2, 4> lanes_{};
    std::array<bool, 4> laneDown_{};
    eng::World* world_ = nullptr;
    int hook_ = 0;
};

}  // namespace br
