/*
 * Turns singing, miss and beat calls into animator triggers, a sprite tint and tempo-fitted
 * speeds, and derives positions from the sprite's bounds. Awake finds the renderer and its normal
 * colour, which singing and idling restore after a miss. Trigger names are a prefix plus a lane
 * index and are set only if the animator has them. A missing animator or renderer is tolerated:
 * triggers and tints are skipped, and positions fall back to the character's own transform.
 */
#include "battle/character.hpp"

#include <fmt/format.h>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/game_config.hpp"

namespace br {

// Swaps the outer lanes of each set of four, 0 with 3 and 4 with 7; applying it twice gives the
// index back.
int Character::MirrorIndex(int index) {
    switch (index) {
        case 0:
            return 3;
        case 3:
            return 0;
        case 4:
            return 7;
        case 7:
            return 4;
        default:
            return index;
    }
}

void Character::Awake() {
    eng::SceneObject& self = Owner();
    eng::SpriteRenderer* renderer = self.GetComponent<eng::SpriteRenderer>();
    if (!renderer)
        renderer = self.GetComponentInChildren<eng::SpriteRenderer>(eng::IncludeInactive::Yes);
    if (!renderer)
        if (eng::SceneObject* child = self.FindChild("sprite"))
            renderer = child->GetComponent<eng::SpriteRenderer>();
    spriteRenderer = renderer;
    if (!renderer) return;
    // Must be read before any tint is set, because later calls restore this colour.
    baseColor = renderer->GetColor();
    // Switches off drawing only; the renderer stays referenced, so tints and bounds keep using it.
    renderer->SetEnabled(GameConfig::isShowCharacter > 0);
}

void Character::RemapRefs(eng::RefRemap& remap) {
    remap.Remap(animator);
    remap.Remap(footTranform);
    remap.Remap(focusCameraTranform);
    remap.Remap(spriteRenderer);
}

// False without an animator, so after a true result callers can use the animator without a null
// check.
bool Character::HasParameter(std::string_view name) const {
    const eng::Animator* a = animator.Get();
    return a && a->HasParameter(name);
}

// Sets the trigger for the index or, if allowed, for the same lane in the lower set. The recursion
// passes the unmirrored index because each call mirrors for itself: on a swapped character, index
// 4 tries "Sing7", then index 0 gives "Sing3". Passing the mirrored index on would mirror twice
// and end on "Sing0".
void Character::TriggerByIndex(std::string_view prefix, int index, Fallback fallback) {
    const int mirrored = isSwapCharacter ? MirrorIndex(index) : index;
    const std::string name = fmt::format("{}{}", prefix, mirrored);
    if (HasParameter(name)) {
        animator->SetTrigger(name);
        return;
    }
    // A character with four animations sings indexes 4 to 7 on its lane animations 0 to 3.
    if (fallback == Fallback::LaneSet && index > 3) TriggerByIndex(prefix, index - 4, fallback);
}

void Character::SetColor(eng::Color color) {
    if (eng::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetColor(color);
}

void Character::Sing(int index) {
    TriggerByIndex("Sing", index, Fallback::LaneSet);
    SetColor(baseColor);
}

void Character::SingLongStart(int index) {
    // A hold trigger still pending from an earlier note could otherwise fire after this one.
    ResetSingLongTriggers();
    TriggerByIndex("SingLongStart", index, Fallback::LaneSet);
    SetColor(baseColor);
}

void Character::SingLongEnd(int index) {
    ResetSingLongTriggers();
    TriggerByIndex("SingLongEnd", index, Fallback::LaneSet);
}

void Character::MissNote(int index) {
    // Without a fallback, index 5 on a character with only four miss animations changes the tint
    // and plays nothing. The tint lasts until the next Sing, SingLongStart or Idle; SingLongEnd
    // leaves it.
    TriggerByIndex("MissNote", index, Fallback::None);
    SetColor(colorChangeWhenMiss);
}

void Character::Idle(int beatsPerMinute) {
    if (HasParameter("Idle")) animator->SetTrigger("Idle");
    UpdateAnimationSpeed(static_cast<float>(beatsPerMinute));
    SetColor(baseColor);
}

void Character::Tick(int beatsPerMinute) {
    Idle(beatsPerMinute);
}

void Character::ResetSingLongTriggers() {
    for (int i = 0; i < kAnimationCount; ++i) {
        const std::string start = fmt::format("SingLongStart{}", i);
        const std::string end = fmt::format("SingLongEnd{}", i);
        if (HasParameter(start)) animator->ResetTrigger(start);
        if (HasParameter(end)) animator->ResetTrigger(end);
    }
}

// Fits the idle and hold clips to the beat. At 120 beats per minute a beat is 0.5 s, so a 1 s idle
// clip with scale 1 gets speed 2 and plays once per beat. Idle calls this on each tick, hence the
// early return for an unchanged tempo.
void Character::UpdateAnimationSpeed(float beatsPerMinute) {
    if (beatsPerMinute == bpm) return;
    // A tempo of 0 or less has no beat to fit; the speeds stay as they are.
    if (!(beatsPerMinute > 0.0f)) return;
    const float beat = 60.0f / beatsPerMinute;
    if (idleClip) idleSpeed = idleClip->Length() * idleSpeedScale / beat;
    if (HasParameter("IdleSpeed")) animator->SetFloat("IdleSpeed", idleSpeed);
    for (int i = 0; i < kAnimationCount; ++i) {
        const std::string name = fmt::format("SingLongSpeed{}", i);
        const auto index = static_cast<std::size_t>(i);
        if (!HasParameter(name) || index >= singLongClip.size() || !singLongClip[index]) continue;
        animator->SetFloat(name, singLongClip[index]->Length() / beat);
    }
    bpm = beatsPerMinute;
}

void Character::ChangeAnimator(std::shared_ptr<const eng::AnimatorController> controller) {
    if (eng::Animator* a = animator.Get()) a->SetController(std::move(controller));
}

eng::Vec3 Character::GetFootPosition() const {
    const eng::SceneObject* foot = footTranform.Get();
    return foot ? foot->GetTransform().Position() : GetTransform().Position();
}

// Shifts the transform by the foot's distance to the target, so that the foot lands there and not
// the pivot. With the transform at y 5 and the foot at y 3, a target of 0 moves the transform by
// -3 to y 2.
void Character::SetPosition(eng::Vec3 position) {
    eng::Transform& t = GetTransform();
    t.SetPosition(t.Position() + (position - GetFootPosition()));
}

eng::Vec3 Character::GetCenterPosition() const {
    const eng::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return GetTransform().Position();
    const eng::Rect b = renderer->Bounds();
    // The rectangle's x and y are its minimum corner, so half the size is added; depth comes from
    // the sprite's own transform.
    return {b.x + b.width * 0.5f, b.y + b.height * 0.5f, renderer->GetTransform().Position().z};
}

eng::Vec3 Character::GetLeftPosition() const {
    return GetCenterPosition() - eng::Vec3(offsetShowCam, 0, 0);
}

eng::Vec3 Character::GetRightPosition() const {
    return GetCenterPosition() + eng::Vec3(offsetShowCam, 0, 0);
}

eng::Vec3 Character::GetBottomPosition() const {
    const eng::SpriteRenderer* renderer = spriteRenderer.Get();
    // With no renderer the half height is 0 and the result is the character's own position.
    const float half = renderer ? renderer->Bounds().height * 0.5f : 0.0f;
    return GetCenterPosition() - eng::Vec3(0, half, 0);
}

eng::Transform* Character::GetFocusTransform() const {
    eng::SceneObject* focus = focusCameraTranform.Get();
    return focus ? &focus->GetTransform() : nullptr;
}

eng::Vec3 Character::GetFocusScale() const {
    return focusCameraTranform ? eng::Vec3::One() * focusScale : eng::Vec3::One();
}

int Character::GetSortingOrder() const {
    const eng::SpriteRenderer* renderer = spriteRenderer.Get();
    return renderer ? renderer->SortingOrder() : 0;
}

void Character::SetSortingOrder(int order) {
    if (eng::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetSortingOrder(order);
}

}  // namespace br
