#pragma once
// The tutorial of the first story song. While it plays it stops the song at the tap line each
// time one of the player's short notes arrives, with a hand over the note until the player taps
// it, and explains three things once each in a dialogue box: the first opponent note, the first
// long note and the first miss or wrong tap. It also holds back the opponent's notes until the
// first tap that ends a stop (GameConfig::isOpponentNoteInTutorial), and puts that tuning value
// back as it found it when the battle goes, so a player who quits part way changes nothing. The
// HUD's skip button ends the teaching and lets the song play on.
// Added by the stage loader; lives with the battle scene. Main thread only; runs in Update,
// after the battle controller's.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class SceneObject;
}

namespace br {

class BoxBase;
class GameController;

class TutorialController : public eng::Component {
public:
    static constexpr const char* kHandTemplate = "tutorial-hand";
    static constexpr const char* kWarningTemplate = "tutorial-warning";
    static constexpr const char* kNoteBoxTemplate = "tutorial-opponent-note";
    static constexpr const char* kLongNoteText = "tutorial-long-note";
    static constexpr const char* kWrongTapText = "tutorial-wrong-tap";
    // The sorting order that puts the explained note in front of the box.
    static constexpr int kNoteInFront = 200;

    eng::Ref<eng::SceneObject> currentHint;
    bool opponentHintShown = false;
    bool longNoteHintShown = false;
    bool wrongTapHintShown = false;

    void Update() override;
    void OnDestroy() override;

    void OnTouchBox(BoxBase* box);
    void OnMissOrWrongTap(BoxBase* box);
    // The HUD's "Skip tutorial": the song plays on as any other, the opponent's notes shown, the
    // stop or explanation on show ended, and no more of either.
    void Skip();

private:
    void Subscribe(GameController& battle);
    void CheckShortNotes(GameController& battle);
    void CheckLongNotes(GameController& battle);
    // A marker at a lane's x on the tap line, held as the current hint.
    void PlaceHint(const char* templateName, float x, GameController& battle);
    // An explanation box; `textId` empty for the template's own text. `then` runs when it closes.
    void Explain(const char* textId, std::function<void()> then);
    void DestroyHint();
    void BindSkipButton(GameController& battle);

    eng::Ref<GameController> battle_;
    eng::Ref<eng::SceneObject> explanation_;  // the box on show
    bool subscribed_ = false;
    int tuningBefore_ = 1;
};

}  // namespace br
