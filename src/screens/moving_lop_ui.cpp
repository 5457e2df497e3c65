/*
 * Gives a UI element the swing of MovingLoop, whose static functions supply the offset and the
 * random start, and writes it to the anchored x alone.
 */
#include "screens/moving_lop_ui.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "screens/moving_loop.hpp"

namespace br {

void MovingLopUI::OnEnable() {
    timeOffset = MovingLoop::DrawTimeOffset(speed);
    rectTransform = Owner().GetComponent<eng::ui::RectTransform>();
}

void MovingLopUI::Update() {
    eng::ui::RectTransform* rect = rectTransform.Get();
    // An object without a RectTransform is left alone, and the lookup is tried again only at the
    // next enable.
    if (!rect) return;
    currentOffset = MovingLoop::Offset(range, speed, timeOffset, GetWorld().GetTime().time);
    const eng::Vec2 p = rect->AnchoredPosition();
    newPosition = {currentOffset, p.y, 0.0f};
    rect->SetAnchoredPosition({currentOffset, p.y});
}

}  // namespace br
