/*
 * Picks a weighted random word, lays it out as covered slots and shuffled tiles, and judges taps
 * against it letter by letter. Play does the setup and starts the countdown; after that, taps come
 * in as component messages and the end of the time as a callback. The taps work on the shared
 * state letters_ and nextLetterIndex. A right tap moves the index on; a wrong tap, the last letter
 * or the timeout goes through Close, which stops the countdown and hides the panel. The panel's
 * active flag is what tells whether a puzzle is running.
 */
#include "battle/text_game_controller.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "battle/game_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/random_util.hpp"
#include "screens/image_animate.hpp"
#include "screens/on_tap_sprite.hpp"
#include "screens/time_count_down.hpp"

namespace br {

// The lead byte gives the length of each letter: below 0x80 one byte, below 0xE0 two, below 0xF0
// three, else four. A letter that starts with 0xC3 thus takes two bytes. A letter cut off at the
// end of the word is kept short, as substr stops there.
std::vector<std::string> SplitLetters(std::string_view word) {
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < word.size();) {
        const auto lead = static_cast<unsigned char>(word[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::string letter(word.substr(i, length));
        i += length;
        if (letter != " ") letters.push_back(std::move(letter));
    }
    return letters;
}

void LetterText::SetText(std::string letter, std::shared_ptr<eng::Sprite> art) {
    text = std::move(letter);
    if (eng::SpriteRenderer* renderer = face.Get()) renderer->SetSprite(std::move(art));
}

void LetterText::RemapRefs(eng::RefRemap& remap) {
    remap.Remap(face);
}

void TextGameController::Start() {
    // Without a battle controller the object keeps its parent and its scale.
    if (const GameController* controller = GameController::THIS.Get()) {
        Owner().SetParent(controller->Owner().Parent(), eng::KeepPosition::Local);
        GetTransform().SetLocalScale(eng::Vec3::One());
    }
}

void TextGameController::RemapRefs(eng::RefRemap& remap) {
    remap.Remap(timeCountDown);
    for (auto& slot : missingTextList)
        remap.Remap(slot);
    for (auto& button : textList)
        remap.Remap(button);
    for (SceneEvent* e : {&onCompleteText, &onOutOfTime, &onWrongText, &onTrueText, &onClose})
        e->RemapRefs(remap);
}

bool TextGameController::HandleComponentMessage(std::string_view name, eng::Component& argument) {
    if (name != OnTapSprite::kTapMessage) return false;
    if (auto* button = dynamic_cast<OnTapSprite*>(&argument)) OnLetterTapped(*button);
    // A tap message counts as handled even when its argument is no OnTapSprite.
    return true;
}

eng::SceneObject* TextGameController::Panel() const {
    return Owner().ChildCount() > 0 ? Owner().Child(0) : nullptr;
}

// Looks at the panel's own flag, so a puzzle still counts as showing while a parent is inactive;
// the tap check tests the whole chain on the tile itself.
bool TextGameController::IsShowing() const {
    const eng::SceneObject* panel = Panel();
    return panel && panel->ActiveSelf();
}

std::string TextGameController::RandomText(float maxSeconds) {
    std::vector<const TextGameTextList*> candidates;
    float total = 0.0f;
    for (const TextGameTextList& row : dataConfig)
        if (row.time <= maxSeconds) {
            candidates.push_back(&row);
            total += row.percent;
        }
    std::mt19937& random = RandomUtil::SharedRandom();
    // Both ends included.
    float r = std::uniform_real_distribution<float>(
        0.0f, std::nextafter(total, std::numeric_limits<float>::max()))(random);
    for (const TextGameTextList* row : candidates) {
        // A row without words passes its draw on: r drops below 0, so the next row that has words
        // wins. With weights 30, 50 and 20 and a draw of 45, the first row leaves 15, which is
        // below 50, and the second row is picked.
        if (r < row->percent && !row->listText.empty()) {
            time = static_cast<int>(row->time);
            std::uniform_int_distribution<std::size_t> pick(0, row->listText.size() - 1);
            return row->listText[pick(random)];
        }
        r -= row->percent;
    }
    time = 12;
    return "HAHA";
}

std::vector<std::shared_ptr<eng::Sprite>> TextGameController::FramesOf(
    std::string_view letter) const {
    const std::string_view key = letter == "?" ? std::string_view(kQuestionKey) : letter;
    std::vector<std::shared_ptr<eng::Sprite>> frames;
    // Names are matched by prefix, byte for byte, so case counts. An empty result tells Play that
    // the letter can not be drawn.
    for (const auto& sprite : missingAlphaBet)
        if (sprite && sprite->name.starts_with(key)) frames.push_back(sprite);
    return frames;
}

void TextGameController::Play(int maxSeconds) {
    text = RandomText(static_cast<float>(maxSeconds));
    std::vector<std::string> letters = SplitLetters(text);
    // A word longer than the row of slots is cut: with 5 slots, a word of 7 letters keeps its
    // first 5. The text is then rebuilt from what is left, so it also loses its blanks.
    if (letters.size() > missingTextList.size()) letters.resize(missingTextList.size());
    std::string word;
    for (const std::string& letter : letters)
        word += letter;
    text = word;

    // Everything the word needs is checked before anything is shown.
    eng::SceneObject* panel = Panel();
    // Runs parallel to the letters: entry j is the art of letter j. The first problem found stops
    // both loops, and the return below leaves the panel, the countdown and letters_ as they were,
    // though text and time already belong to the new word.
    std::vector<std::vector<std::shared_ptr<eng::Sprite>>> frames;
    std::string problem;
    if (!panel) problem = "no puzzle panel";
    if (textList.size() < missingTextList.size()) problem = "fewer letter tiles than slots";
    for (std::size_t j = 0; problem.empty() && j < missingTextList.size(); ++j) {
        const ImageAnimate* slot = missingTextList[j].Get();
        if (!slot || slot->Owner().ChildCount() == 0 || !textList[j] ||
            !textList[j]->Owner().GetComponent<OnTapSprite>())
            problem = "a slot or a letter tile is missing its parts";
    }
    for (std::size_t j = 0; problem.empty() && j < letters.size(); ++j) {
        frames.push_back(FramesOf(letters[j]));
        if (frames.back().empty()) problem = "no art for the letter \"" + letters[j] + "\"";
    }
    if (!problem.empty()) {
        eng::Log::Error("TextGameController :: the word \"{}\" can not be played: {}", text,
                        problem);
        return;
    }

    eng::Log::Info("TextGameController :: \"{}\" for {} s", text, time);
    panel->SetActive(true);
    nextLetterIndex = 0;
    letters_ = letters;
    if (TimeCountDown* countdown = timeCountDown.Get())
        countdown->StartRun(
            time,
            [self = eng::Ref<TextGameController>(this)](bool finished) {
                // The countdown may hold this callback longer than the puzzle lives, hence a
                // reference that can be tested.
                if (self) self->OnTimeOut(finished);
            },
            [](int) {});

    // Puts back what an earlier round changed: slots and tiles are hidden, and covers that right
    // taps took off go back on. Only then are the slots this word needs shown, so a 4-letter word
    // after a 6-letter one leaves no old slot in view.
    for (std::size_t j = 0; j < missingTextList.size(); ++j) {
        eng::SceneObject& slot = missingTextList[j]->Owner();
        slot.SetActive(false);
        textList[j]->Owner().SetActive(false);
        slot.Child(0)->SetActive(true);
    }
    for (std::size_t j = 0; j < letters.size(); ++j) {
        ImageAnimate& slot = *missingTextList[j];
        slot.Owner().SetActive(true);
        slot.spriteList = frames[j];
        slot.SetFrame(0);
        // Every frame is drawn at its own shape: a slot keeps its height and takes the width
        // that shape gives it.
        const eng::Vec3 scale = slot.GetTransform().LocalScale();
        // A scale of (1.5, 0.8, 1) becomes (0.8, 0.8, 1).
        slot.GetTransform().SetLocalScale({scale.y, scale.y, scale.z});
        textList[j]->Owner().SetActive(true);
    }

    std::vector<std::string> pool = letters;
    std::vector<std::string> shuffled;
    std::mt19937& random = RandomUtil::SharedRandom();
    // Draws without putting back, so repeated letters keep their count: "HAHA" yields two H and
    // two A. Chance may also leave the word in its own order.
    while (!pool.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
        const std::size_t i = pick(random);
        shuffled.push_back(pool[i]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t k = 0; k < shuffled.size(); ++k) {
        LetterText& button = *textList[k];
        // front() needs at least one frame, which the art check above ensured for each letter.
        // Tile k exists too, as there are at least as many tiles as slots and no more letters than
        // slots.
        button.SetText(shuffled[k], FramesOf(shuffled[k]).front());
        button.Owner().GetComponent<OnTapSprite>()->messageObject = &Owner();
    }
}

void TextGameController::OnLetterTapped(OnTapSprite& button) {
    const LetterText* tapped = button.Owner().GetComponent<LetterText>();
    if (!IsShowing() || !tapped || !button.Owner().ActiveInHierarchy() ||
        nextLetterIndex >= static_cast<int>(letters_.size()))
        return;
    const std::string& expected = letters_[static_cast<std::size_t>(nextLetterIndex)];
    eng::Log::Info(" {} == {}", expected, tapped->text);
    // Compared by letter, not by tile: for "HAHA" either H tile is right for the first slot.
    if (tapped->text != expected) {
        onWrongText.Invoke();
        Close();
        return;
    }
    if (ImageAnimate* slot = missingTextList[static_cast<std::size_t>(nextLetterIndex)].Get())
        if (slot->Owner().ChildCount() > 0) slot->Owner().Child(0)->SetActive(false);
    ++nextLetterIndex;
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("clickText", "", -1.0f);
    button.Owner().SetActive(false);
    onTrueText.Invoke();
    // Here the puzzle closes first, so onCompleteText comes after onClose. A wrong tap or a
    // timeout calls its own event first and onClose second.
    if (nextLetterIndex == static_cast<int>(letters_.size())) {
        Close();
        onCompleteText.Invoke();
    }
}

// The flag is ignored: whatever the countdown reports counts as a timeout while the panel is up.
// Once the panel is hidden, a late call does nothing.
void TextGameController::OnTimeOut(bool) {
    if (!IsShowing()) return;
    onOutOfTime.Invoke();
    Close();
}

void TextGameController::Close() {
    if (TimeCountDown* countdown = timeCountDown.Get()) countdown->Stop();
    if (eng::SceneObject* panel = Panel()) panel->SetActive(false);
    onClose.Invoke();
}

}  // namespace br
