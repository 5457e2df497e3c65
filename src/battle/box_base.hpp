#pragma once
// One falling note, short or long (held), on the player's side or the opponent's. A pooled object:
// the spawner takes it, `initBox` and `setScaleBox` set it up, and it falls with the notes'
// container. Each frame it watches the battle's lines: it counts itself on screen at the top line,
// an opponent note hits itself at the tap line, an untouched player note is missed at the miss
// line, and once wholly past the miss line the note returns to its pool. Touches reach it through
// `touchedBox`, `longTouchedBox` and `touchEnd`.
//
// Hot path: a note's frame is a few comparisons; it allocates nothing (the tag is copied into a
// string that keeps its capacity across reuses).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/touch_state.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace eng {
class ParticleBurst;
}

namespace br {

class DoTrigger;
class GameController;
class ISinger;
class ObjectPool;

class BoxBase : public eng::Component {
public:
    static constexpr float SIZE_X = 0.79f;
    static constexpr float EXTRA_X = 0.3f;
    static constexpr float EXTRA_Y = 0.5f;
    static constexpr float OFFSET_Y_END_LONG_NOTE = 0.0f;
    static constexpr float OFFSET_Y_SHOW_TOUCH = 0.5f;
    // A note at least this long (in world units) is a long note.
    static constexpr float kLongNoteSize = 2.8f;

    using SpriteList = std::vector<std::shared_ptr<eng::Sprite>>;
    SpriteList iconSpriteList, iconSpriteListOpponent;
    SpriteList lineSpriteList, lineSpriteListOpponent;
    SpriteList lineEndSpriteList, lineEndSpriteListOpponent;

    int boxID = 0;
    int num = 0;
    bool isTouched = false;
    float speed = 0.0f;
    int lengthNote = 0;
    bool canTouchLong = false;
    float sizeY = 0.0f;
    bool isBoxTouchFail = false;
    float timeDelay = 0.0f;
    float startTouchPositionY = 0.0f;
    std::string noteTag;
    // The hold line (with its end cap `lineEnd` as a child) and the held part shown while a long
    // note is held (with `lineCloneEnd`). Objects of the note's template; a short note has none.
    eng::Ref<eng::SceneObject> lineObj;
    eng::Ref<eng::SceneObject> cloneLineObj;
    // The note's score text object, returned to the number pool; nothing sets it.
    eng::Ref<eng::SceneObject> scoreText;
    // The drawn parts; each carries a sprite target when art is present.
    eng::Ref<eng::SceneObject> icon;
    eng::Ref<eng::SceneObject> line;
    eng::Ref<eng::SceneObject> lineEnd;
    eng::Ref<eng::SceneObject> lineClone;
    eng::Ref<eng::SceneObject> lineCloneEnd;
    bool isLastBox = false;
    eng::Ref<GameController> gameController;
    ObjectPool* pool = nullptr;  // a pool of the controller, which outlives its notes
    float touchDistance = 0.0f;
    float touchContainerY = 0.0f;
    float holdLength = 0.0f;
    bool isTouchEnded = false;
    bool isEnteredTop = false;
    bool isEnteredBottom = false;
    bool isExitedBottom = false;
    bool isTriggerPerfect = false;
    bool isJudged = false;
    TouchState touchState = BAD;
    int lane = 0;
    bool isOpponent = false;
    eng::Ref<BoxBase> nextBox;
    eng::Ref<BoxBase> previousBox;
    bool isShowNote = true;
    int animIndex = 0;
    bool isMustTouch = true;

    static bool IsLongNote(int num, float size);
    bool IsLongNote() const { return sizeY >= kLongNoteSize; }

    void setInfo(GameController& controller, ObjectPool& notePool);
    void initBox(int id, int noteNum, float noteSpeed, float length, eng::Vec3 position,
                 int noteLane, int noteAnimIndex, bool opponent, bool showNote,
                 std::string_view tag);
    void setScaleBox(float size, int noteNum);
    bool touchedBox(float distance, float containerY);
    void longTouchedBox(float hold);
    void touchEnd();
    int calculateLength(float length) const;
    int calculateScore() const;
    void endMoving();
    float getTopAnchor() const;
    bool IsTopPassedLine() const;
    void CheckMiss();

    void Update() override;

private:
    eng::Routine ResetAfterPhysicsStep();
    void Judge();
    ISinger* Singer() const;
    void ApplySprites();
};

// The hit effect of a PERFECT hit: a burst coloured per animation index, and a stage's own timed
// trigger per index.
class TouchEffect : public eng::Component {
public:
    eng::Ref<eng::ParticleBurst> particle;
    std::vector<eng::Color> colorLane;
    std::vector<eng::Ref<DoTrigger>> listTrigger;
    float time = 1.0f;
    eng::Color currentColor = eng::Color::White();
    int lastIndex = -1;

    void Play(int index);
    void SetColorId(int index);
    // Hands the effect back to `pool` once `time` has passed, counted in the scaled time the
    // burst plays in.
    void ReleaseLater(ObjectPool& pool);
    void Update() override;

private:
    ObjectPool* releaseTo_ = nullptr;  // the controller's pool, which outlives its effects
    float releaseIn_ = 0.0f;
};

}  // namespace br
