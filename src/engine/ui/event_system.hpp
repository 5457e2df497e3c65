#pragma once
// The event system: turns pointers (touches, the mouse as touch 0) into UI events. Each frame in
// the world's input phase it lays out the canvases and feeds the touches of its touch source (the
// Input module's, wired by the program after Input attaches, so it sees this frame's touches);
// tests call ProcessPointer directly. A press goes to the top-most raycast-target graphic under it
// (canvases front to back, later siblings before earlier ones, children before parents), and from
// there to the nearest handler above it; a graphic with no handler still takes the press, so a
// full-screen overlay swallows input while it is up. IsPointerOverUI tells world code that a
// touch belongs to the UI. Text typed and editing keys go to the selected component, read from the
// platform's events (HandleEvent). Main thread only.
#include <SDL2/SDL.h>

#include <functional>
#include <span>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/input/input.hpp"

namespace eng {
class World;
class Component;
}  // namespace eng

namespace eng::ui {

class Graphic;

class EventSystem {
public:
    using TouchSource = std::function<std::span<const Touch>()>;

    // Screen pixels a pointer moves from its press before a drag begins.
    static constexpr float kDragThreshold = 10;

    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The most recently made event system that is still alive.
    static EventSystem* Current();

    void SetTouchSource(TouchSource source) { touchSource_ = std::move(source); }

    // One pointer event: a touch's phase at a screen position (pixels, y down).
    void ProcessPointer(int pointerId, TouchPhase phase, Vec2 screenPosition);
    // True while the pointer's press, begun this frame or held since, landed on a UI graphic;
    // still true in the frame it ends.
    bool IsPointerOverUI(int pointerId) const;
    // The top-most graphic at the point that takes presses, or null.
    Graphic* Raycast(Vec2 screenPosition) const;

    // The component that gets typed text (a SelectHandler), or null.
    Component* Selected() const { return selected_.Get(); }
    void SetSelected(Component* component);
    // Text input and editing keys for the selected component; other events are ignored.
    void HandleEvent(const SDL_Event& event);

private:
    struct Pointer {
        int id = 0;
        bool pressed = false;
        bool overUi = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Ref<Component> press;
        Ref<Component> drag;
        Vec2 pressPosition;
        Vec2 lastPosition;
    };

    void BeginFrame();
    // Raycast on canvases already laid out.
    Graphic* Hit(Vec2 screenPosition) const;
    Pointer* Find(int pointerId);
    void Press(int pointerId, Vec2 position);
    void Move(Pointer& p, Vec2 position);
    void Release(Pointer& p, Vec2 position, bool canceled);

    World& world_;
    int hook_ = 0;
    TouchSource touchSource_;
    std::vector<Pointer> pointers_;
    Ref<Component> selected_;
    EventSystem* previous_ = nullptr;
};

}  // namespace eng::ui
