/*
 * Runs SpriteSheetConverter on small sheets made in memory and checks which frame its sprite
 * renderer shows as time passes. The fixture puts both components on one object in a World, and
 * stepping that world drives the conversion and the playback. The static Convert is also called
 * directly, to check how a frame is cut and logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/sprite_sheet_converter.hpp"

namespace br {
namespace {

constexpr double kStep = 1.0 / 60;

std::shared_ptr<eng::Texture> Sheet(int width, int height) {
    eng::PixelImage img;
    img.width = width;
    img.height = height;
    // Four bytes per pixel, all 255. The cast comes first so that the whole product is computed as
    // size_t and not as int.
    img.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
    return std::make_shared<eng::Texture>("sheet", std::move(img));
}

// 24 frames of 8 x 8 pixels side by side.
std::string FlipBookAtlas() {
    // Frame i starts at x = 8 * i, so the last one covers 184 to 192, the right edge of the sheet
    // made in AddConverter. ShownAt relies on this spacing.
    std::string text = "<TextureAtlas imagePath=\"sheet.png\">";
    for (int i = 0; i < 24; ++i)
        text += fmt::format(R"(<SubTexture name="run{:04}" x="{}" y="0" width="8" height="8"/>)", i,
                            i * 8);
    return text + "</TextureAtlas>";
}

class SpriteSheetConverterTest : public ::testing::Test {
protected:
    // The fields are set before the world takes a step, because the converter reads them when it
    // first updates. The world owns the components; target is only borrowed.
    SpriteSheetConverter* AddConverter(std::string atlas) {
        eng::SceneObject* o = world.CreateObject("preview");
        target = o->AddComponent<eng::SpriteRenderer>();
        auto* c = o->AddComponent<SpriteSheetConverter>();
        c->spriteRenderer = target;
        c->texture = Sheet(24 * 8, 8);
        c->textAsset = std::make_shared<eng::TextAsset>(eng::TextAsset{std::move(atlas)});
        return c;
    }
    // Steps until the game time reaches t; the index of the frame shown then (-1: none).
    int ShownAt(double t) {
        // Time only moves forward, so a test must ask for rising values of t. The half step
        // absorbs rounding in the summed time: for t = kStep exactly one step is taken.
        while (world.GetTime().time + kStep / 2 < t)
            world.Step(kStep);
        auto sprite = target->GetSprite();
        return sprite ? static_cast<int>(sprite->rect.x / 8) : -1;
    }

    eng::World world;
    eng::SpriteRenderer* target = nullptr;
};

TEST_F(SpriteSheetConverterTest, PlaysTwentyFourFramesInTwoPointFourSecondsAndStopsOnTheLast) {
    // At 0.1 seconds a frame, most samples fall in the middle of one: 1.25 lies between 1.2 and
    // 1.3, which is frame 12.
    AddConverter(FlipBookAtlas());
    EXPECT_EQ(ShownAt(kStep), 0);  // shown when the component first updates
    EXPECT_EQ(ShownAt(0.05), 0);
    EXPECT_EQ(ShownAt(0.15), 1);
    EXPECT_EQ(ShownAt(1.25), 12);
    EXPECT_EQ(ShownAt(2.25), 22);
    EXPECT_EQ(ShownAt(2.35), 23);
    EXPECT_EQ(ShownAt(2.5), 23);  // no loop
    EXPECT_EQ(ShownAt(10), 23);
}

TEST_F(SpriteSheetConverterTest, ARepeatedFrameIsLoggedEachTimeButCutOnce) {
    eng::LogCapture log;
    auto sprites = SpriteSheetConverter::Convert(Sheet(64, 64), R"(<TextureAtlas>
        <SubTexture name="pose" x="4" y="10" width="16" height="20"/>
        <SubTexture name="pose" x="4.5" y="10.9" width="16" height="20"/>
        <SubTexture name="pose" x="4" y="10" width="16" height="20"/></TextureAtlas>)");
    ASSERT_EQ(sprites.size(), 1u);
    // The atlas measures y from the top and the rectangle from the bottom: 64 - 10 - 20 = 34. The
    // pivot is the middle of the bottom edge.
    EXPECT_EQ(sprites[0]->rect, (eng::Rect{4, 34, 16, 20}));
    EXPECT_EQ(sprites[0]->pivot, (eng::Vec2{0.5f, 0}));
    EXPECT_EQ(log.Count("SpriteSheetConverter :: pose"), 3);
}

TEST_F(SpriteSheetConverterTest, BadAtlasShowsNothing) {
    eng::LogCapture log;
    AddConverter("<TextureAtlas><SubTexture name=\"a\" x=\"1\" y=\"oops\"/></TextureAtlas>");
    EXPECT_EQ(ShownAt(1), -1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "SpriteSheetConverter ::"));
}

}  // namespace
}  // namespace br
