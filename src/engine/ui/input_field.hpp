#pragma once
// A one-line text input: a press selects it (and starts the platform's text input), typed UTF-8
// is inserted at the caret (normalised to NFC, control characters dropped, cut to the character
// limit, counted in code points), Backspace, Delete, Left, Right, Home and End edit and move the
// caret, and Enter or a press elsewhere ends the edit. onValueChanged follows every change of the
// text; onEndEdit comes once per edit, when it ends. The text shows in its text component, the
// placeholder graphic only while the text is empty, and a blinking caret while it is selected.
// Input arrives from the event system. Main thread only.
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/signal.hpp"

namespace eng::ui {

class Graphic;
class Image;
class Text;

class InputField : public Cloneable<InputField, Selectable>,
                   public PointerClickHandler,
                   public SelectHandler {
public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // 0 for no limit.
    std::size_t CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(std::size_t limit);

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_; }
    // A byte index into the text.
    std::size_t CaretPosition() const { return caret_; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnEditKey(EditKey key) override;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RemapRefs(RefRemap& remap) override;

private:
    void Change(std::string text, std::size_t caret);
    void Show();
    void ShowCaret(bool visible);
    std::string Limited(std::string text) const;

    std::string text_;
    std::size_t characterLimit_ = 0;
    std::size_t caret_ = 0;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<Image> caretImage_;
};

}  // namespace eng::ui
