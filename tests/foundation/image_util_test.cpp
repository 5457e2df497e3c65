/*
 * Checks that fitting an image to its sprite keeps the width and sets the height to width times
 * sprite height over sprite width. An image with no usable sprite shape keeps its size.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "foundation/image_util.hpp"

namespace br {
namespace {

TEST(ImageUtil, FitHeightToSpriteKeepsTheWidthAndTakesTheSpritesShape) {
    const struct {
        float spriteWidth, spriteHeight;
        // For the wide sprite 120 * 150 / 300 = 60, and for the tall one 120 * 200 / 100 = 240. A
        // zero width would divide by zero and a zero height would flatten the image, so both leave
        // 50.
        float height;  // after the fit, for an image 120 wide and 50 high
    } cases[] = {
        {150, 150, 120},  // square
        {300, 150, 60},   // wide
        {100, 200, 240},  // tall
        {0, 150, 50},     // no width: unchanged
        {150, 0, 50},     // no height: unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.spriteWidth << " x " << c.spriteHeight);
        eng::World world;
        eng::SceneObject* o = world.CreateObject("Icon");
        auto& rect = eng::ui::RectTransform::Ensure(*o);
        rect.SetSizeDelta({120, 50});
        auto* image = o->AddComponent<eng::ui::Image>();
        auto sprite = std::make_shared<eng::Sprite>();
        sprite->rect = {0, 0, c.spriteWidth, c.spriteHeight};
        image->SetSprite(sprite);
        ImageUtil::FitHeightToSprite(*image);
        EXPECT_FLOAT_EQ(rect.SizeDelta().x, 120);
        EXPECT_FLOAT_EQ(rect.SizeDelta().y, c.height);
    }
    // An image that never got a sprite must be accepted too.
    eng::World world;
    eng::SceneObject* o = world.CreateObject("Plain");
    eng::ui::RectTransform::Ensure(*o).SetSizeDelta({120, 50});
    ImageUtil::FitHeightToSprite(*o->AddComponent<eng::ui::Image>());
    EXPECT_FLOAT_EQ(o->GetComponent<eng::ui::RectTransform>()->SizeDelta().y, 50) << "no sprite";
}

}  // namespace
}  // namespace br
