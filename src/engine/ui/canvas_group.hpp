#pragma once
// A group setting for everything below an object: its alpha multiplies the colours of every
// graphic in the group (groups inside groups multiply again), a group that is not interactable
// makes every control in it ignore input, and one that does not block raycasts lets presses pass
// through its graphics to what lies under them. Main thread only.
#include "engine/core/component.hpp"

namespace eng::ui {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

    // False when an enabled group on the object or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace eng::ui
