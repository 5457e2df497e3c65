/*
 * Sets the height of an image from the width it is shown at and its sprite's proportions, leaving
 * the horizontal size alone.
 */
#include "foundation/image_util.hpp"

#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace br {

void ImageUtil::FitHeightToSprite(eng::ui::Image& image) {
    const auto sprite = image.GetSprite();
    eng::ui::RectTransform* rect = image.GetRectTransform();
    if (!sprite || !rect) return;
    const float width = sprite->rect.width;
    const float height = sprite->rect.height;
    // Written as negated comparisons so that a NaN size is turned away too; the division below
    // then has a positive width.
    if (!(width > 0) || !(height > 0)) return;
    const float shown = rect->GetRect().width;
    // A 200 by 100 sprite shown 300 wide gets 300 * 100 / 200 = 150.
    rect->SetSizeDelta({rect->SizeDelta().x, shown * height / width});
}

}  // namespace br
