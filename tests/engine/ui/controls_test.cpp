/*
 * Drives toggles, sliders, input fields and scroll views the way a player would: pointer, text and
 * key events go into the scene's event system, and the tests read back the control's value, the
 * rectangles it moves and the notifications it sent. FieldScene and ScrollScene hold the setup
 * shared by the tests of one control. Time passes only where a test steps the world, which matters
 * for the blinking caret and the glide after a flick.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/scene_object.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "ui_test_scene.hpp"

namespace {

using eng::TouchPhase;
using eng::Vec2;
using eng::ui::RectTransform;
using uitest::UiScene;

constexpr int kW = 640, kH = 1136;  // one pixel per canvas unit

// Turns a point measured from the bottom left into screen coordinates, whose y runs down from the
// top: height 500 becomes y 636.
Vec2 Screen(float x, float yFromBottom) {
    return {x, kH - yFromBottom};
}

SDL_Event TextEvent(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // strncpy stops one byte short of the buffer and fills what a short text leaves over with
    // zeros, which terminates it. A text too long for one SDL event would be cut, perhaps inside a
    // UTF-8 letter.
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    return e;
}

SDL_Event KeyEvent(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

TEST(Toggle, AClickFlipsItAndShowsTheMark) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    auto* box = scene.Panel("Box", canvas, {{0, 0}, {0, 0}, {100, 100}, {80, 80}});
    auto* mark = scene.Panel("Mark", &box->Owner(), UiScene::Fill());
    // The mark lies over the whole box, so as a raycast target it would be hit in the box's place.
    mark->SetRaycastTarget(false);
    auto* toggle = box->Owner().AddComponent<eng::ui::Toggle>();
    toggle->SetMark(mark);
    std::vector<bool> seen;
    auto sub = toggle->onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
    // Handing over the mark already hides it, as the toggle starts off.
    EXPECT_FALSE(mark->Enabled());

    scene.Tap(Screen(100, 100));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->Enabled());
    scene.Tap(Screen(100, 100));
    // The second tap left the toggle off, so this turns it on again: the mark follows, but the
    // list of notifications does not grow.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(mark->Enabled());
}

TEST(Slider, FollowsThePointerAndDrivesItsFillAndHandle) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    // With its pivot on the left edge the slider runs from x 100 to 500, so a pointer at x gives
    // (x - 100) / 400 of the range: 200 is 0.25, or 2.5 of 10.
    auto* back = scene.Panel("Slider", canvas, {{0, 0}, {0, 0}, {100, 500}, {400, 40}, {0, 0.5f}});
    auto* fill = scene.Object("Fill", &back->Owner(), UiScene::Fill());
    auto* area = scene.Object("HandleArea", &back->Owner(), UiScene::Fill());
    auto* handle = scene.Object("Handle", area, {{0, 0}, {0, 1}, {}, {20, 0}});
    auto* slider = back->Owner().AddComponent<eng::ui::Slider>();
    slider->SetRange(0, 10);
    slider->SetFillRect(fill->GetComponent<RectTransform>());
    slider->SetHandleRect(handle->GetComponent<RectTransform>());
    std::vector<float> values;
    auto sub = slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });

    scene.events.ProcessPointer(0, TouchPhase::Began, Screen(200, 500));  // a quarter along
    EXPECT_NEAR(slider->Value(), 2.5f, 0.01f);
    scene.events.ProcessPointer(0, TouchPhase::Moved, Screen(300, 520));
    EXPECT_NEAR(slider->Value(), 5, 0.01f);
    // The press began on the slider, so it keeps following a pointer that has left it, and the
    // value stops at the end of the range.
    scene.events.ProcessPointer(0, TouchPhase::Moved, Screen(900, 520));  // past the end
    scene.events.ProcessPointer(0, TouchPhase::Ended, Screen(900, 520));
    EXPECT_NEAR(slider->Value(), 10, 0.01f);
    // One notification for the press and one for each of the two moves; the release at the same
    // point changes nothing and adds none.
    EXPECT_EQ(values.size(), 3u);

    slider->SetValueWithoutNotify(4);
    EXPECT_EQ(values.size(), 3u);
    // The slider moves anchors, not sizes: 4 of 10 puts the fill's far anchor and the handle at
    // 0.4 of their parents.
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->AnchorMax().x, 0.4f, 1e-5f);
    EXPECT_NEAR(handle->GetComponent<RectTransform>()->AnchorMin().x, 0.4f, 1e-5f);
    // The fill's right edge is 40% along the slider, on screen.
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->WorldCorners()[1].x, 100 + 160, 0.05f);

    slider->SetWholeNumbers(true);
    slider->SetValue(6.6f);
    EXPECT_EQ(slider->Value(), 7);
    slider->SetDirection(eng::ui::SliderDirection::RightToLeft);
    // Running the other way, the fill hangs on the right edge and its near anchor moves: 1 - 7 /
    // 10 = 0.3.
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->AnchorMin().x, 0.3f, 1e-5f);
}

// A search field with its label and hint, recording each change and each end of an edit. The
// callbacks capture this, so the scene must stay where it was built and not be copied or moved.
struct FieldScene : UiScene {
    FieldScene() : UiScene(kW, kH) {
        auto* canvas = Canvas("Canvas");
        auto* back = Panel("Search", canvas, {{0, 0}, {0, 0}, {300, 800}, {500, 80}});
        auto* label = Object("Text", &back->Owner(), Fill())->AddComponent<eng::ui::Text>();
        // Label and hint cover the field, so both stay out of raycasts and a tap reaches the
        // field's own panel.
        label->SetRaycastTarget(false);
        auto* hint = Object("Placeholder", &back->Owner(), Fill())->AddComponent<eng::ui::Text>();
        hint->SetText("Tìm bài hát...");
        hint->SetRaycastTarget(false);
        field = back->Owner().AddComponent<eng::ui::InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        text = label;
        placeholder = hint;
        changed =
            field->onValueChanged.Subscribe([this](const std::string& s) { changes.push_back(s); });
        ended = field->onEndEdit.Subscribe([this](const std::string& s) { ends.push_back(s); });
    }
    void Type(const char* utf8) { events.HandleEvent(TextEvent(utf8)); }
    void Key(SDL_Keycode key) { events.HandleEvent(KeyEvent(key)); }

    eng::ui::InputField* field;
    eng::ui::Text* text;
    eng::ui::Text* placeholder;
    std::vector<std::string> changes, ends;
    // Declared after the vectors, so they are destroyed before the lists their callbacks write to.
    eng::ui::Subscription changed, ended;
};

TEST(InputField, TypesUtf8AtTheCaretAndEndsTheEditOnce) {
    FieldScene s;
    // Typing without focus is dropped: it adds no text, and no entry to the changes compared at
    // the end.
    s.Type("ignored before selection");
    EXPECT_EQ(s.field->GetText(), "");

    s.Tap(Screen(300, 800));
    EXPECT_TRUE(s.field->IsFocused());
    s.Type("Đi");
    s.Type("e\xCC\x82");  // e and a combining circumflex, typed apart
    s.Type("̀");           // then a combining grave
    EXPECT_EQ(s.field->GetText(), "Điề");
    EXPECT_EQ(s.text->GetText(), "Điề");
    EXPECT_FALSE(s.placeholder->Enabled());

    s.Key(SDLK_BACKSPACE);  // one letter, not one byte
    EXPECT_EQ(s.field->GetText(), "Đi");
    s.Key(SDLK_HOME);
    s.Type("X");
    s.Key(SDLK_END);
    s.Type("\n!");  // a line break is no part of a one-line field
    EXPECT_EQ(s.field->GetText(), "XĐi!");
    // The caret steps back to stand before the exclamation mark, and Delete removes the letter
    // after it.
    s.Key(SDLK_LEFT);
    s.Key(SDLK_DELETE);
    EXPECT_EQ(s.field->GetText(), "XĐi");
    EXPECT_TRUE(s.ends.empty());

    s.Key(SDLK_RETURN);
    EXPECT_FALSE(s.field->IsFocused());
    EXPECT_EQ(s.ends, (std::vector<std::string>{"XĐi"}));
    // One entry for each event that altered the text. Home, End, Left and Return add none, and the
    // accents typed after a letter show up as that letter changing.
    EXPECT_EQ(s.changes,
              (std::vector<std::string>{"Đi", "Điê", "Điề", "Đi", "XĐi", "XĐi!", "XĐi"}));

    // A press elsewhere ends an edit too.
    s.Tap(Screen(300, 800));
    // The field spans heights 760 to 840, so this lands on empty canvas. The second entry belongs
    // to the edit begun by the tap before.
    s.Tap(Screen(300, 100));
    EXPECT_EQ(s.ends.size(), 2u);
}

TEST(InputField, KeepsToItsCharacterLimitInLetters) {
    FieldScene s;
    s.field->SetCharacterLimit(4);
    s.Tap(Screen(300, 800));
    // Arrives as one event and is cut to the first four letters rather than refused. Counting
    // bytes would cut earlier, as the accented letter takes more than one.
    s.Type("Việt Nam");
    EXPECT_EQ(s.field->GetText(), "Việt");
    s.Type("!");
    EXPECT_EQ(s.field->GetText(), "Việt");
    s.field->SetText("");
    // The hint returns as soon as the text is empty, even though the field was not deselected.
    EXPECT_TRUE(s.placeholder->Enabled());
}

TEST(InputField, ShowsABlinkingCaretWhileSelected) {
    FieldScene s;
    s.Tap(Screen(300, 800));
    s.Type("ab");
    s.world.Step(0.1);
    eng::SceneObject* caret = s.text->Owner().FindChild("Caret");
    ASSERT_NE(caret, nullptr);
    auto* image = caret->GetComponent<eng::ui::Image>();
    EXPECT_TRUE(image->Enabled());
    // After the text "ab", to the right of where the text begins.
    float caretX = caret->GetComponent<RectTransform>()->WorldCorners()[0].x;
    // The field is 500 wide around x 300, so its left edge is at 300 - 250 = 50; the caret must
    // stand at least 10 beyond it.
    EXPECT_GT(caretX, 300 - 250 + 10);
    // Now 0.6 seconds have passed since typing, which falls in the hidden part of the blink.
    s.world.Step(0.5);
    EXPECT_FALSE(image->Enabled());
    s.Key(SDLK_RETURN);
    s.world.Step(0.5);
    EXPECT_FALSE(image->Enabled());
}

// A 400 x 400 viewport over content of 1000 x 1400 pinned by its top left corner. That leaves 600
// units of travel sideways and 1000 up, so the content's x runs from 0 to -600 and its y from 0 to
// 1000.
struct ScrollScene : UiScene {
    ScrollScene() : UiScene(kW, kH) {
        auto* canvas = Canvas("Canvas");
        auto* view = Panel("View", canvas, {{0, 0}, {0, 0}, {100, 100}, {400, 400}, {0, 0}});
        scroll = view->Owner().AddComponent<eng::ui::ScrollRect>();
        content = Object("Content", &view->Owner(), {{0, 1}, {0, 1}, {}, {1000, 1400}, {0, 1}})
                      ->GetComponent<RectTransform>();
        scroll->SetContent(content);
    }
    eng::ui::ScrollRect* scroll;
    RectTransform* content;
};

TEST(ScrollRect, DragsAndStaysInsideTheViewport) {
    ScrollScene s;
    EXPECT_NEAR(s.scroll->VerticalNormalizedPosition(), 1, 1e-4f);  // at the top
    EXPECT_NEAR(s.scroll->HorizontalNormalizedPosition(), 0, 1e-4f);

    s.Drag(Screen(300, 300), Screen(200, 450));  // content up 150, left 100
    EXPECT_NEAR(s.content->AnchoredPosition().x, -100, 0.01f);
    EXPECT_NEAR(s.content->AnchoredPosition().y, 150, 0.01f);
    // Vertical position counts from the bottom, 1 being the top: 150 of 1000 scrolled gives 0.85.
    // Horizontal counts from the left.
    EXPECT_NEAR(s.scroll->VerticalNormalizedPosition(), 1 - 150.0f / 1000, 1e-4f);
    EXPECT_NEAR(s.scroll->HorizontalNormalizedPosition(), 100.0f / 600, 1e-4f);

    // Dragged far past both ends, the content stops at its edges.
    s.Drag(Screen(300, 300), Screen(-2000, -2000));
    EXPECT_NEAR(s.scroll->HorizontalNormalizedPosition(), 1, 1e-4f);
    EXPECT_NEAR(s.scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    s.Drag(Screen(300, 300), Screen(3000, 3000));
    EXPECT_NEAR(s.scroll->HorizontalNormalizedPosition(), 0, 1e-4f);
    EXPECT_NEAR(s.scroll->VerticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_NEAR(s.content->AnchoredPosition().y, 1000, 0.01f);
}

TEST(ScrollRect, NormalizedPositionSetsTheContentAndReportsMoves) {
    ScrollScene s;
    std::vector<Vec2> seen;
    auto sub = s.scroll->onValueChanged.Subscribe([&](Vec2 v) { seen.push_back(v); });
    s.scroll->SetVerticalNormalizedPosition(0.25f);
    // (1 - 0.25) * 1000 = 750 up; below, 0.5 * 600 = 300 to the left.
    EXPECT_NEAR(s.content->AnchoredPosition().y, 750, 0.01f);
    s.scroll->SetNormalizedPosition({0.5f, 0.25f});
    EXPECT_NEAR(s.content->AnchoredPosition().x, -300, 0.01f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen.back().x, 0.5f, 1e-4f);
    s.scroll->SetNormalizedPosition({0.5f, 0.25f});  // no move, no report
    EXPECT_EQ(seen.size(), 2u);

    // Content smaller than the viewport rests at its top and does not move.
    s.content->SetSizeDelta({200, 200});
    // Resizing the content is followed by an explicit Clamp, since no frame is stepped here to
    // bring it back from (-300, 750).
    s.scroll->Clamp();
    EXPECT_NEAR(s.content->AnchoredPosition().y, 0, 0.01f);
    EXPECT_NEAR(s.content->AnchoredPosition().x, 0, 0.01f);
    s.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(s.content->AnchoredPosition().y, 0, 0.01f);
}

TEST(ScrollRect, GlidesAfterAFlickAndStops) {
    ScrollScene s;
    s.scroll->SetHorizontal(false);
    s.events.ProcessPointer(0, TouchPhase::Began, Screen(300, 200));
    for (int i = 1; i <= 4; ++i) {
        s.events.ProcessPointer(0, TouchPhase::Moved, Screen(300, 200 + 30 * i));
        // A frame has to pass between moves for the drag to have a speed: 30 units in 1/60 of a
        // second is 1800 a second.
        s.world.Step(1.0 / 60);
    }
    s.events.ProcessPointer(0, TouchPhase::Ended, Screen(300, 320));
    float released = s.content->AnchoredPosition().y;
    s.world.Step(1.0 / 60);
    EXPECT_GT(s.content->AnchoredPosition().y, released);
    // Ten seconds of frames, enough for the glide to die out or meet the end of the content.
    for (int i = 0; i < 600; ++i)
        s.world.Step(1.0 / 60);
    // Exactly zero, not just small: a remainder would keep the content creeping and fail the last
    // check.
    EXPECT_EQ(s.scroll->Velocity().y, 0);
    float rest = s.content->AnchoredPosition().y;
    EXPECT_LE(rest, 1000.01f);
    s.world.Step(1.0 / 60);
    EXPECT_EQ(s.content->AnchoredPosition().y, rest);
}

}  // namespace
