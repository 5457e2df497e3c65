#pragma once
// What the cells of the selection panels share: the lock, selected and in-use marks with their
// state flags, and the glide of a panel's row of cells back to its start. Main thread only.
//
// Scene data: the three marks.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class SceneObject;
namespace ui {
class ScrollRect;
}
}  // namespace eng

namespace br {

class SelectionCell : public eng::Component {
public:
    eng::Ref<eng::SceneObject> gLock;
    eng::Ref<eng::SceneObject> gSelect;
    eng::Ref<eng::SceneObject> gInUse;
    bool isLock = false;
    bool isSelect = false;
    bool isInUse = false;

    // Shows the marks by the three flags and stores them.
    void UpdateStatus(bool locked, bool selected, bool inUse);
};

// Tweens the row's horizontal position to its left end over a second.
void GlideToRowStart(eng::ui::ScrollRect& row);

}  // namespace br
