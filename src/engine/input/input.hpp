#pragma once
// Input: touches with ids and phases, the mouse as a pointer and as touch 0, keys, and the back
// key. The platform's events become this frame's state in the world's Input phase; game code reads
// it during the frame. On a desktop the lane keys (D F J K and the four arrow keys) become touches
// at the lanes' tap positions, which the battle sets, so every input reaches the game through the
// touch path. Tests and scripted runs inject events directly. Main thread only.
//
// Touch phases: a touch is Began in the frame it goes down, then Moved or Stationary each frame,
// then Ended (or Canceled) in the frame it is released, and gone the frame after. A touch that goes
// down and up between two frames is still seen: Began in one frame, Ended in the next. Touches
// are listed in the order they began. Ids: 0 is the mouse's left button, fingers take the lowest
// free id from 1, lane keys kLaneTouchBase + lane. Positions are output pixels, y down.
//
// Lanes 0 to 3 are left, down, up, right: keys D, F, J, K and the arrow keys. Either key of a lane
// holds its touch; several lanes can be held at once. Without lane tap positions (before the
// battle sets them, or after it clears them) lane keys are only keys, and clearing the positions
// cancels the lane touches held. Losing the window's focus cancels every touch and releases every
// key, so nothing stays held.
#include <SDL2/SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

class World;
class Display;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // screen pixels, y down
    Vec2 deltaPosition;  // since the last frame
};

// Keys the game asks for by name; the mapping to physical keys lives here. Debug keys are F-keys,
// so that they never collide with lane keys.
enum class Key {
    Back,
    Left,
    Down,
    Up,
    Right,
    D,
    F,
    J,
    K,
    Space,
    Enter,
    Digit0,
    Digit1,
    Digit2,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10
};

enum class MouseButton { Left, Right, Middle };

class Input {
public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The input of the current world (set up by Attach); null before.
    static Input* Current();

    // Listens to the display's events (none in headless runs: injection only) and updates in the
    // world's Input phase. Detach, or destroy this, before the world and the display go.
    void Attach(World& world, Display* display);
    void Detach();

    const std::vector<Touch>& Touches() const { return touches_; }
    std::size_t TouchCount() const { return touches_.size(); }
    std::optional<Touch> GetTouch(int fingerId) const;

    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;  // pressed this frame
    bool GetKeyUp(Key key) const;    // released this frame
    bool BackPressed() const { return GetKeyDown(Key::Back); }

    // The pointer. Its left button is touch 0, so an injected touch 0 presses it too; its position
    // follows the mouse, held or not, and touch 0.
    Vec2 MousePosition() const;
    bool GetMouseButton(MouseButton button) const;
    bool GetMouseButtonDown(MouseButton button) const;  // this frame
    bool GetMouseButtonUp(MouseButton button) const;    // this frame
    // Wheel movement this frame: y up, x right, in notches.
    Vec2 MouseScrollDelta() const;

    // Lane keys become touches with these ids (kLaneTouchBase + lane) at these screen positions.
    static constexpr int kLaneTouchBase = 100;
    static constexpr int kMouseTouchId = 0;
    void SetLaneTapPositions(const std::array<Vec2, 4>& screenPositions);
    void ClearLaneTapPositions();

    // Scripted input (tests, --script, --autoplay): takes effect at the next Input phase.
    void InjectTouch(int fingerId, TouchPhase phase, Vec2 screenPosition);
    void InjectKey(Key key, bool down);

    // A platform event (the display hands each one here; tests may too): takes effect at the next
    // Input phase.
    void HandleEvent(const SDL_Event& e);

    // Applies what arrived since the last frame; the world's Input phase calls it.
    void BeginFrame();

private:
    // Implementation state lives in input.cpp.
    struct State;
    std::unique_ptr<State> state_;
    std::vector<Touch> touches_;
};

}  // namespace eng
