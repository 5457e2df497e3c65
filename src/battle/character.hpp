#pragma once
// A singing actor of a stage (player, opponent, girlfriend or a further singer) and of the
// selection previews. It drives its animator through named triggers and speeds: a sung note of one
// of eight animation indexes, the start and end of a held note, a miss with a colour tint, and an
// idle on every beat with the idle and hold loops stretched to the tempo. A character playing the
// other side than its template was made for mirrors its left and right animations.
// Main thread only.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/i_singer.hpp"
#include "battle/i_tick.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Animator;
class AnimatorController;
class SpriteRenderer;
class Transform;
struct AnimationClip;
struct Sprite;
}  // namespace eng

namespace br {

class Character : public eng::Cloneable<Character>, public ISinger, public ITick {
public:
    using Clip = std::shared_ptr<const eng::AnimationClip>;
    static constexpr int kAnimationCount = 8;

    eng::Ref<eng::Animator> animator;
    // The idle clip, whose length sets the idle speed.
    Clip idleClip;
    // The hold-loop clip per animation index; an index without an entry keeps its speed.
    std::vector<Clip> singLongClip;
    float idleSpeedScale = 1.0f;
    std::shared_ptr<eng::Sprite> icon;
    std::shared_ptr<eng::Sprite> iconDie;
    float offsetShowCam = 1.0f;
    // The point that stands on the floor; none means the character's own position.
    eng::Ref<eng::SceneObject> footTranform;
    // The camera focus point; none when the character has no focus transform.
    eng::Ref<eng::SceneObject> focusCameraTranform;
    bool isBoyfriendPrefab = false;
    float characterSelectionScale = 1.0f;
    float focusScale = 1.0f;
    eng::Color colorChangeWhenMiss{0.33333334f, 0.15686275f, 0.75686276f, 1.0f};
    bool isSwapCharacter = false;
    std::string tag;
    float idleSpeed = 1.0f;
    float bpm = 0.0f;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Color baseColor = eng::Color::White();

    void Awake() override;
    void RemapRefs(eng::RefRemap& remap) override;

    void Sing(int index) override;
    void SingLongStart(int index) override;
    void SingLongEnd(int index) override;
    void MissNote(int index) override;
    void Tick(int bpm) override;
    void Idle(int bpm);
    void ResetSingLongTriggers();
    void UpdateAnimationSpeed(float bpm);
    void ChangeAnimator(std::shared_ptr<const eng::AnimatorController> controller);

    eng::Vec3 GetFootPosition() const;
    // Moves the character so that its foot point lands on the position.
    void SetPosition(eng::Vec3 position);
    eng::Vec3 GetCenterPosition() const;
    eng::Vec3 GetLeftPosition() const;
    eng::Vec3 GetRightPosition() const;
    eng::Vec3 GetBottomPosition() const;
    // The focus transform, or null.
    eng::Transform* GetFocusTransform() const;
    eng::Vec3 GetFocusScale() const;
    int GetSortingOrder() const;
    void SetSortingOrder(int order);

    // The animation index a swapped character plays: 0 and 3, 4 and 7 trade places.
    static int MirrorIndex(int index);

private:
    enum class Fallback { None, LaneSet };
    void TriggerByIndex(std::string_view prefix, int index, Fallback fallback);
    bool HasParameter(std::string_view name) const;
    void SetColor(eng::Color color);
};

}  // namespace br
