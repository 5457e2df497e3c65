/*
 * Feeds keys, mouse events, fingers and injected touches into an Input and checks the touches,
 * keys and buttons it reports. Events gather between frames, and BeginFrame turns them into the
 * state that the queries return, so each test alternates between sending input and beginning a
 * frame. The sources share one list of touches but use different ids: 0 for the mouse, numbers
 * from 1 for fingers, and 100 plus the lane for lane keys. The helpers build SDL events and
 * shorten a frame's touches to strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/display.hpp"

namespace eng {
namespace {

constexpr float kTolerance = 1e-4f;  // pixels

// The index is the lane, and the touch of lane i has the id 100 + i: key D is lane 0 and gives
// touch 100, Right is lane 3 and gives 103.
const std::array<Vec2, 4> kLanes{Vec2{100, 900}, Vec2{200, 900}, Vec2{300, 900}, Vec2{400, 900}};

// The touches of the frame as "id:phase", in their order.
std::vector<std::string> Phases(const Input& input) {
    // Indexed by the value of the phase, so the names must stay in the order of TouchPhase.
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::vector<std::string> out;
    for (const Touch& t : input.Touches())
        out.push_back(std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)]);
    return out;
}
using Frame = std::vector<std::string>;

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the coordinates have to go into the member that matches the event
    // type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Fills in the scancode but not the keycode. A repeat other than 0 marks an event that the system
// generates while a key is held down.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

TEST(InputTest, LaneKeysHeldTogetherAreSimultaneousTouchesAtTheLanes) {
    Input input;
    input.SetLaneTapPositions(kLanes);
    input.InjectKey(Key::D, true);
    input.InjectKey(Key::Right, true);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"100:Began", "103:Began"}));
    EXPECT_EQ(input.GetTouch(103)->position, kLanes[3]);
    EXPECT_TRUE(input.GetKeyDown(Key::D));

    input.InjectKey(Key::Up, true);    // a third lane joins
    input.InjectKey(Key::Left, true);  // lane 0's other key: still one touch
    input.BeginFrame();
    // Touches keep the order in which they began, not that of their ids, so the new 102 comes
    // after 103.
    EXPECT_EQ(Phases(input), (Frame{"100:Stationary", "103:Stationary", "102:Began"}));

    // Left still holds lane 0, so letting go of D does not end touch 100. It ends below, once Left
    // is released too.
    input.InjectKey(Key::D, false);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"100:Stationary", "103:Stationary", "102:Stationary"}));
    input.InjectKey(Key::Left, false);
    input.InjectKey(Key::Right, false);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"100:Ended", "103:Ended", "102:Stationary"}));
    // An ended touch is reported for one frame and is gone in the next.
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"102:Stationary"}));
    EXPECT_TRUE(input.GetKey(Key::Up));
}

TEST(InputTest, ATapBetweenTwoFramesIsSeenInBoth) {
    Input input;
    input.SetLaneTapPositions(kLanes);
    // Three changes arrive before one frame. A lane's touch takes one of them per frame, so they
    // come out as Began, Ended and Began; handling them all at once would lose the first tap.
    input.InjectKey(Key::F, true);
    input.InjectKey(Key::F, false);
    input.InjectKey(Key::F, true);  // a second tap waits its turn
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"101:Began"}));
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"101:Ended"}));
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"101:Began"}));
}

TEST(InputTest, LaneKeysWithoutLanePositionsAreOnlyKeys) {
    Input input;
    input.InjectKey(Key::J, true);
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_TRUE(input.GetKey(Key::J));

    input.InjectKey(Key::J, false);
    input.SetLaneTapPositions(kLanes);
    input.InjectKey(Key::K, true);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"103:Began"}));
    // Moving a lane while its key is held moves the touch with it, although no new key event came
    // in.
    input.SetLaneTapPositions({kLanes[0], kLanes[1], kLanes[2], Vec2{450, 880}});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"103:Moved"}));
    EXPECT_EQ(input.GetTouch(103)->position, (Vec2{450, 880}));
    // Taking the positions away cancels the held touch instead of ending it, so it does not pass
    // for a normal release.
    input.ClearLaneTapPositions();
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"103:Canceled"}));
}

TEST(InputTest, TheMouseIsTouchZeroAndThePointer) {
    Input input;
    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 10, 20));
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());  // hovering is no touch
    EXPECT_EQ(input.MousePosition(), (Vec2{10, 20}));

    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 30, 40));
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"0:Began"}));
    EXPECT_EQ(input.GetTouch(0)->position, (Vec2{30, 40}));
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Left));

    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 35, 52));
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"0:Moved"}));
    // The change since the press at (30, 40): 35 - 30 = 5 and 52 - 40 = 12.
    EXPECT_NEAR(input.GetTouch(0)->deltaPosition.x, 5, kTolerance);
    EXPECT_NEAR(input.GetTouch(0)->deltaPosition.y, 12, kTolerance);
    EXPECT_FALSE(input.GetMouseButtonDown(MouseButton::Left));

    input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 35, 52));
    // The right button shows as a mouse button but makes no touch: the frame lists just the end of
    // the left one's.
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT));
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"0:Ended"}));
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Right));
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());

    // Mouse events that a touch screen made up from a finger are left to the finger.
    SDL_Event fake = Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    fake.button.which = SDL_TOUCH_MOUSEID;
    input.HandleEvent(fake);
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());

    // An injected touch 0 presses the pointer too.
    input.InjectTouch(0, TouchPhase::Began, {7, 8});
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), (Vec2{7, 8}));
}

TEST(InputTest, FingersTakeTheLowestFreeIdsInOutputPixels) {
    std::string error;
    auto display = Display::Open({DisplayMode::Headless, 540, 960, ""}, error);
    ASSERT_TRUE(display) << error;
    World world;
    Input input;
    // SDL gives finger positions as fractions of the window, so Input needs the display's size to
    // turn them into pixels.
    input.Attach(world, display.get());
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input.HandleEvent(e);
    };
    finger(SDL_FINGERDOWN, 900, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 901, 0.1f, 0.1f);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"1:Began", "2:Began"}));
    // 0.5 of the width 540 is 270, and 0.25 of the height 960 is 240.
    EXPECT_NEAR(input.GetTouch(1)->position.x, 270, kTolerance);
    EXPECT_NEAR(input.GetTouch(1)->position.y, 240, kTolerance);

    finger(SDL_FINGERUP, 900, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 902, 0.9f, 0.9f);  // id 1 is free again, but still ending
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"1:Ended", "2:Stationary"}));
    input.BeginFrame();
    // The waiting finger takes id 1 one frame later and goes to the end of the list, as it began
    // after touch 2. Its x is 0.9 of 540, which is 486.
    EXPECT_EQ(Phases(input), (Frame{"2:Stationary", "1:Began"}));
    EXPECT_NEAR(input.GetTouch(1)->position.x, 486, kTolerance);
}

TEST(InputTest, EscapeIsBackAndLosingFocusReleasesEverything) {
    Input input;
    input.SetLaneTapPositions(kLanes);
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F));
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3));
    input.InjectTouch(5, TouchPhase::Began, {1, 1});
    input.BeginFrame();
    EXPECT_TRUE(input.BackPressed());
    EXPECT_TRUE(input.GetKeyDown(Key::F3));
    EXPECT_EQ(Phases(input), (Frame{"101:Began", "5:Began"}));

    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1));  // auto-repeat
    input.BeginFrame();
    EXPECT_FALSE(input.BackPressed());
    // A repeat event is no new press, yet the key still counts as held.
    EXPECT_TRUE(input.GetKey(Key::Back));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    // After the focus is lost, the key releases may never reach this window, so whatever is held
    // has to be let go here. Touches end as Canceled rather than Ended, and held keys report that
    // they went up.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleEvent(focus);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Frame{"101:Canceled", "5:Canceled"}));
    EXPECT_FALSE(input.GetKey(Key::F));
    EXPECT_TRUE(input.GetKeyUp(Key::Back));
}

}  // namespace
}  // namespace eng
