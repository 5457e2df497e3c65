/*
 * Turns pointer phases into handler calls by keeping one record per pointer. BeginFrame drops
 * finished records and feeds the frame's touches to ProcessPointer, which hands them to Press,
 * Move or Release. Press finds the graphic through Hit and stores the press and drag handlers
 * above it; Move and Release then work from those stored handlers. Hit goes through the layers
 * from the front, and RaycastNode descends each tree. Handlers run outside code, so Press and
 * Release update the pointer's record before calling them.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/ui_node_state.hpp"

namespace eng::ui {
namespace {

EventSystem* gCurrent = nullptr;

bool Inside(const UiNodeState& state, Vec2 p) {
    return !state.clipped || state.clip.Contains(p);
}

// Front to back: children (last first) before the object's own graphics.
Graphic* RaycastNode(const SceneObject& object, UiNodeState state, Vec2 p) {
    state = EnterGroup(object, state);
    UiNodeState below = EnterMask(object, state);
    // Children are tested against the state with this object's mask applied, its own graphics
    // against the state before it. A point outside the mask skips the whole subtree but can still
    // hit the object itself.
    if (Inside(below, p))
        for (std::size_t i = object.ChildCount(); i-- > 0;) {
            const SceneObject* child = object.Child(i);
            // A nested canvas with its own layer is skipped here because Hit visits it separately,
            // at its place in the sorting order.
            if (!child->ActiveInHierarchy() || IsOwnLayer(*child)) continue;
            if (Graphic* hit = RaycastNode(*child, below, p)) return hit;
        }
    if (!state.blocksRaycasts || !Inside(state, p)) return nullptr;
    const auto& components = object.Components();
    // Components draw first to last, so the last one lies on top and is tried first.
    for (std::size_t i = components.size(); i-- > 0;) {
        auto* g = dynamic_cast<Graphic*>(components[i].get());
        if (g && g->IsActiveAndEnabled() && g->RaycastTarget() && g->Raycast(p)) return g;
    }
    return nullptr;
}

// The nearest enabled component at or above the object that is a T.
template <class T>
Component* FindHandler(SceneObject* object) {
    // A disabled match does not stop the search, which goes on upwards. On one object the first
    // match in component order wins.
    for (SceneObject* o = object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (dynamic_cast<T*>(c.get()) && c->IsActiveAndEnabled()) return c.get();
    return nullptr;
}

// Both handler kinds are looked for in one walk, so the nearest of either takes the press. A
// click-only control inside a parent that handles pointer-down therefore wins over that parent.
Component* FindPressHandler(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if ((dynamic_cast<PointerDownHandler*>(c.get()) ||
                 dynamic_cast<PointerClickHandler*>(c.get())) &&
                c->IsActiveAndEnabled())
                return c.get();
    return nullptr;
}

PointerEvent MakeEvent(int id, Vec2 position, Vec2 pressPosition, Vec2 delta) {
    return {id, position, pressPosition, delta};
}

std::optional<EditKey> ToEditKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return EditKey::Backspace;
        case SDLK_DELETE:
            return EditKey::Delete;
        case SDLK_LEFT:
            return EditKey::Left;
        case SDLK_RIGHT:
            return EditKey::Right;
        case SDLK_HOME:
            return EditKey::Home;
        case SDLK_END:
            return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return EditKey::Submit;
        default:
            return std::nullopt;
    }
}

// Room to reserve, not a limit: a seventeenth pointer still gets a record, at the cost of an
// allocation.
constexpr std::size_t kPointerRoom = 16;

}  // namespace

EventSystem::EventSystem(World& world) : world_(world), previous_(gCurrent) {
    gCurrent = this;
    // Room for every finger at once, so that presses in play allocate nothing.
    pointers_.reserve(kPointerRoom);
    hook_ = world_.AddHook(FramePhase::Input, [this] { BeginFrame(); });
}

EventSystem::~EventSystem() {
    // The hook's lambda captures this, so it must not outlive the event system.
    world_.RemoveHook(hook_);
    if (gCurrent == this) gCurrent = previous_;
}

EventSystem* EventSystem::Current() {
    return gCurrent;
}

void EventSystem::BeginFrame() {
    // Release only clears the pressed flag. Dropping the record here, at the next frame, lets
    // IsPointerOverUI still answer for a pointer that has just ended.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.pressed; });
    Canvas::ForceUpdateCanvases();
    if (!touchSource_) return;
    for (const Touch& t : touchSource_())
        ProcessPointer(t.fingerId, t.phase, t.position);
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
    for (Pointer& p : pointers_)
        if (p.id == pointerId) return &p;
    return nullptr;
}

Graphic* EventSystem::Raycast(Vec2 screenPosition) const {
    // Hit relies on a current layout, and this can be called at any time, so the canvases are laid
    // out first.
    Canvas::ForceUpdateCanvases();
    return Hit(screenPosition);
}

Graphic* EventSystem::Hit(Vec2 screenPosition) const {
    Vec2 p = Canvas::ScreenToWorld(screenPosition);
    auto layers = Canvas::Layers();
    for (std::size_t i = layers.size(); i-- > 0;) {
        const SceneObject& root = layers[i]->Owner();
        if (!root.ActiveInHierarchy()) continue;
        // A root canvas starts with a fresh state; a nested layer starts with the clipping and
        // group settings of what is above it.
        UiNodeState above = layers[i]->IsRootCanvas() ? UiNodeState{} : StateAbove(root);
        if (!Inside(above, p)) continue;
        if (Graphic* hit = RaycastNode(root, above, p)) return hit;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.id == pointerId) return p.overUi;
    return false;
}

void EventSystem::ProcessPointer(int pointerId, TouchPhase phase, Vec2 position) {
    // Handlers called for an earlier pointer may have moved or resized controls, so layout is
    // refreshed before each pointer.
    Canvas::ForceUpdateCanvases();
    Pointer* p = Find(pointerId);
    switch (phase) {
        case TouchPhase::Began:
            // A press that never ended (a lost release) ends before the new one begins.
            if (p && p->pressed) Release(*p, p->lastPosition, true);
            Press(pointerId, position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (p && p->pressed) Move(*p, position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (p && p->pressed) Release(*p, position, phase == TouchPhase::Canceled);
            break;
    }
}

void EventSystem::Press(int pointerId, Vec2 position) {
    // A released record with this id may still be waiting for BeginFrame; removing it keeps ids
    // unique for Find.
    std::erase_if(pointers_, [&](const Pointer& q) { return q.id == pointerId; });
    Graphic* hit = Hit(position);
    Pointer p;
    p.id = pointerId;
    p.pressed = true;
    p.overUi = hit != nullptr;
    p.pressPosition = p.lastPosition = position;
    SceneObject* at = hit ? &hit->Owner() : nullptr;
    p.press = FindPressHandler(at);
    // Press and drag targets are found separately and may differ: with a button inside a scroll
    // view, the button can take the press and the view the drag.
    p.drag = FindHandler<DragHandler>(at);
    p.eligibleForClick = static_cast<bool>(p.press);
    pointers_.push_back(p);
    Ref<Component> press = p.press;

    Component* selectable = FindHandler<SelectHandler>(at);
    // Only a selectable that also takes the press becomes selected. A press anywhere else,
    // including one that hits no graphic, clears the selection.
    SetSelected(selectable && selectable == press.Get() ? selectable : nullptr);
    if (auto* h = dynamic_cast<PointerDownHandler*>(press.Get()))
        h->OnPointerDown(MakeEvent(pointerId, position, position, {}));
}

void EventSystem::Move(Pointer& pointer, Vec2 position) {
    PointerEvent e =
        MakeEvent(pointer.id, position, pointer.pressPosition, position - pointer.lastPosition);
    // This advances even before a drag begins, so the first OnDrag reports only the latest step,
    // not the distance since the press.
    pointer.lastPosition = position;
    auto* drag = dynamic_cast<DragHandler*>(pointer.drag.Get());
    if (!drag) return;
    if (!pointer.dragging) {
        float moved = (position - pointer.pressPosition).Length();
        // Distance is measured from the press, so slow movement adds up. From (100, 100), reaching
        // (106, 108) is exactly 10 pixels and starts the drag; (105, 108) is about 9.4 and does
        // not.
        if (drag->UsesDragThreshold() ? moved < kDragThreshold : moved <= 0) return;
        pointer.dragging = true;
        Ref<Component> press = pointer.press;
        if (press.Get() != pointer.drag.Get()) {
            // Dragging takes the pointer from the pressed control: it will not click.
            pointer.press.Reset();
            pointer.eligibleForClick = false;
            if (auto* up = dynamic_cast<PointerUpHandler*>(press.Get())) up->OnPointerUp(e);
        }
        if (auto* d = dynamic_cast<DragHandler*>(pointer.drag.Get())) d->OnBeginDrag(e);
    }
    if (auto* d = dynamic_cast<DragHandler*>(pointer.drag.Get())) d->OnDrag(e);
}

void EventSystem::Release(Pointer& pointer, Vec2 position, bool canceled) {
    const int id = pointer.id;
    // A release at a new position counts as a move first, so a quick swipe can still begin a drag
    // and lose its click.
    if (!canceled && position != pointer.lastPosition) Move(pointer, position);
    // Move may have called handlers that changed the pointer list, so the record is looked up
    // again by id.
    Pointer* p = Find(id);
    if (!p) return;
    p->pressed = false;
    PointerEvent e = MakeEvent(id, position, p->pressPosition, position - p->lastPosition);
    Ref<Component> press = p->press;
    // A drag target whose drag never began gets no OnEndDrag.
    Ref<Component> drag = p->dragging ? p->drag : Ref<Component>{};
    bool click = !canceled && p->eligibleForClick;

    if (auto* up = dynamic_cast<PointerUpHandler*>(press.Get())) up->OnPointerUp(e);
    if (click && press) {
        // A click needs the release over the same control that took the press.
        Graphic* hit = Hit(position);
        Component* target = FindPressHandler(hit ? &hit->Owner() : nullptr);
        // Handlers are compared, not graphics: pressing a button's label and releasing on its
        // background still clicks if both lead to the same handler.
        if (target && target == press.Get())
            if (auto* h = dynamic_cast<PointerClickHandler*>(target)) h->OnPointerClick(e);
    }
    if (auto* d = dynamic_cast<DragHandler*>(drag.Get())) d->OnEndDrag(e);
}

void EventSystem::SetSelected(Component* component) {
    Component* old = selected_.Get();
    if (old == component) return;
    // Stored before OnDeselect runs, so Selected already gives the new component inside that call.
    selected_ = component;
    if (auto* h = dynamic_cast<SelectHandler*>(old)) h->OnDeselect();
    if (component && selected_.Get() == component)
        if (auto* h = dynamic_cast<SelectHandler*>(component)) {
            SDL_StartTextInput();
            h->OnSelect();
            return;
        }
    SDL_StopTextInput();
}

void EventSystem::HandleEvent(const SDL_Event& event) {
    auto* target = dynamic_cast<SelectHandler*>(selected_.Get());
    // A disabled component can stay selected, but it gets no text or keys meanwhile.
    if (!target || !selected_->IsActiveAndEnabled()) return;
    if (event.type == SDL_TEXTINPUT) {
        target->OnTextInput(event.text.text);
    } else if (event.type == SDL_KEYDOWN) {
        // SDL repeats key-down events while a key is held, and repeats are passed on too, so
        // holding Backspace keeps sending it.
        if (auto key = ToEditKey(event.key.keysym.sym)) target->OnEditKey(*key);
    }
}

}  // namespace eng::ui
