/*
 * Sets a cell's marks and flags together, and starts the tween that returns a row of cells to its
 * left end.
 */
#include "screens/selection_cell.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace br {

void SelectionCell::UpdateStatus(bool locked, bool selected, bool inUse) {
    if (eng::SceneObject* mark = gLock.Get()) mark->SetActive(locked);
    if (eng::SceneObject* mark = gSelect.Get()) mark->SetActive(selected);
    if (eng::SceneObject* mark = gInUse.Get()) mark->SetActive(inUse);
    // The flags are stored even when a mark is not set, so they hold for cells without that mark.
    isLock = locked;
    isSelect = selected;
    isInUse = inUse;
}

void GlideToRowStart(eng::ui::ScrollRect& row) {
    eng::ui::ScrollRect* scroll = &row;
    // The glide starts from wherever the row stands.
    eng::Tweens().To<float>(
        scroll, [scroll] { return scroll->HorizontalNormalizedPosition(); },
        [scroll](float value) { scroll->SetHorizontalNormalizedPosition(value); }, 0.0f, 1.0f);
}

}  // namespace br
