/*
 * Runs a pooled note from set-up to release, and the hit effect that a PERFECT touch brings. A
 * note needs setInfo, then initBox and setScaleBox, before its frames count; Update then compares
 * it with the battle's lines and drives misses, opponent hits and the final release. A touch goes
 * through touchedBox, which judges it, and ends in touchEnd, which books score and health; long
 * notes pass through longTouchedBox in between. The flags isTouched and isTouchEnded keep a touch
 * from being counted twice, and the controller holds the shared score, health bar and stage.
 */
#include "battle/box_base.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/character.hpp"
#include "battle/do_trigger.hpp"
#include "battle/event_handler.hpp"
#include "battle/game_controller.hpp"
#include "battle/health_bar.hpp"
#include "battle/level_choices.hpp"
#include "battle/map_data.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/particle_burst.hpp"
#include "engine/render/targets.hpp"
#include "foundation/game_config.hpp"
#include "foundation/object_pool.hpp"

namespace br {
namespace {

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetScale(const eng::Ref<eng::SceneObject>& object, eng::Vec3 scale) {
    if (object) object->GetTransform().SetLocalScale(scale);
}

// Sets the lane's sprite on the object's first sprite target. A lane outside the list, or an empty
// list, leaves the present sprite alone.
void SetSprite(const eng::Ref<eng::SceneObject>& object, const BoxBase::SpriteList& list,
               int lane) {
    if (!object || lane < 0 || static_cast<std::size_t>(lane) >= list.size()) return;
    for (const auto& c : object->Components())
        if (auto* target = dynamic_cast<eng::SpriteTarget*>(c.get())) {
            target->SetSprite(list[static_cast<std::size_t>(lane)]);
            return;
        }
}

}  // namespace

// Length alone decides; the note number is ignored.
bool BoxBase::IsLongNote(int, float size) {
    return size >= kLongNoteSize;
}

// Must come before initBox, which reads the controller to choose the art.
void BoxBase::setInfo(GameController& controller, ObjectPool& notePool) {
    gameController = &controller;
    pool = &notePool;
}

void BoxBase::initBox(int id, int noteNum, float noteSpeed, float, eng::Vec3 position, int noteLane,
                      int noteAnimIndex, bool opponent, bool showNote, std::string_view tag) {
    // The object is reused, so the marks of its last fall are cleared first. sizeY is not among
    // them: until setScaleBox runs, IsLongNote still answers for the previous length.
    canTouchLong = false;
    isJudged = false;
    touchDistance = 0.0f;
    touchContainerY = 0.0f;
    holdLength = 0.0f;
    isTouchEnded = false;
    isLastBox = false;
    isEnteredTop = false;
    isEnteredBottom = false;
    isExitedBottom = false;
    isTriggerPerfect = false;
    timeDelay = 0.0f;
    isTouched = false;
    touchState = BAD;
    boxID = id;
    num = noteNum;
    speed = noteSpeed;
    lane = noteLane;
    animIndex = noteAnimIndex;
    isOpponent = opponent;
    isShowNote = showNote;
    noteTag.assign(tag);
    GetTransform().SetLocalPosition(position);
    scoreText = nullptr;
    // Clears the touch flags a second time after the next fixed step, so a touch made before then
    // is forgotten.
    StartRoutine(ResetAfterPhysicsStep());
    ApplySprites();
    // The last use may have hidden the icon and line when the note was touched.
    Show(icon, isShowNote);
    Show(line, isShowNote);
    Show(lineEnd, isShowNote);
}

void BoxBase::ApplySprites() {
    const GameController* controller = gameController.Get();
    // Opponent notes wear the player's art only if the controller asks for it; without a
    // controller they keep their own.
    const bool playerArt = !isOpponent || (controller && controller->opNoteSameWithPlayer);
    SetSprite(icon, playerArt ? iconSpriteList : iconSpriteListOpponent, lane);
    const SpriteList& lines = playerArt ? lineSpriteList : lineSpriteListOpponent;
    const SpriteList& ends = playerArt ? lineEndSpriteList : lineEndSpriteListOpponent;
    SetSprite(line, lines, lane);
    SetSprite(lineClone, lines, lane);
    SetSprite(lineEnd, ends, lane);
    SetSprite(lineCloneEnd, ends, lane);
}

eng::Routine BoxBase::ResetAfterPhysicsStep() {
    co_await eng::NextFixedStep{};
    isTouched = false;
    isTouchEnded = false;
    canTouchLong = false;
    Show(icon, isShowNote);
}

void BoxBase::setScaleBox(float size, int) {
    sizeY = size;
    if (size >= kLongNoteSize) {
        Show(lineObj, true);
        SetScale(lineObj, {1.0f, size, 0.0f});
        // The cap is a child of the stretched line, so it takes the inverse scale to keep its
        // size; the minus sign flips it. With size 4 the line scales by 4 and the cap by -0.25,
        // which gives -1 overall. Size is at least 2.8 here, so the division never meets zero.
        SetScale(lineEnd, {1.0f, -1.0f / size, 0.0f});
    } else {
        GetTransform().SetLocalScale(
            {GameConfig::defaultBoxSize, GameConfig::defaultBoxSize, 0.0f});
    }
}

float BoxBase::getTopAnchor() const {
    return GetTransform().Position().y + sizeY;
}

bool BoxBase::IsTopPassedLine() const {
    const GameController* controller = gameController.Get();
    // With the note at y -7 and a size of 4, the top is at -3, so a tap line at -3 or higher
    // counts as passed.
    return controller && controller->TapLineY() >= getTopAnchor() + OFFSET_Y_END_LONG_NOTE;
}

void BoxBase::Update() {
    GameController* controller = gameController.Get();
    if (!controller || !controller->isPlaying() || isBoxTouchFail) return;
    const float containerY = controller->boxsContainer
                                 ? controller->boxsContainer->GetTransform().LocalPosition().y
                                 : 0.0f;
    // Each line event is latched by its flag, so it fires once per fall although the test runs
    // every frame.
    if (!isEnteredTop && controller->isTriggerEnterTop(*this)) {
        isEnteredTop = true;
        controller->countBoxInScreen();
    }
    if (!isEnteredBottom && controller->isTriggerEnterBottom1(*this)) {
        isEnteredBottom = true;
        // In test mode the note hits itself here instead of being checked for a miss.
        if (GameConfig::isTestMode)
            touchedBox(0.0f, containerY);
        else
            CheckMiss();
    }
    if (!isExitedBottom && controller->isTriggerExitBottom1(*this)) {
        isExitedBottom = true;
        if (GameConfig::isTestMode) {
            // The full length counts as held, so a long note in test mode scores as if held to its
            // end.
            holdLength = sizeY;
            touchEnd();
        }
        // The note now belongs to the pool again, so the frame must stop here.
        endMoving();
        return;
    }
    // This may hold for several frames; touchedBox ignores all but the first touch.
    if (controller->isTriggerPerfect(*this) && isOpponent) touchedBox(0.0f, containerY);
    if (isOpponent && isTouched && IsLongNote()) {
        // An opponent's hold is the distance fallen since the touch: touched at y -3 and now at
        // -4.5, it has held 1.5.
        longTouchedBox(startTouchPositionY - GetTransform().Position().y);
        return;
    }
    // A player's hold ends by itself once the note's top reaches the tap line, even if the touch
    // goes on.
    if (!isOpponent && isTouched && IsLongNote() && IsTopPassedLine()) touchEnd();
}

void BoxBase::CheckMiss() {
    GameController* controller = gameController.Get();
    if (!controller || isTouched || !controller->isPlaying() || isOpponent || !isMustTouch) return;
    // A missed long note weighs by its length, a short one counts as 1.
    controller->MissNote(IsLongNote() ? calculateLength(sizeY) : 1);
}

ISinger* BoxBase::Singer() const {
    const GameController* controller = gameController.Get();
    const MapData* stage = controller ? controller->mapData.Get() : nullptr;
    if (!stage) return nullptr;
    return isOpponent ? stage->GetOpPlayer(noteTag) : stage->GetMyPlayer(noteTag);
}

bool BoxBase::touchedBox(float distance, float containerY) {
    GameController* controller = gameController.Get();
    if (isTouched || !controller) return false;
    controller->TruePressButton(isOpponent);
    bool handled = false;
    // A handler that takes the event replaces only the health change below; judging, animation and
    // singing still follow.
    if (EventHandler* events = EventHandler::ins.Get())
        handled =
            events->HandleEvent(NoteEventType::TOUCHED_NOTE, {animIndex, noteTag, !isOpponent});
    if (!handled) {
        HealthBar* bar = controller->healthBar.Get();
        const MapData* stage = controller->mapData.Get();
        if (bar && isOpponent && stage && stage->enemyDamage > 0.0f)
            bar->Decrease(stage->enemyDamage);
        else if (bar && !isOpponent)
            bar->Increase(1);
    }
    Show(icon, false);
    // Has to be set before any touchEnd below, which does nothing for an untouched note.
    isTouched = true;
    touchDistance = distance;
    startTouchPositionY = GetTransform().Position().y;
    touchContainerY = containerY;
    // Judging comes before touchEnd because the score depends on touchState. isJudged is not
    // cleared by ResetAfterPhysicsStep, so a note touched again after it is not judged twice.
    if (!isOpponent && !isJudged) {
        Judge();
        isJudged = true;
    }
    if (IsLongNote()) {
        canTouchLong = true;
        Show(lineObj, false);
        if (eng::SceneObject* clone = cloneLineObj.Get()) {
            clone->SetActive(isShowNote);
            // The clone takes over the hidden line's place and size, and is then the part that
            // shrinks during the hold.
            if (eng::SceneObject* original = lineObj.Get()) {
                clone->GetTransform().SetLocalPosition(original->GetTransform().LocalPosition());
                clone->GetTransform().SetLocalScale(original->GetTransform().LocalScale());
            }
        }
        if (lineCloneEnd && lineEnd)
            lineCloneEnd->GetTransform().SetLocalScale(lineEnd->GetTransform().LocalScale());
        if (IsTopPassedLine()) touchEnd();
        if (!isOpponent) controller->StartLoopTouchAnim(lane);
        if (ISinger* singer = Singer()) singer->SingLongStart(animIndex);
    } else {
        if (!isOpponent) controller->PlayTouchAnim(lane);
        if (ISinger* singer = Singer()) singer->Sing(animIndex);
        // A short note is over at once, so its score is booked within the same call.
        touchEnd();
    }
    return true;
}

void BoxBase::Judge() {
    GameController* controller = gameController.Get();
    if (!controller) return;
    touchState = controller->PlayBoxTouchedEffectText(*this);
    if (touchState == PERFECT) controller->addTouchEffect(GetTransform().Position(), animIndex);
}

void BoxBase::longTouchedBox(float hold) {
    if (isTouchEnded || !IsLongNote()) return;
    // Keeps the longest hold seen, so a smaller later value cannot lower the score.
    holdLength = std::max(holdLength, hold);
    GameController* controller = gameController.Get();
    if (eng::SceneObject* clone = cloneLineObj.Get()) {
        eng::Transform& t = clone->GetTransform();
        eng::Vec3 p = t.Position();
        // The note keeps falling while its visible rest stays pinned to the tap line.
        if (controller) p.y = controller->TapLineY();
        t.SetPosition(p);
        // With size 4 and a hold of 1.5, 2.5 remains and the cap scales by -0.4. A hold beyond the
        // size leaves 0, and the cap is then skipped to avoid dividing by zero.
        const float remaining = std::max(0.0f, sizeY - hold);
        t.SetLocalScale({t.LocalScale().x, remaining, 1.0f});
        if (remaining != 0.0f) SetScale(lineCloneEnd, {1.0f, -1.0f / remaining, 0.0f});
    }
    if (IsTopPassedLine()) touchEnd();
}

void BoxBase::touchEnd() {
    GameController* controller = gameController.Get();
    if (!isTouched || isTouchEnded || !controller) return;
    // Reads holdLength and touchState, so both must be final by now.
    if (!isOpponent) controller->updateScore(controller->score + calculateScore());
    if (IsLongNote()) {
        controller->StopLoopTouchAnime(lane);
        if (ISinger* singer = Singer()) singer->SingLongEnd(animIndex);
        if (!isOpponent) {
            // One unit belongs to the touch itself, so only the rest is added: a length count of 3
            // gives 2 more.
            const int n = std::max(0, calculateLength(holdLength) - 1);
            if (n > 0)
                if (HealthBar* bar = controller->healthBar.Get()) bar->Increase(n);
        }
    }
    isTouchEnded = true;
    Show(cloneLineObj, false);
}

int BoxBase::calculateLength(float length) const {
    // With a box size of 1, a length of 5 gives 2.5, rounded up to 3. The inner max keeps the
    // upper bound at 1 or more, since std::clamp needs its bounds in order.
    const int count = static_cast<int>(std::ceil(length / GameConfig::defaultBoxSize * 0.5f));
    return std::clamp(count, 1, std::max(1, GameConfig::maxHealthLongNote));
}

int BoxBase::calculateScore() const {
    const GameController* controller = gameController.Get();
    if (!controller) return 0;
    const int bonus = controller->GetScoreTouchedBonus(touchState);
    const int difficulty = static_cast<int>(BattleDifficulty());
    if (IsLongNote())
        return static_cast<int>(std::ceil(holdLength / GameConfig::defaultBoxSize)) + bonus +
               difficulty;
    // The cast drops the fraction: bonus 2, difficulty 2 and a rate of 1.5 give 5 * 1.5 = 7.5, so
    // 7 points. Long notes above score by held length and do not use the rate.
    return static_cast<int>(static_cast<float>(bonus + difficulty + 1) * BoostSpeedRate());
}

void BoxBase::endMoving() {
    Owner().SetActive(false);
    GameController* controller = gameController.Get();
    if (pool) pool->Release(&Owner());
    // Counts every finished note, hit or missed, and tells the controller whose side it was on.
    if (controller) controller->countBoxPass(!isOpponent);
    Show(cloneLineObj, false);
    if (eng::SceneObject* text = scoreText.Get()) {
        if (controller) controller->boxNumPool.Release(text, false);
        scoreText = nullptr;
    }
}

void TouchEffect::Play(int index) {
    if (eng::ParticleBurst* burst = particle.Get()) {
        // The colour is set before the burst starts, so the new sparks carry it.
        SetColorId(index);
        burst->Play();
    }
    if (index >= 0 && static_cast<std::size_t>(index) < listTrigger.size())
        if (DoTrigger* trigger = listTrigger[static_cast<std::size_t>(index)].Get())
            trigger->Trigger();
}

// Only starts the countdown; Update does the release. Another call before it ends restarts the
// time and replaces the pool.
void TouchEffect::ReleaseLater(ObjectPool& pool) {
    releaseTo_ = &pool;
    releaseIn_ = time;
}

void TouchEffect::Update() {
    if (!releaseTo_) return;
    releaseIn_ -= static_cast<float>(GetWorld().GetTime().deltaTime);
    if (releaseIn_ > 0.0f) return;
    // The pool pointer is cleared before the release, so the effect is handed back once and a
    // reused one waits for its next ReleaseLater.
    ObjectPool* pool = std::exchange(releaseTo_, nullptr);
    pool->Release(&Owner());
}

void TouchEffect::SetColorId(int index) {
    // The index is recorded even when it has no colour; the previous colour then stays.
    lastIndex = index;
    if (index < 0 || static_cast<std::size_t>(index) >= colorLane.size()) return;
    currentColor = colorLane[static_cast<std::size_t>(index)];
    if (eng::ParticleBurst* burst = particle.Get()) burst->startColor = currentColor;
}

}  // namespace br
