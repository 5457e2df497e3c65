/*
 * Holds one line of cleaned text and a caret that is a byte offset on a code point boundary.
 * Typing, editing keys, SetText and a lowered limit replace the text through Change, which stores
 * it, updates the visible components and then raises onValueChanged. OnSelect and OnDeselect open
 * and close an edit; Submit and OnDisable close it by clearing the event system's selection. While
 * an edit is open, Update blinks a caret image that is made on first use.
 */
#include "engine/ui/input_field.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/unicode_text.hpp"

namespace eng::ui {
namespace {

// A typed line keeps no line breaks, tabs or other control characters.
std::string Printable(std::string_view text) {
    std::string out;
    // The unsigned cast keeps the bytes of multi-byte UTF-8 characters, which are 0x80 and up; as
    // signed chars they would be negative and get dropped.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

}  // namespace

// Text that is equal after cleaning raises no signal and leaves the caret alone. Otherwise npos,
// which Change cuts to the text's length, puts the caret at the end.
void InputField::SetText(std::string_view text) {
    std::string next = Limited(NormalizeText(Printable(text)));
    if (next == text_) return;
    Change(std::move(next), std::string::npos);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    text_ = Limited(NormalizeText(Printable(text)));
    caret_ = text_.size();
    Show();
}

void InputField::SetCharacterLimit(std::size_t limit) {
    characterLimit_ = limit;
    std::string limited = Limited(text_);
    if (limited != text_) Change(std::move(limited), std::string::npos);
}

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ == 0) return text;
    return std::string(FirstCodepoints(text, characterLimit_));
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text) text->SetMarkup(Markup::Plain);
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

// Everything is stored and shown before the signal, so a listener that reads the field sees the
// new text and caret.
void InputField::Change(std::string text, std::size_t caret) {
    text_ = std::move(text);
    caret_ = std::min(caret, text_.size());
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Text* t = textComponent_.Get()) t->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::OnPointerClick(const PointerEvent&) {
    // The press already selected the field; a click on a selected field keeps it selected.
}

void InputField::OnSelect() {
    if (!IsInteractable()) {
        // A field that cannot be used gives the selection back without setting focused_, so no
        // edit starts and OnDeselect raises no onEndEdit.
        if (EventSystem* es = EventSystem::Current()) es->SetSelected(nullptr);
        return;
    }
    focused_ = true;
    caret_ = text_.size();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before the signal, so a second OnDeselect from inside a listener returns at once and
    // the edit ends only once.
    focused_ = false;
    ShowCaret(false);
    onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return;
    std::string typed = Printable(utf8);
    if (typed.empty()) return;
    std::string before = text_.substr(0, caret_);
    std::string after = text_.substr(caret_);
    // The typed text is normalised together with what precedes the caret, so a combining accent
    // typed after an existing "e" joins it as one code point.
    std::string head = NormalizeText(before + typed);
    if (characterLimit_ > 0) {
        // Text after the caret keeps its place and the typed end is cut instead: with a limit of 5
        // and 2 code points after the caret, the head may have 3.
        std::size_t room =
            characterLimit_ > CodepointCount(after) ? characterLimit_ - CodepointCount(after) : 0;
        head = std::string(FirstCodepoints(head, room));
    }
    if (head == before) return;
    std::size_t caret = head.size();
    Change(head + after, caret);
}

void InputField::OnEditKey(EditKey key) {
    if (!focused_) return;
    switch (key) {
        case EditKey::Backspace:
            if (caret_ > 0) {
                // Steps over a whole code point, not a byte: behind a two-byte "é" at the start,
                // the caret goes from 2 to 0 and both bytes go.
                std::size_t from = PreviousCodepoint(text_, caret_);
                Change(text_.substr(0, from) + text_.substr(caret_), from);
            }
            break;
        case EditKey::Delete:
            if (caret_ < text_.size())
                Change(text_.substr(0, caret_) + text_.substr(NextCodepoint(text_, caret_)),
                       caret_);
            break;
        case EditKey::Left:
            caret_ = PreviousCodepoint(text_, caret_);
            break;
        case EditKey::Right:
            caret_ = NextCodepoint(text_, caret_);
            break;
        case EditKey::Home:
            caret_ = 0;
            break;
        case EditKey::End:
            caret_ = text_.size();
            break;
        case EditKey::Submit:
            // When the event system does not have this field selected, clearing its selection
            // would not end this edit, so the field ends it itself.
            if (EventSystem* es = EventSystem::Current(); es && es->Selected() == this)
                es->SetSelected(nullptr);
            else
                OnDeselect();
            break;
    }
}

void InputField::Start() {
    Show();
}

void InputField::Update() {
    if (!focused_) return;
    // Half a second on, half a second off, in real time.
    double t = GetWorld().GetTime().unscaledTime;
    // At 3.2 seconds the remainder is 0.2 and the caret shows; at 3.7 it is hidden.
    ShowCaret(std::fmod(t, 1.0) < 0.5);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (EventSystem* es = EventSystem::Current(); es && es->Selected() == this)
        es->SetSelected(nullptr);
    ShowCaret(false);
}

void InputField::ShowCaret(bool visible) {
    Text* text = textComponent_.Get();
    Image* caret = caretImage_.Get();
    if (!visible || !text) {
        if (caret) caret->SetEnabled(false);
        return;
    }
    if (!caret) {
        SceneObject* o = GetWorld().CreateObject("Caret", &text->Owner());
        RectTransform::Ensure(*o);
        caret = o->AddComponent<Image>();
        // The caret lies over the text and must not take presses meant for the field.
        caret->SetRaycastTarget(false);
        caretImage_ = caret;
    }
    caret->SetColor(text->GetColor());
    caret->SetEnabled(true);
    Rect r = text->CaretRect(caret_);
    RectTransform& rt = RectTransform::Ensure(caret->Owner());
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With its pivot at the bottom-left, the caret's anchored position is the corner that
    // CaretRect gives.
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({r.width, r.height});
    // The text's own pivot is its origin; the caret's anchor is the text's centre.
    Rect own = text->GetRectTransform() ? text->GetRectTransform()->GetRect() : Rect{};
    // For a 200 wide text with its pivot at the left edge, the centre is at 100, so a caret at x
    // 30 gets -70.
    rt.SetAnchoredPosition({r.x - (own.x + own.width / 2), r.y - (own.y + own.height / 2)});
}

void InputField::RemapRefs(RefRemap& remap) {
    Selectable::RemapRefs(remap);
    remap.Remap(textComponent_);
    remap.Remap(placeholder_);
    remap.Remap(caretImage_);
}

}  // namespace eng::ui
