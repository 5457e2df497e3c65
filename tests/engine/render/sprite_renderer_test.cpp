/*
 * Sprites are placed in a small world, drawn to an image and judged by single pixels. World (0, 0)
 * falls on pixel (100, 200), one unit is 100 pixels, and y grows upwards in the world but
 * downwards in the image; the expected pixel positions all follow from that. QuadrantSprite gives
 * each corner its own colour, so a flip or a shifted pivot shows in which colour is seen where.
 * Tests that run several cases in one world destroy their sprites after each, or the next frame
 * would show them too.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/render_fixture.hpp"

namespace eng::test {
namespace {

// Colour channels differ by at most this much (blending rounds).
constexpr int kChannelTolerance = 3;

::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected) {
    // Pixels are packed as 0xRRGGBBAA. Red, green and blue are compared one by one and the alpha
    // byte is ignored.
    for (int shift : {24, 16, 8})
        if (std::abs(static_cast<int>((actual >> shift) & 0xff) -
                     static_cast<int>((expected >> shift) & 0xff)) > kChannelTolerance)
            return ::testing::AssertionFailure()
                   << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
    return ::testing::AssertionSuccess();
}

// 20 x 20 texels: red top-left, green top-right, blue bottom-left, white bottom-right; at 20
// texels a unit it is one unit square, 100 pixels on screen.
std::shared_ptr<Sprite> QuadrantSprite(Vec2 pivot) {
    auto texture = std::make_shared<Texture>("quadrants", MakeImage(20, 20, [](int x, int y) {
                                                 if (y < 10) return x < 10 ? kRed : kGreen;
                                                 return x < 10 ? kBlue : kWhite;
                                             }));
    auto sprite = Sprite::Whole(texture, 20);
    // Each call builds a new sprite, so changing the pivot here cannot leak into another case.
    sprite->pivot = pivot;
    return sprite;
}

class SpriteRendererTest : public RenderFixture {};

TEST_F(SpriteRendererTest, DrawsAtItsPlaceWithPivotAndFlips) {
    struct Case {
        const char* what;
        Vec2 pivot;
        Vec3 position;
        bool flipX, flipY;
        Vec2 screenCentre;
        // Colours as they appear on screen after flipping, in the same order as the probes below.
        std::array<std::uint32_t, 4> quadrants;  // seen top-left, top-right, bottom-left, right
    };
    // With pivot (0, 0) the sprite's bottom-left corner sits on pixel (100, 200), so the square
    // covers x 100 to 200 and y 100 to 200, centre (150, 150). Flipping x mirrors it about that
    // corner to x 0 to 100, which moves the centre to (50, 150).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {}, false, false, {100, 200}, {kRed, kGreen, kBlue, kWhite}},
        {"flip x", {0.5f, 0.5f}, {}, true, false, {100, 200}, {kGreen, kRed, kWhite, kBlue}},
        {"flip y", {0.5f, 0.5f}, {}, false, true, {100, 200}, {kBlue, kWhite, kRed, kGreen}},
        {"both flips", {0.5f, 0.5f}, {}, true, true, {100, 200}, {kWhite, kBlue, kGreen, kRed}},
        {"bottom-left pivot", {0, 0}, {}, false, false, {150, 150}, {kRed, kGreen, kBlue, kWhite}},
        {"flip x mirrors about the pivot",
         {0, 0},
         {},
         true,
         false,
         {50, 150},
         {kGreen, kRed, kWhite, kBlue}},
        {"moved",
         {0.5f, 0.5f},
         {-0.5f, 1, 0},
         false,
         false,
         {50, 100},
         {kRed, kGreen, kBlue, kWhite}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* r = AddSprite("sprite", QuadrantSprite(c.pivot), c.position);
        r->SetFlipX(c.flipX);
        r->SetFlipY(c.flipY);
        PixelImage img = Frame();
        const float cx = c.screenCentre.x, cy = c.screenCentre.y;
        // Each quadrant is 50 pixels wide, so 25 pixels from the centre lands in the middle of
        // one, far from edges where rounding could matter.
        const Vec2 probes[] = {
            {cx - 25, cy - 25}, {cx + 25, cy - 25}, {cx - 25, cy + 25}, {cx + 25, cy + 25}};
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(Near(img.At(static_cast<int>(probes[i].x), static_cast<int>(probes[i].y)),
                             c.quadrants[static_cast<std::size_t>(i)]))
                << "quadrant " << i;
        // Just outside the square, left and below: nothing drawn.
        EXPECT_TRUE(Near(img.At(static_cast<int>(cx - 60), static_cast<int>(cy)), kBlack));
        // The square ends 50 pixels from its centre, so 60 is 10 pixels beyond it.
        EXPECT_TRUE(Near(img.At(static_cast<int>(cx), static_cast<int>(cy + 60)), kBlack));
        // Removed at once, so that the next case draws its own sprite alone.
        world.DestroyImmediate(&r->Owner());
    }
}

TEST_F(SpriteRendererTest, TintMultipliesAndAlphaBlends) {
    SpriteRenderer* r = AddSprite("sprite", Sprite::Whole(SolidTexture(kWhite), 4));
    r->SetColor({1, 0.5f, 0, 0.5f});
    PixelImage img = Frame();
    // Red is 1 * 0.5 = 0x80 and green 0.5 * 0.5 = 0x40, each channel being tint times alpha
    // because the background adds nothing.
    EXPECT_TRUE(Near(img.At(100, 200), 0x804000ff));  // (1, 0.5, 0) at half alpha over black

    r->SetColor(Color::Clear());
    EXPECT_TRUE(Near(Frame().At(100, 200), kBlack));
}

TEST_F(SpriteRendererTest, HiddenWhenDisabledOrInactive) {
    SpriteRenderer* r = AddSprite("sprite", Sprite::Whole(SolidTexture(kRed), 4));
    EXPECT_TRUE(Near(Frame().At(100, 200), kRed));
    r->SetEnabled(false);
    EXPECT_TRUE(Near(Frame().At(100, 200), kBlack));
    // The component is enabled again before its object is deactivated, so the next black frame can
    // come only from the inactive object.
    r->SetEnabled(true);
    r->Owner().SetActive(false);
    EXPECT_TRUE(Near(Frame().At(100, 200), kBlack));
    r->Owner().SetActive(true);
    EXPECT_TRUE(Near(Frame().At(100, 200), kRed));
}

TEST_F(SpriteRendererTest, SortsByLayerThenOrderThenCreation) {
    struct Case {
        const char* what;
        int redLayer, redOrder, greenLayer, greenOrder;
        std::uint32_t onTop;
    };
    // Red is made first, green second.
    const Case cases[] = {
        {"higher order on top", 0, 5, 0, 1, kRed},
        {"layer beats order", 1, -10, 0, 10, kRed},
        {"lower layer under", -1, 0, 0, 0, kGreen},
        {"tie: the newer on top", 0, 0, 0, 0, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Creation order decides the tie case, so red has to be added before green.
        SpriteRenderer* red = AddSprite("red", Sprite::Whole(SolidTexture(kRed), 4));
        SpriteRenderer* green = AddSprite("green", Sprite::Whole(SolidTexture(kGreen), 4));
        red->SetSortingLayer(c.redLayer);
        red->SetSortingOrder(c.redOrder);
        green->SetSortingLayer(c.greenLayer);
        green->SetSortingOrder(c.greenOrder);
        // Both sprites cover this pixel, so its colour tells which was drawn last.
        EXPECT_TRUE(Near(Frame().At(100, 200), c.onTop));
        world.DestroyImmediate(&red->Owner());
        world.DestroyImmediate(&green->Owner());
    }
}

TEST_F(SpriteRendererTest, BoundsFollowTheTransform) {
    SpriteRenderer* r = AddSprite("sprite", QuadrantSprite({0.5f, 0}), {1, 2, 0});
    r->Owner().GetTransform().SetLocalScale({2, 3, 1});
    // Bounds are in world units: the 1 x 1 sprite scaled by (2, 3) is 2 x 3. Its pivot, halfway
    // along the bottom edge, sits at (1, 2), so the left edge is 1 - 0.5 * 2 = 0 and the bottom
    // stays at 2.
    Rect b = r->Bounds();
    EXPECT_NEAR(b.x, 0, 1e-5);
    EXPECT_NEAR(b.y, 2, 1e-5);
    EXPECT_NEAR(b.width, 2, 1e-5);
    EXPECT_NEAR(b.height, 3, 1e-5);
}

TEST_F(SpriteRendererTest, ACloneIsDrawnAndHitLikeItsOriginal) {
    SpriteRenderer* original = AddSprite("note", Sprite::Whole(SolidTexture(kGreen), 4));
    original->SetColor({1, 1, 1, 1});
    original->SetSortingOrder(4);
    original->SetFlipX(true);
    original->Owner().AddComponent<BoxCollider2D>()->isTrigger = true;
    // The original is switched off before it is cloned, so any drawing or hit further down can
    // come only from the copy.
    original->Owner().SetActive(false);

    SceneObject* copy = world.Instantiate(original->Owner());
    // The copy is moved clear of the original's place: it covers pixels x 100 to 200 and y 50 to
    // 150, which leaves (100, 200) to the original.
    copy->GetTransform().SetPosition({0.5f, 1, 0});
    copy->SetActive(true);
    auto* r = copy->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetSprite(), original->GetSprite());
    EXPECT_EQ(r->SortingOrder(), 4);
    EXPECT_TRUE(r->FlipX());
    auto* box = copy->GetComponent<BoxCollider2D>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger);

    PixelImage img = Frame();
    EXPECT_TRUE(Near(img.At(150, 100), kGreen));  // world (0.5, 1)
    EXPECT_TRUE(Near(img.At(100, 200), kBlack));  // the inactive original
    // The hit must be the copy's own collider, at the copy's new position, and the inactive
    // original must not answer at (0, 0).
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
}  // namespace eng::test
