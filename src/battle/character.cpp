#include "battle/character.hpp"

#include "engine/core/scene_object.hpp"

namespace br {

void Character::Sing(int) {}
void Character::SingLongStart(int) {}
void Character::SingLongEnd(int) {}
void Character::MissNote(int) {}
void Character::Tick(int bpm) {
    Idle(bpm);
}
void Character::Idle(int) {}

eng::Vec3 Character::GetCenterPosition() const {
    return GetTransform().Position();
}

eng::Vec3 Character::GetLeftPosition() const {
    return GetCenterPosition() - eng::Vec3(offsetShowCam, 0, 0);
}

eng::Vec3 Character::GetRightPosition() const {
    return GetCenterPosition() + eng::Vec3(offsetShowCam, 0, 0);
}

eng::Transform* Character::GetFocusTransform() const {
    eng::SceneObject* focus = focusCameraTranform.Get();
    return focus ? &focus->GetTransform() : nullptr;
}

}  // namespace br
