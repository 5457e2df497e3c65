#pragma once
// The dialogue box: shown before and after the songs that have dialogue, in the tutorial's
// explanations and when the try week is first lost. It loads a dialogue text (dialog_text.hpp),
// shows one entry at a time with its speaker's portrait, types the message out at 0.05 s a
// character with a repeating voice blip, and advances on a tap on the box or, in auto-run mode,
// a second after a line is typed. Passing the last line hides the box and calls its closing
// action, exactly once (also when the box is deactivated or destroyed first).
//
// A box shows one text in its life: callers make a fresh box for each dialogue. A text that
// cannot be read, holds no usable line, is not valid UTF-8, names a speaker with no portrait or
// has a line too long for the box logs what is wrong; the box still shows what it can and closes.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/ui/ui_events.hpp"

namespace eng {
class AudioClip;
class SceneObject;
struct TextAsset;
namespace ui {
class Text;
}
}  // namespace eng

namespace br {

class Dialog : public eng::Cloneable<Dialog>, public eng::ui::PointerClickHandler {
public:
    static constexpr float kSecondsPerCharacter = 0.05f;
    static constexpr double kAutoRunSeconds = 1.0;
    static constexpr const char* kDefaultVoice = "Audio/pixelText";
    static constexpr const char* kTapSound = "clickText";

    // Runs nobody watches (headless, the autoplay bot, a script) set this, so that every box runs
    // by itself and no song waits on a dialogue for ever.
    static inline bool unattended = false;

    eng::Ref<eng::SceneObject> opPlayer;
    eng::Ref<eng::SceneObject> myPlayer;
    bool isUseCustomCharacter = false;
    std::vector<eng::Ref<eng::SceneObject>> listCustomPlayer;
    eng::Ref<eng::ui::Text> dialogText;
    std::string dialogTextId;
    std::shared_ptr<const eng::TextAsset> dialogTextAsset;
    bool isRandomText = false;
    std::shared_ptr<const eng::AudioClip> opPlayerSound;
    std::shared_ptr<const eng::AudioClip> myPlayerSound;
    bool autoRun = false;

    std::vector<std::string> lines;
    int lineIndex = -1;
    std::function<void()> onClose;

    // Loads the text at `path` (or "maps/" + dialogTextId when that is set), shows its first line
    // and calls `onClose` (may be empty) once the box closes.
    void Load(std::string_view path, std::function<void()> onClose);
    // Completes the line being typed, else shows the next one, else closes the box.
    void Skip();
    // Closes the box: stops the typing and the voice and calls the closing action once.
    void Hide();
    // A line is being typed.
    bool IsTyping() const;
    // The entry on show (its speaker id), or empty.
    const std::string& Speaker() const { return speaker_; }

    void OnPointerClick(const eng::ui::PointerEvent& event) override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapRefs(eng::RefRemap& remap) override;

private:
    // Stops the typing and the voice and calls the closing action once.
    void Close();
    void ShowPortraits(bool isPlayer);
    void StartVoice(bool isPlayer);
    void EndOfLine();
    void CheckFits(std::string_view message);
    eng::Routine VoiceLoop(std::shared_ptr<const eng::AudioClip> clip);

    std::string speaker_;
    eng::TweenHandle typing_;
    eng::RoutineHandle voice_;
    std::shared_ptr<const eng::AudioClip> defaultVoice_;
    bool defaultVoiceLooked_ = false;
    float fontSize_ = 0;  // the label's own size, restored after a line that had to shrink
};

}  // namespace br
