/*
 * Turns SDL events and injected input into touches, keys, buttons and wheel movement that hold
 * still for a whole frame. Events are only queued as they arrive; BeginFrame, run by the world's
 * Input hook, applies them in order and then publishes the touch list that the touch queries read.
 * The left mouse button and the lane keys also act as touches, under ids of their own. An event
 * for a touch that was already released in the same frame is carried over to the next one, so a
 * quick tap still shows both its beginning and its end.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <map>

#include "engine/core/world.hpp"
#include "engine/render/display.hpp"

namespace eng {
namespace {

// Sizes the key arrays, which are indexed by the enum value, so F10 has to stay the highest Key.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::F10) + 1;
constexpr std::size_t kButtonCount = 3;
constexpr int kLaneCount = 4;

// The Input attached last. Detaching it leaves null here; an Input attached earlier does not come
// back.
Input* gCurrent = nullptr;

std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Back;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_F:
            return Key::F;
        case SDL_SCANCODE_J:
            return Key::J;
        case SDL_SCANCODE_K:
            return Key::K;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_0:
        case SDL_SCANCODE_KP_0:
            return Key::Digit0;
        case SDL_SCANCODE_1:
        case SDL_SCANCODE_KP_1:
            return Key::Digit1;
        case SDL_SCANCODE_2:
        case SDL_SCANCODE_KP_2:
            return Key::Digit2;
        default:
            break;
    }
    // Relies on F1 to F10 being consecutive in both enums: F3 lies two past SDL_SCANCODE_F1 and so
    // becomes Key::F1 + 2.
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    return std::nullopt;
}

// The lane a key holds, if it is a lane key.
std::optional<int> LaneOf(Key key) {
    switch (key) {
        case Key::D:
        case Key::Left:
            return 0;
        case Key::F:
        case Key::Down:
            return 1;
        case Key::J:
        case Key::Up:
            return 2;
        case Key::K:
        case Key::Right:
            return 3;
        default:
            return std::nullopt;
    }
}

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}
std::size_t Index(MouseButton button) {
    return static_cast<std::size_t>(button);
}

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

struct Input::State {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        ButtonDown,  // right and middle buttons; the left one is touch 0
        ButtonUp,
        PointerMove,
        Wheel,
        FocusLost
    };
    struct Event {
        explicit Event(Kind k, int touchId = 0, Vec2 at = {})
            : kind(k), id(touchId), position(at) {}
        Kind kind;
        int id;  // touch id
        // Where it happened, or the scroll amount for a Wheel event.
        Vec2 position;
        Key key = Key::Back;
        MouseButton button = MouseButton::Left;
    };
    struct Record {
        Touch touch;
        // Where the touch was when the frame began; deltaPosition is measured from here.
        Vec2 previous;
        std::optional<TouchPhase> pendingEnd;  // released in the frame it began
    };

    std::vector<Event> queue;    // arrived since the last frame
    std::vector<Event> carried;  // held back to the next frame
    // The batch being applied. It is separate from carried because events are put into carried
    // while this is walked.
    std::vector<Event> work;
    std::vector<Record> records;  // in the order they began
    std::vector<int> ended;       // touch ids released this frame: later events wait a frame

    std::array<bool, kKeyCount> keyHeld{}, keyDown{}, keyUp{};
    std::array<int, kLaneCount> laneKeys{};  // how many keys hold each lane
    // While unset, lane keys count as keys but start no touches.
    std::optional<std::array<Vec2, 4>> lanes;

    std::array<bool, kButtonCount> buttonHeld{}, buttonDown{}, buttonUp{};
    Vec2 pointer;
    Vec2 wheel;  // this frame

    std::map<SDL_FingerID, int> fingers;  // platform finger to touch id

    World* world = nullptr;
    Display* display = nullptr;
    int hookId = 0;
    int listenerId = 0;

    // The pointer is good only until records changes: adding or erasing a record may move the
    // others.
    Record* Find(int id) {
        for (Record& r : records)
            if (r.touch.fingerId == id) return &r;
        return nullptr;
    }
    bool EndedThisFrame(int id) const {
        return std::find(ended.begin(), ended.end(), id) != ended.end();
    }
    // Gives the lowest id from 1 up that no finger holds: with 1 and 3 taken, the answer is 2. An
    // id is free again as soon as its finger's up event arrives, so a new finger may get it within
    // the same frame; Apply then makes the new touch wait until the old one has been seen to end.
    int FreeFingerId() const {
        for (int id = 1;; ++id) {
            bool used = std::any_of(fingers.begin(), fingers.end(),
                                    [id](const auto& f) { return f.second == id; });
            if (!used) return id;
        }
    }

    // Applies one event, or returns false when it has to wait for the next frame.
    bool Apply(const Event& e);
    void TouchDown(int id, Vec2 position);
    void TouchMove(int id, Vec2 position);
    void TouchEnd(int id, TouchPhase phase);
    void SetKey(eng::Key key, bool down);
    void SyncLaneTouches();
    void ReleaseEverything();
};

void Input::State::TouchDown(int id, Vec2 position) {
    // A second down for a touch that is still live counts as a move, so there is one record per
    // id.
    if (Find(id)) {
        TouchMove(id, position);
        return;
    }
    records.push_back({{id, TouchPhase::Began, position, {}}, position, std::nullopt});
    if (id == kMouseTouchId) pointer = position;
}

void Input::State::TouchMove(int id, Vec2 position) {
    Record* r = Find(id);
    if (!r || IsOver(r->touch.phase)) return;
    if (r->touch.position == position) return;
    r->touch.position = position;
    // A touch that began in this frame stays Began even if it moves, or nobody would see it begin.
    if (r->touch.phase != TouchPhase::Began) r->touch.phase = TouchPhase::Moved;
    if (id == kMouseTouchId) pointer = position;
}

// Ends a touch without hiding its beginning. With down and up in one frame, the touch reads Began
// in frame 1, BeginFrame turns pendingEnd into its phase for frame 2, and the record is erased at
// the start of frame 3. A second tap on the same id, also from frame 1, is carried twice and
// begins in frame 3.
void Input::State::TouchEnd(int id, TouchPhase phase) {
    Record* r = Find(id);
    if (!r || IsOver(r->touch.phase) || r->pendingEnd) return;
    if (r->touch.phase == TouchPhase::Began)
        r->pendingEnd = phase;  // seen as Began now, as ended in the next frame
    else
        r->touch.phase = phase;
    ended.push_back(id);
}

void Input::State::SetKey(eng::Key key, bool down) {
    std::size_t k = Index(key);
    // Ignoring a repeated state keeps laneKeys balanced: each key adds one to its lane when
    // pressed and takes one off when released.
    if (keyHeld[k] == down) return;
    keyHeld[k] = down;
    (down ? keyDown : keyUp)[k] = true;
    std::optional<int> lane = LaneOf(key);
    if (!lane) return;
    int& held = laneKeys[static_cast<std::size_t>(*lane)];
    held += down ? 1 : -1;
    const int id = kLaneTouchBase + *lane;
    // Only the first key down starts the lane's touch and only the last key up ends it. With D and
    // Left both on lane 0, the count goes 1, 2, 1, 0 and makes a single touch. A key already held
    // when the lane positions are set starts none until the lane is pressed afresh.
    if (down && held == 1 && lanes)
        TouchDown(id, (*lanes)[static_cast<std::size_t>(*lane)]);
    else if (!down && held == 0)
        TouchEnd(id, TouchPhase::Ended);
}

bool Input::State::Apply(const Event& e) {
    switch (e.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel:
            // Once one event of a touch has to wait, its later down, move and up events wait too,
            // which keeps them in order.
            if (EndedThisFrame(e.id)) return false;
            if (e.kind == Kind::TouchDown) TouchDown(e.id, e.position);
            if (e.kind == Kind::TouchMove) TouchMove(e.id, e.position);
            // The position of an up event is not used; the touch ends where its last move left it.
            if (e.kind == Kind::TouchUp) TouchEnd(e.id, TouchPhase::Ended);
            if (e.kind == Kind::TouchCancel) TouchEnd(e.id, TouchPhase::Canceled);
            return true;
        case Kind::KeyDown:
        case Kind::KeyUp:
            // A lane key waits with its lane's touch, so that key and touch agree.
            if (std::optional<int> lane = LaneOf(e.key);
                lane && EndedThisFrame(kLaneTouchBase + *lane))
                return false;
            SetKey(e.key, e.kind == Kind::KeyDown);
            return true;
        case Kind::ButtonDown:
        case Kind::ButtonUp: {
            std::size_t b = Index(e.button);
            bool down = e.kind == Kind::ButtonDown;
            // Set only on a change, and kept until the next frame, so a press and release in one
            // frame sets both flags.
            if (buttonHeld[b] != down) (down ? buttonDown : buttonUp)[b] = true;
            buttonHeld[b] = down;
            pointer = e.position;
            return true;
        }
        case Kind::PointerMove:
            pointer = e.position;
            // While the left button is held its touch moves along with the pointer. Without a live
            // touch this is plain hovering, and only the pointer changes.
            if (Record* r = Find(kMouseTouchId); r && !IsOver(r->touch.phase)) {
                if (EndedThisFrame(kMouseTouchId)) return false;
                TouchMove(kMouseTouchId, e.position);
            }
            return true;
        case Kind::Wheel:
            wheel = wheel + e.position;
            return true;
        case Kind::FocusLost:
            ReleaseEverything();
            return true;
    }
    return true;
}

// Runs after the frame's events so that held lane touches follow positions that have changed since
// the last frame, and are cancelled when the positions have been cleared. Touches already ending
// are left alone.
void Input::State::SyncLaneTouches() {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const int id = kLaneTouchBase + lane;
        Record* r = Find(id);
        if (!r || IsOver(r->touch.phase) || r->pendingEnd) continue;
        if (!lanes)
            TouchEnd(id, TouchPhase::Canceled);
        else
            TouchMove(id, (*lanes)[static_cast<std::size_t>(lane)]);
    }
}

void Input::State::ReleaseEverything() {
    // Touches first, so that the lane touches are cancelled rather than released.
    for (Record& r : records)
        if (!IsOver(r.touch.phase) && !r.pendingEnd)
            TouchEnd(r.touch.fingerId, TouchPhase::Canceled);
    // Each lane's count returns to zero through SetKey. The TouchEnd this leads to finds the touch
    // already ending and returns, so Canceled stands.
    for (std::size_t k = 0; k < kKeyCount; ++k)
        if (keyHeld[k]) SetKey(static_cast<eng::Key>(k), false);
    for (std::size_t b = 0; b < kButtonCount; ++b)
        if (buttonHeld[b]) {
            buttonHeld[b] = false;
            buttonUp[b] = true;
        }
    // A finger still on the screen has no touch id after this, so HandleEvent drops its motion and
    // its release until it goes down again.
    fingers.clear();
}

Input::Input() : state_(std::make_unique<State>()) {
    // Room for more fingers and events than a frame brings, so that input allocates nothing in
    // play.
    constexpr std::size_t kRoom = 32;
    for (auto* events : {&state_->queue, &state_->carried, &state_->work})
        events->reserve(kRoom);
    state_->records.reserve(kRoom);
    state_->ended.reserve(kRoom);
    touches_.reserve(kRoom);
}

Input::~Input() {
    // The hook and the listener capture this, so they must be gone before the object is.
    Detach();
}

Input* Input::Current() {
    return gCurrent;
}

// Detaches first, so that one hook and one listener at most are in place. The display may be null:
// input then comes from the Inject calls, and coordinates passed to HandleEvent are taken as they
// are. World and display must outlive the attachment, because Detach calls both.
void Input::Attach(World& world, Display* display) {
    Detach();
    State& s = *state_;
    s.world = &world;
    s.display = display;
    s.hookId = world.AddHook(FramePhase::Input, [this] { BeginFrame(); });
    if (display)
        s.listenerId = display->AddEventListener([this](const SDL_Event& e) { HandleEvent(e); });
    gCurrent = this;
}

void Input::Detach() {
    // Does nothing for an Input that is not attached. Queued events and held keys are kept, and
    // carry on if it is attached again.
    State& s = *state_;
    if (s.world) s.world->RemoveHook(s.hookId);
    if (s.display) s.display->RemoveEventListener(s.listenerId);
    s.world = nullptr;
    s.display = nullptr;
    if (gCurrent == this) gCurrent = nullptr;
}

// Reads the list published by the last BeginFrame, so the answer is the same throughout a frame. A
// touch is still found in the frame in which it ends.
std::optional<Touch> Input::GetTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return t;
    return std::nullopt;
}

bool Input::GetKey(Key key) const {
    return state_->keyHeld[Index(key)];
}
bool Input::GetKeyDown(Key key) const {
    return state_->keyDown[Index(key)];
}
bool Input::GetKeyUp(Key key) const {
    return state_->keyUp[Index(key)];
}

Vec2 Input::MousePosition() const {
    return state_->pointer;
}

bool Input::GetMouseButton(MouseButton button) const {
    // The left button is read from its touch, the others from their flags, and a press and release
    // within one frame shows the difference. Left reads as held and down in that frame and as up
    // in the next; right reads as down and up in the same frame and never as held.
    if (button != MouseButton::Left) return state_->buttonHeld[Index(button)];
    std::optional<Touch> t = GetTouch(kMouseTouchId);
    return t && !IsOver(t->phase);
}

bool Input::GetMouseButtonDown(MouseButton button) const {
    if (button != MouseButton::Left) return state_->buttonDown[Index(button)];
    std::optional<Touch> t = GetTouch(kMouseTouchId);
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(MouseButton button) const {
    if (button != MouseButton::Left) return state_->buttonUp[Index(button)];
    std::optional<Touch> t = GetTouch(kMouseTouchId);
    return t && IsOver(t->phase);
}

Vec2 Input::MouseScrollDelta() const {
    return state_->wheel;
}

void Input::SetLaneTapPositions(const std::array<Vec2, 4>& screenPositions) {
    // Indexed by lane, 0 for D and Left through 3 for K and Right. Touches already held move there
    // in the next BeginFrame.
    state_->lanes = screenPositions;
}

void Input::ClearLaneTapPositions() {
    state_->lanes.reset();
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 screenPosition) {
    using K = State::Kind;
    // Moved and Stationary both become a move, and a move to the same position leaves the touch as
    // it is.
    K kind = phase == TouchPhase::Began      ? K::TouchDown
             : phase == TouchPhase::Ended    ? K::TouchUp
             : phase == TouchPhase::Canceled ? K::TouchCancel
                                             : K::TouchMove;
    state_->queue.emplace_back(kind, fingerId, screenPosition);
}

void Input::InjectKey(Key key, bool down) {
    State::Event e(down ? State::Kind::KeyDown : State::Kind::KeyUp);
    e.key = key;
    state_->queue.push_back(e);
}

// Queues input without touching what the queries see. The finger map is the exception: it changes
// at once, so that later events in the same frame find the right id.
void Input::HandleEvent(const SDL_Event& e) {
    using K = State::Kind;
    State& s = *state_;
    auto pixels = [&](float x, float y) {
        return s.display ? s.display->WindowToPixels({x, y}) : Vec2{x, y};
    };
    auto fingerPixels = [&](float x, float y) {
        // SDL gives finger positions as fractions of the window: x = 0.5 on a display 1920 pixels
        // wide becomes 960. Mouse positions come in window units and go through WindowToPixels
        // instead.
        return s.display ? Vec2{x * static_cast<float>(s.display->Width()),
                                y * static_cast<float>(s.display->Height())}
                         : Vec2{x, y};
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;  // a finger, seen as a finger
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Vec2 at = pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.button.button == SDL_BUTTON_LEFT) {
                s.queue.push_back(
                    State::Event{down ? K::TouchDown : K::TouchUp, kMouseTouchId, at});
            } else if (e.button.button == SDL_BUTTON_RIGHT ||
                       e.button.button == SDL_BUTTON_MIDDLE) {
                State::Event ev{down ? K::ButtonDown : K::ButtonUp, 0, at};
                ev.button =
                    e.button.button == SDL_BUTTON_RIGHT ? MouseButton::Right : MouseButton::Middle;
                s.queue.push_back(ev);
            }
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            s.queue.push_back(State::Event{
                K::PointerMove, kMouseTouchId,
                pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
            return;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // SDL reports a flipped wheel with its signs reversed; multiplying by -1 turns them
            // back.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            s.queue.push_back(
                State::Event{K::Wheel, 0, Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, seen as the mouse
            Vec2 at = fingerPixels(e.tfinger.x, e.tfinger.y);
            auto it = s.fingers.find(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // A finger that is already known keeps its id. Motion or release of an unknown
                // finger is dropped below.
                if (it == s.fingers.end())
                    it = s.fingers.emplace(e.tfinger.fingerId, s.FreeFingerId()).first;
                s.queue.push_back(State::Event{K::TouchDown, it->second, at});
            } else if (it != s.fingers.end()) {
                s.queue.push_back(State::Event{e.type == SDL_FINGERUP ? K::TouchUp : K::TouchMove,
                                               it->second, at});
                if (e.type == SDL_FINGERUP) s.fingers.erase(it);
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return;
            std::optional<Key> key = KeyOf(e.key.keysym.scancode);
            if (key) InjectKey(*key, e.type == SDL_KEYDOWN);
            return;
        }
        case SDL_WINDOWEVENT:
            // Queued like the rest, so that the release takes place in BeginFrame, after the
            // events that came before it in the queue.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) s.queue.emplace_back(K::FocusLost);
            return;
        default:
            return;
    }
}

void Input::BeginFrame() {
    State& s = *state_;
    // Touches that ended last frame have been visible for a whole frame and go now. This has to
    // come before pending ends are applied below, or those touches would vanish without being seen
    // to end.
    std::erase_if(s.records, [](const State::Record& r) { return IsOver(r.touch.phase); });
    s.ended.clear();
    for (State::Record& r : s.records) {
        r.previous = r.touch.position;
        if (r.pendingEnd) {
            r.touch.phase = *r.pendingEnd;
            r.pendingEnd.reset();
            // Listed as ended again, so that a new down on this id waits one more frame instead of
            // reviving a touch that is just ending.
            s.ended.push_back(r.touch.fingerId);
        } else {
            // Holds unless a move in this frame changes it.
            r.touch.phase = TouchPhase::Stationary;
        }
    }
    s.keyDown = {};
    s.keyUp = {};
    s.buttonDown = {};
    s.buttonUp = {};
    s.wheel = {};

    // Events held back last frame go first, in the order they arrived.
    s.work.clear();
    s.work.insert(s.work.end(), s.carried.begin(), s.carried.end());
    s.work.insert(s.work.end(), s.queue.begin(), s.queue.end());
    s.carried.clear();
    s.queue.clear();
    for (const State::Event& e : s.work)
        if (!s.Apply(e)) s.carried.push_back(e);
    s.SyncLaneTouches();

    touches_.clear();
    for (State::Record& r : s.records) {
        // Several moves in one frame add up: from x = 100 to 130 and back to 120 gives a delta of
        // 20. A touch that has just begun reports zero, even if it moved within the frame.
        r.touch.deltaPosition =
            r.touch.phase == TouchPhase::Began ? Vec2{} : r.touch.position - r.previous;
        touches_.push_back(r.touch);
    }
}

}  // namespace eng
