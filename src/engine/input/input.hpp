#pragma once
// Input: touches with ids and phases, the mouse as a pointer and as touch 0, keys, and the back key.
// The platform's events become this frame's state in the world's Input phase; game code reads it
// during the frame. On a desktop the lane keys (D F J K and the four arrow keys) become touches at
// the lanes' tap positions, which the battle sets, so every input reaches the game through the
// touch path. Tests and scripted runs inject events directly. Main thread only.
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

// Keys the game asks for by name; the mapping to physical keys lives here.
enum class Key { Back, Left, Down, Up, Right, D, F, J, K, Space, Enter, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10 };

class Input {
public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The input of the current world (set up by Attach); null before.
    static Input* Current();

    // Listens to the display's events and updates in the world's Input phase.
    void Attach(World& world, Display* display);
    void Detach();

    const std::vector<Touch>& Touches() const { return touches_; }
    std::size_t TouchCount() const { return touches_.size(); }
    std::optional<Touch> GetTouch(int fingerId) const;

    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;  // pressed this frame
    bool GetKeyUp(Key key) const;    // released this frame
    bool BackPressed() const { return GetKeyDown(Key::Back); }

    // Lane keys become touches with these ids (kLaneTouchBase + lane) at these screen positions.
    static constexpr int kLaneTouchBase = 100;
    void SetLaneTapPositions(const std::array<Vec2, 4>& screenPositions);
    void ClearLaneTapPositions();

    // Scripted input (tests, --script, --autoplay): takes effect at the next Input phase.
    void InjectTouch(int fingerId, TouchPhase phase, Vec2 screenPosition);
    void InjectKey(Key key, bool down);

    // Applies what arrived since the last frame; the world's Input phase calls it.
    void BeginFrame();

private:
    void OnEvent(const SDL_Event& e);
    // Implementation state lives in input.cpp.
    struct State;
    std::unique_ptr<State> state_;
    std::vector<Touch> touches_;
};

}  // namespace eng
