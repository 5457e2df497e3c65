#pragma once
// The events the event system sends, and the interfaces a component implements beside
// eng::Component to take them. A press goes to the nearest component at or above the pressed
// graphic that takes presses or clicks; a drag to the nearest that takes drags; text and editing
// keys to the selected component. Main thread only, during the input phase (text during the
// platform's event pump).
#include <string_view>

#include "engine/core/math.hpp"

namespace eng::ui {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;       // screen pixels, y down
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // since the last event of this pointer
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A click: the press ended over the object that took it, and no drag took it over.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A drag begins once the pointer has moved the event system's threshold from the press,
    // unless the handler follows the pointer from its first move (a slider).
    virtual bool UsesDragThreshold() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit };

// A component that can be selected by a press (an input field); the selected one gets the text the
// keyboard types and the editing keys.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnTextInput(std::string_view) {}
    virtual void OnEditKey(EditKey) {}
};

}  // namespace eng::ui
