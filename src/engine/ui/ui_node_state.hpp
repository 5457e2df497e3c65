#pragma once
// What the groups and masks above a point of a UI tree add up to; drawing and hit tests carry it
// down the tree. Internal to the UI toolkit. Main thread only.
#include "engine/core/math.hpp"

namespace eng {
class SceneObject;
}

namespace eng::ui {

struct UiNodeState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // world space, y up; meaningful when clipped
};

// With the object's enabled CanvasGroup applied (it counts for the object and below).
UiNodeState EnterGroup(const SceneObject& object, UiNodeState state);
// With the object's enabled RectMask applied (it counts below the object).
UiNodeState EnterMask(const SceneObject& object, UiNodeState state);
// A canvas below another that draws as a layer of its own: walks of its parent's tree skip it.
bool IsOwnLayer(const SceneObject& object);
// What everything above the object adds up to (for a canvas that draws as a layer of its own).
UiNodeState StateAbove(const SceneObject& object);

}  // namespace eng::ui
