#pragma once
// A singing actor of a stage: player, opponent, girlfriend or a further singer.
//
// Outline: the names and places the battle uses are here; the animator triggers, the tempo-fitted
// idle speeds, the miss tint and the sprite-based positions are still to come. Until then the
// positions are the character's own world position, moved `offsetShowCam` left or right.
#include <memory>
#include <string>

#include "battle/i_singer.hpp"
#include "battle/i_tick.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Transform;
struct Sprite;
}  // namespace eng

namespace br {

class Character : public eng::Component, public ISinger, public ITick {
public:
    // The health bar's icons, normal and losing.
    std::shared_ptr<eng::Sprite> icon;
    std::shared_ptr<eng::Sprite> iconDie;
    float offsetShowCam = 1.0f;
    // The camera focus point; none when the character has no focus transform.
    eng::Ref<eng::SceneObject> focusCameraTranform;
    bool isBoyfriendPrefab = false;
    float characterSelectionScale = 1.0f;
    bool isSwapCharacter = false;
    std::string tag;

    void Sing(int index) override;
    void SingLongStart(int index) override;
    void SingLongEnd(int index) override;
    void MissNote(int index) override;
    void Tick(int bpm) override;
    void Idle(int bpm);

    eng::Vec3 GetCenterPosition() const;
    eng::Vec3 GetLeftPosition() const;
    eng::Vec3 GetRightPosition() const;
    // The focus transform, or null.
    eng::Transform* GetFocusTransform() const;
};

}  // namespace br
