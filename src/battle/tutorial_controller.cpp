/*
 * Watches the notes of a running battle and stops the song at the moments that get a hint. Update
 * subscribes once it finds the battle on its own object, then checks the short and the long notes
 * while the song runs. A hit resumes the song after a hand hint; hints with an explanation resume
 * it when their box closes. The global GameConfig::isOpponentNoteInTutorial is set to 0 on
 * subscribing and to 1 by a hit during a tutorial pause or by a skip, and OnDestroy puts the old
 * value back.
 */
#include "battle/tutorial_controller.hpp"

#include "battle/box_base.hpp"
#include "battle/game_controller.hpp"
#include "battle/game_ui.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "foundation/game_config.hpp"
#include "screens/dialog.hpp"

namespace br {
namespace {

eng::SpriteRenderer* IconRenderer(const BoxBase& box) {
    eng::SceneObject* icon = box.icon.Get();
    return icon ? icon->GetComponent<eng::SpriteRenderer>() : nullptr;
}

// Null for a note that is gone, inactive or without a BoxBase, so that the callers can just pass
// over it.
BoxBase* LiveNote(const eng::Ref<eng::SceneObject>& ref) {
    eng::SceneObject* object = ref.Get();
    return object && object->ActiveInHierarchy() ? object->GetComponent<BoxBase>() : nullptr;
}

}  // namespace

void TutorialController::Subscribe(GameController& battle) {
    battle_ = &battle;
    battle.onTouchBox.Add(this, [this](BoxBase* box) { OnTouchBox(box); });
    battle.onMissOrWrongTapBox.Add(this, [this](BoxBase* box) { OnMissOrWrongTap(box); });
    // Saved before it is overwritten; subscribed_ later tells OnDestroy that there is a value to
    // restore.
    tuningBefore_ = GameConfig::isOpponentNoteInTutorial;
    GameConfig::isOpponentNoteInTutorial = 0;
    subscribed_ = true;
    BindSkipButton(battle);
}

void TutorialController::BindSkipButton(GameController& battle) {
    GameUI* ui = battle.gameUI.Get();
    eng::SceneObject* object = ui ? ui->gButtonSkipTutorial.Get() : nullptr;
    auto* button = object ? object->GetComponent<eng::ui::Button>() : nullptr;
    if (!button) return;
    // The listener is not taken off again, so it holds a reference to test instead of a bare
    // pointer.
    button->onClick.AddListener([self = eng::Ref<TutorialController>(this)] {
        if (self) self->Skip();
    });
}

void TutorialController::Skip() {
    SetEnabled(false);
    // The battle's callbacks stay registered until OnDestroy, so disabling is not enough:
    // wrongTapHintShown keeps a later miss from pausing the song again.
    opponentHintShown = longNoteHintShown = wrongTapHintShown = true;
    GameConfig::isOpponentNoteInTutorial = 1;
    // Closing the box on show resumes the song through its closing action.
    if (eng::SceneObject* box = explanation_.Get()) GetWorld().Destroy(box);
    if (GameController* battle = battle_.Get()) {
        battle->ResumeTutorial();
        if (GameUI* ui = battle->gameUI.Get())
            if (eng::SceneObject* skip = ui->gButtonSkipTutorial.Get()) skip->SetActive(false);
    }
    DestroyHint();
}

void TutorialController::OnDestroy() {
    if (!subscribed_) return;
    if (GameController* battle = battle_.Get()) {
        battle->onTouchBox.Remove(this);
        battle->onMissOrWrongTapBox.Remove(this);
    }
    GameConfig::isOpponentNoteInTutorial = tuningBefore_;
}

void TutorialController::Update() {
    GameController* battle = subscribed_ ? battle_.Get() : Owner().GetComponent<GameController>();
    if (!battle) return;
    if (!subscribed_) Subscribe(*battle);
    const GameState state = battle->gameState;
    // While a hint holds the song, its note still sits at the line; without this return the hand
    // hint would be placed again on each frame.
    if (state == PREPARING || state == PAUSE || state == PAUSE_TUTORIAL) return;
    CheckShortNotes(*battle);
    CheckLongNotes(*battle);
}

void TutorialController::CheckShortNotes(GameController& battle) {
    for (const auto& ref : battle.boxSquarePool.UsedObjects()) {
        BoxBase* box = LiveNote(ref);
        if (!box) continue;
        // The hand has no shown-once flag: an untouched player note that passes this line test
        // stops the song each time, and OnTouchBox lets it go on.
        if (!box->isOpponent && !box->isTouched &&
            battle.IsBoxOverLine(*box, GameConfig::offsetBoxTouch * 0.5f)) {
            battle.PauseTutorial();
            PlaceHint(kHandTemplate, box->GetTransform().Position().x, battle);
            continue;
        }
        // Opponent notes are explained once, and not before isOpponentNoteInTutorial has left 0.
        if (!opponentHintShown && GameConfig::isOpponentNoteInTutorial > 0 && box->isOpponent &&
            battle.IsBoxTouchLine(*box)) {
            opponentHintShown = true;
            battle.PauseTutorial();
            // The marker must be placed before Explain: when the box can not be made, Explain runs
            // the closing action at once, and a marker placed after that would stay on screen.
            PlaceHint(kWarningTemplate, box->GetTransform().Position().x, battle);
            eng::SpriteRenderer* icon = IconRenderer(*box);
            // The note is drawn in front while the box is up and gets this order back on closing,
            // if it still exists by then.
            const int order = icon ? icon->SortingOrder() : 0;
            if (icon) icon->SetSortingOrder(kNoteInFront);
            Explain("", [self = eng::Ref<TutorialController>(this),
                         note = eng::Ref<eng::SceneObject>(box->icon), order] {
                if (eng::SceneObject* n = note.Get())
                    if (auto* r = n->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(order);
                if (self) self->DestroyHint();
            });
        }
    }
}

void TutorialController::CheckLongNotes(GameController& battle) {
    if (longNoteHintShown) return;
    for (const auto& ref : battle.boxSquareLongPool.UsedObjects()) {
        BoxBase* box = LiveNote(ref);
        if (!box || box->isTouched || box->isOpponent || !battle.IsBoxTouchLine(*box)) continue;
        // Set before the pause, so that the same note, still untouched at the line when the song
        // resumes, does not bring the hint up again.
        longNoteHintShown = true;
        battle.PauseTutorial();
        PlaceHint(kHandTemplate, box->GetTransform().Position().x, battle);
        Explain(kLongNoteText, [self = eng::Ref<TutorialController>(this)] {
            if (self) self->DestroyHint();
        });
        return;
    }
}

void TutorialController::OnTouchBox(BoxBase*) {
    GameController* battle = battle_.Get();
    // Hits while the song plays are ordinary ones and change nothing here.
    if (!battle || battle->gameState != PAUSE_TUTORIAL) return;
    battle->ResumeTutorial();
    DestroyHint();
    GameConfig::isOpponentNoteInTutorial = 1;
}

void TutorialController::OnMissOrWrongTap(BoxBase*) {
    GameController* battle = battle_.Get();
    // Counts in PLAYING only, so a miss reported during a pause does not use up the one wrong-tap
    // hint.
    if (!battle || battle->gameState != PLAYING || wrongTapHintShown) return;
    wrongTapHintShown = true;
    battle->PauseTutorial();
    PlaceHint(kWarningTemplate, 0.0f, *battle);
    Explain(kWrongTapText, [self = eng::Ref<TutorialController>(this)] {
        if (self) self->DestroyHint();
    });
}

void TutorialController::PlaceHint(const char* templateName, float x, GameController& battle) {
    const eng::Template* recipe = eng::TemplateLibrary::Find(templateName);
    if (!recipe) {
        eng::Log::Error("Tutorial :: the template {} is missing", templateName);
        // Only the marker is lost; the caller's pause stands and ends in its usual way.
        return;
    }
    eng::SceneObject* marker = GetWorld().Instantiate(*recipe);
    marker->GetTransform().SetPosition({x, battle.TapLineY(), 0.0f});
    currentHint = marker;
}

void TutorialController::Explain(const char* textId, std::function<void()> then) {
    const eng::Template* recipe = eng::TemplateLibrary::Find(kNoteBoxTemplate);
    eng::SceneObject* object = recipe ? GetWorld().Instantiate(*recipe) : nullptr;
    Dialog* box =
        object ? object->GetComponentInChildren<Dialog>(eng::IncludeInactive::Yes) : nullptr;
    // Each explanation has a box of its own, gone once it closes.
    auto resume = [battle = battle_, then = std::move(then),
                   own = eng::Ref<eng::SceneObject>(object)] {
        // Closing resumes the song, clears the hint and then destroys the box. The references are
        // tested because the battle or the box may be gone by then.
        if (GameController* b = battle.Get()) b->ResumeTutorial();
        then();
        if (eng::SceneObject* o = own.Get()) o->GetWorld().Destroy(o);
    };
    if (!box) {
        eng::Log::Error("Tutorial :: the template {} is missing", kNoteBoxTemplate);
        // Run at once because no box will close later; otherwise the song would stay paused. An
        // object made without a Dialog in it is destroyed here too.
        resume();
        return;
    }
    box->dialogTextId = textId;
    // Kept so that Skip can remove a box still on show.
    explanation_ = object;
    box->Load("", std::move(resume));
}

void TutorialController::DestroyHint() {
    if (eng::SceneObject* hint = currentHint.Get()) GetWorld().Destroy(hint);
    currentHint = nullptr;
}

}  // namespace br
