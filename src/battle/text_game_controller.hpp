#pragma once
// The letter mini-game a stage may carry: a word is picked at random from the word table, its
// letters are shown shuffled as tappable tiles under a row of covered slots, and the player taps
// them in the word's order before the countdown ends. A right letter uncovers the next slot; a
// wrong one ends the puzzle, and so does the end of the time. The stage reacts through five
// stage-bound events. The song plays on meanwhile. A stage animation event starts it
// (ShowTextGameController, with the seconds allowed).
//
// The puzzle checks its art and tiles before it starts: a word with a letter that has no frames,
// or more letters than there are tiles, logs an error and is not played. Any ending stops the
// countdown, so an ended puzzle never times out later. Taps count only while the puzzle is up.
// Main thread only; taps arrive in the world's Fixed phase, the countdown runs in real time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/scene_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class SpriteRenderer;
struct Sprite;
}  // namespace eng

namespace br {

class ImageAnimate;
class OnTapSprite;
class TimeCountDown;

// One row of the word table: the seconds a word of this row gets (also its size class), the
// row's weight, and its words.
struct TextGameTextList {
    float time = 0.0f;
    float percent = 0.0f;
    std::vector<std::string> listText;
};

// The text of a letter tile, drawn as the first frame of that letter's art.
class LetterText : public eng::Cloneable<LetterText> {
public:
    std::string text;
    eng::Ref<eng::SpriteRenderer> face;

    void SetText(std::string letter, std::shared_ptr<eng::Sprite> art);
    void RemapRefs(eng::RefRemap& remap) override;
};

class TextGameController : public eng::Cloneable<TextGameController> {
public:
    static constexpr const char* kQuestionKey = "1QUESTION";

    static inline eng::Ref<TextGameController> ins;

    std::vector<TextGameTextList> dataConfig;
    eng::Ref<TimeCountDown> timeCountDown;
    // The letter art: a letter's frames are the sprites whose names start with it.
    std::vector<std::shared_ptr<eng::Sprite>> missingAlphaBet;
    // The answer slots; each has its cover as its first child.
    std::vector<eng::Ref<ImageAnimate>> missingTextList;
    // The letter tiles; each carries an OnTapSprite.
    std::vector<eng::Ref<LetterText>> textList;
    SceneEvent onCompleteText, onOutOfTime, onWrongText, onTrueText, onClose;
    int nextLetterIndex = 0;
    int time = 0;
    std::string text = "TEST";

    void Awake() override { ins = this; }
    // Stays on screen while the stage scrolls: it moves beside the battle controller.
    void Start() override;
    void RemapRefs(eng::RefRemap& remap) override;
    bool HandleComponentMessage(std::string_view name, eng::Component& argument) override;

    void Play(int maxSeconds);
    // A word of a row whose time is at most `maxSeconds`, drawn by the rows' weights; sets `time`.
    // "HAHA" for 12 seconds when no row wins.
    std::string RandomText(float maxSeconds);
    void OnLetterTapped(OnTapSprite& button);
    void OnTimeOut(bool finished);
    void Close();
    bool IsShowing() const;

private:
    // The frames of a letter's art, in list order.
    std::vector<std::shared_ptr<eng::Sprite>> FramesOf(std::string_view letter) const;
    eng::SceneObject* Panel() const;

    std::vector<std::string> letters_;  // the word being played, one letter (code point) each
};

// The letters of a UTF-8 word, one code point each, blanks left out.
std::vector<std::string> SplitLetters(std::string_view word);

}  // namespace br
