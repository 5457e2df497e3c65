/*
 * Plays a dialogue text line by line. Load picks and splits the text and activates the box; Skip
 * then finds the next readable entry, shows its portrait and starts the typing tween and the voice
 * routine. The tween's completion leads to EndOfLine, which stops the voice and, in auto-run,
 * schedules the next Skip. Hide, OnDisable and OnDestroy all end in Close. lineIndex holds the
 * position, and the tween and voice handles tell whether a line is in progress.
 */
#include "screens/dialog.hpp"

#include <algorithm>
#include <random>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/tween/text_tween.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/unicode_text.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/random_util.hpp"
#include "screens/dialog_text.hpp"
#include "screens/image_animate.hpp"

namespace br {
namespace {

// A long line is drawn smaller, down to this share of the label's own size, rather than run out
// of the box.
constexpr float kSmallestFontShare = 0.6f;

void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

void PlayPortrait(const eng::Ref<eng::SceneObject>& portrait, bool play) {
    eng::SceneObject* object = portrait.Get();
    ImageAnimate* animate = object ? object->GetComponent<ImageAnimate>() : nullptr;
    if (!animate) return;
    if (play)
        animate->Play();
    else
        animate->Stop();
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

}  // namespace

void Dialog::Load(std::string_view path, std::function<void()> close) {
    // dialogTextId wins over the path; dialogTextAsset is used only when the resource does not
    // load or has no name.
    const std::string resource = dialogTextId.empty() ? std::string(path) : "maps/" + dialogTextId;
    std::shared_ptr<const eng::TextAsset> text;
    if (!resource.empty()) text = eng::Resources::Load<eng::TextAsset>(resource);
    if (!text) text = dialogTextAsset;
    // Stored before the text is checked, so that a box without a text still runs the closing
    // action through Hide.
    onClose = std::move(close);
    if (!text) {
        eng::Log::Error("Error load text assets {}", path);
        Hide();
        return;
    }
    const std::string& body = text->text;
    if (dialog_text::IsValidUtf8(body)) {
        lines = dialog_text::SplitLines(body);
    } else {
        eng::Log::Error("Dialog :: {} is not valid UTF-8; bad bytes show as a replacement mark",
                        resource);
        lines = dialog_text::SplitLines(dialog_text::RepairUtf8(body));
    }
    if (std::none_of(lines.begin(), lines.end(),
                     [](const std::string& l) { return dialog_text::ReadEntry(l).has_value(); }))
        eng::Log::Warning("Dialog :: {} has no line to show", resource);
    if (isRandomText && !lines.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, lines.size() - 1);
        lines = {lines[pick(RandomUtil::SharedRandom())]};
    }
    if (unattended) autoRun = true;
    // Read before a line is measured: CheckFits may shrink the label and starts each line from
    // this size.
    if (const eng::ui::Text* label = dialogText.Get()) fontSize_ = label->FontSize();
    // The box covers the screen: a world object holding it (a stage) would scale and move it.
    if (Owner().Parent()) Owner().SetParent(nullptr, eng::KeepPosition::Local);
    // The box is active before its first line, so that the line's routines can run on it.
    Owner().SetActive(true);
    Skip();
}

bool Dialog::IsTyping() const {
    // The voice loop has no end of its own, so it counts as typing until EndOfLine or Close stops
    // it.
    return typing_.IsPlaying() || voice_.IsRunning();
}

void Dialog::Skip() {
    std::optional<dialog_text::Entry> entry;
    while (!entry) {
        if (lineIndex >= static_cast<int>(lines.size()) - 1) {
            Hide();
            return;
        }
        if (IsTyping()) {
            typing_.Complete();
            // If completing the tween has already run EndOfLine, the voice is stopped and this
            // call is passed over, so auto-run does not set two timers.
            if (voice_.IsRunning()) EndOfLine();
            return;
        }
        ++lineIndex;
        // An unusable line gives no entry, and the loop goes on to the one after it.
        entry = dialog_text::ReadEntry(lines[static_cast<std::size_t>(lineIndex)]);
    }
    if (!entry->hasSpeaker)
        eng::Log::Warning("Dialog :: line {} has no speaker; the opponent's side says it",
                          lineIndex + 1);
    speaker_ = entry->speaker;
    const bool isPlayer = speaker_ == dialog_text::kPlayerSpeaker;
    ShowPortraits(isPlayer);

    eng::ui::Text* label = dialogText.Get();
    if (!label) {
        eng::Log::Error("Dialog :: the box has no text label");
        return;
    }
    CheckFits(entry->message);
    // CheckFits leaves the whole message in the label; without this it could show before it is
    // typed.
    label->SetText("");
    // The steps are one fewer than the prefixes: 21 prefixes make 20 steps, so 20 * 0.05 = 1
    // second.
    const float seconds =
        kSecondsPerCharacter *
        static_cast<float>(
            eng::TextTween::PrefixLengths(entry->message, eng::TextMarkup::RichText).size() - 1);
    typing_ = eng::Tweens()
                  .Text(
                      label, [label](std::string_view shown) { label->SetText(shown); },
                      entry->message, seconds, eng::TextMarkup::RichText)
                  .SetEase(eng::Ease::Linear)
                  .OnComplete([self = eng::Ref<Dialog>(this)] {
                      if (self) self->EndOfLine();
                  });
    StartVoice(isPlayer);
    // In custom mode ShowPortraits has put the matching portrait in myPlayer, whichever side
    // speaks.
    PlayPortrait(isUseCustomCharacter || isPlayer ? myPlayer : opPlayer, true);
}

void Dialog::ShowPortraits(bool isPlayer) {
    if (!isUseCustomCharacter) {
        SetShown(myPlayer, isPlayer);
        SetShown(opPlayer, !isPlayer);
        return;
    }
    bool found = false;
    for (const auto& portrait : listCustomPlayer) {
        eng::SceneObject* object = portrait.Get();
        if (!object) continue;
        const bool match = LowerAscii(object->Name()) == speaker_;
        object->SetActive(match);
        if (match) {
            myPlayer = object;
            found = true;
        }
    }
    if (!found) eng::Log::Warning("Dialog :: no portrait for the speaker \"{}\"", speaker_);
}

void Dialog::CheckFits(std::string_view message) {
    eng::ui::Text* label = dialogText.Get();
    if (!label || fontSize_ <= 0) return;
    label->SetFontSize(fontSize_);
    const float room = eng::ui::RectTransform::Ensure(label->Owner()).GetRect().height;
    label->SetText(message);
    if (room <= 0 || label->PreferredSize().y <= room) return;
    eng::Log::Warning("Dialog :: line {} is too long for the box; it is drawn smaller",
                      lineIndex + 1);
    // From a size of 30 this tries 30, 28, 26 and so on, not going below 18; if none fits, the
    // last size tried stays.
    for (float size = fontSize_; size >= fontSize_ * kSmallestFontShare; size -= 2) {
        label->SetFontSize(size);
        if (label->PreferredSize().y <= room) return;
    }
}

void Dialog::StartVoice(bool isPlayer) {
    std::shared_ptr<const eng::AudioClip> clip = isPlayer ? myPlayerSound : opPlayerSound;
    // The built-in blip is looked up once per box, so a missing one is logged once.
    if (!clip && !defaultVoiceLooked_) {
        defaultVoice_ = eng::Resources::Load<eng::AudioClip>(kDefaultVoice);
        defaultVoiceLooked_ = true;
    }
    if (!clip) clip = defaultVoice_;
    // A clip of no length would blip every frame; such a line types in silence.
    if (!clip || clip->Length() <= 0) return;
    voice_ = StartRoutine(VoiceLoop(std::move(clip)));
}

// Waits before it plays, so the first blip comes one clip length into the line. The routine holds
// its own share of the clip, which stays loaded while the loop runs.
eng::Routine Dialog::VoiceLoop(std::shared_ptr<const eng::AudioClip> clip) {
    while (true) {
        co_await eng::WaitForSeconds{clip->Length()};
        if (AudioManager2* sound = AudioManager2::Instance()) sound->PlaySFX(clip);
    }
}

void Dialog::EndOfLine() {
    if (voice_.IsRunning()) StopRoutine(voice_);
    PlayPortrait(myPlayer, false);
    PlayPortrait(opPlayer, false);
    if (autoRun) InvokeAfter(kAutoRunSeconds, [this] { Skip(); });
}

void Dialog::Hide() {
    // Deactivating runs Close through OnDisable when the box was showing.
    Owner().SetActive(false);
    // Needed when the box was already inactive, as when Load finds no text. After a Close through
    // OnDisable, onClose is empty and this call has no action left to run.
    Close();
}

void Dialog::Close() {
    // The action is taken out of the member first, so a Close that it sets off itself finds
    // nothing to call. The explicit reset is needed because a moved-from std::function has no
    // specified content. The call comes last since it may destroy the box, and no member is used
    // after it.
    std::function<void()> close = std::move(onClose);
    onClose = nullptr;
    typing_.Kill();
    if (voice_.IsRunning()) StopRoutine(voice_);
    if (close) close();
}

void Dialog::OnPointerClick(const eng::ui::PointerEvent&) {
    Skip();
    if (AudioManager2* sound = AudioManager2::Instance()) sound->PlaySFX(kTapSound, "", -1.0f);
}

void Dialog::OnDisable() {
    Close();
}

void Dialog::OnDestroy() {
    Close();
}

void Dialog::RemapRefs(eng::RefRemap& remap) {
    remap.Remap(opPlayer);
    remap.Remap(myPlayer);
    remap.Remap(dialogText);
    for (auto& portrait : listCustomPlayer)
        remap.Remap(portrait);
}

}  // namespace br
