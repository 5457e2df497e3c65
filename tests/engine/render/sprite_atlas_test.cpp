/*
 * Atlas XML is parsed into a table of entries, and that table is turned into sprites cut from a
 * texture. The tests call ParseAtlasText alone, then SpriteAtlas::Cut on the same kind of text,
 * then the attribute helpers that read one value from a node. The rule behind most expected values
 * is the repeat: an entry at the same whole-number x and y as an earlier one shares that entry's
 * sprite. Bad text must fail as a whole, with an error and no partial result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/render_fixture.hpp"
#include "engine/render/sprite_atlas.hpp"

namespace eng {
namespace {

// Values such as 10.2 have no exact binary form, so parsed floats are compared with a small
// margin.
constexpr float kTolerance = 1e-5f;

TEST(SpriteAtlasTest, ReadsFramesAsATable) {
    const char* text = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="sheet.png">
  <SubTexture name="idle0000" x="0" y="0" width="32" height="48" frameX="-2" rotated="false"/>
  <SubTexture name="idle0001" x="0" y="0" width="32" height="48"/>
  <Group>
    <SubTexture name="left0000" x="10.2" y="16" width="20" height="10.5"/>
  </Group>
  <SubTexture name="left0001" x="10.9" y="16.7" width="99" height="99"/>
  <SubTexture name="idle0002" x="0" y="0"/>
  <SubTexture x="-0.5" y="40"/>
</TextureAtlas>)";
    AtlasTable table = ParseAtlasText(text);
    ASSERT_TRUE(table.Ok()) << table.error;

    struct Row {
        std::string name;
        float x, y, width, height;
        // Index among the distinct sprites; a repeat carries the index of the entry it shares.
        std::size_t sprite;
        bool repeat;
    };
    // left0001 shows the matching rule: (10.9, 16.7) cuts down to (10, 16), as (10.2, 16) does, so
    // it takes sprite 1 and its own 99 x 99 size is dropped to 0. The last row has no name or
    // size, yet it is no repeat, because nothing earlier lies at its place.
    const Row expected[] = {
        {"idle0000", 0, 0, 32, 48, 0, false},
        {"idle0001", 0, 0, 0, 0, 0, true},
        {"left0000", 10.2f, 16, 20, 10.5f, 1, false},  // nested elements count too
        {"left0001", 10.9f, 16.7f, 0, 0, 1, true},     // same whole-number parts
        {"idle0002", 0, 0, 0, 0, 0, true},
        {"", -0.5f, 40, 0, 0, 2, false},
    };
    // The loop below indexes both lists together, so a different length has to end the test here.
    ASSERT_EQ(table.entries.size(), std::size(expected));
    EXPECT_EQ(table.spriteCount, 3u);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        const AtlasEntry& e = table.entries[i];
        EXPECT_EQ(e.name, expected[i].name);
        EXPECT_NEAR(e.x, expected[i].x, kTolerance);
        EXPECT_NEAR(e.y, expected[i].y, kTolerance);
        EXPECT_NEAR(e.width, expected[i].width, kTolerance);
        EXPECT_NEAR(e.height, expected[i].height, kTolerance);
        EXPECT_EQ(e.sprite, expected[i].sprite);
        EXPECT_EQ(e.repeat, expected[i].repeat);
    }
}

TEST(SpriteAtlasTest, CutsRectanglesFromTheBottomWithABottomCentrePivot) {
    auto texture = test::SolidTexture(test::kWhite, 64, 64);
    auto atlas = SpriteAtlas::Cut(texture, R"(<a>
        <SubTexture name="a" x="4" y="10" width="16" height="20"/>
        <SubTexture name="b" x="4" y="10" width="1" height="1"/>
        <SubTexture name="c" x="30" y="0" width="8" height="64"/></a>)");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->Sprites().size(), 2u);
    const Sprite& a = *atlas->Sprites()[0];
    // The text counts y from the top of the sheet, the sprite's rect from the bottom: 64 - 10 - 20
    // = 34.
    EXPECT_EQ(a.rect, (Rect{4, 64 - 10 - 20, 16, 20}));
    EXPECT_EQ(a.pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(a.texture, texture);
    EXPECT_EQ(atlas->Sprites()[1]->rect, (Rect{30, 0, 8, 64}));
    // Every name of a repeated frame finds the one sprite.
    EXPECT_EQ(atlas->Find("a"), atlas->Sprites()[0]);
    // Entry b asks for 1 x 1 at the same corner as a, so it gets a's 16 x 20 sprite under a second
    // name.
    EXPECT_EQ(atlas->Find("b"), atlas->Sprites()[0]);
    EXPECT_EQ(atlas->Find("c"), atlas->Sprites()[1]);
    EXPECT_EQ(atlas->Find("d"), nullptr);
}

TEST(SpriteAtlasTest, BadTextGivesAnErrorAndNoSprites) {
    // The fourth case puts a valid entry before the bad number: that entry must not survive in the
    // table either.
    const char* cases[] = {
        "",
        "<TextureAtlas><SubTexture name=\"a\" x=\"1\"",
        "<a><SubTexture name=\"a\" x=\"1\" y=\"2\" width=\"3\" height=\"4\"/></b>",
        "<a><SubTexture name=\"ok\" x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>"
        "<SubTexture name=\"bad\" x=\"ten\" y=\"2\" width=\"3\" height=\"4\"/></a>",
        "<a><SubTexture name=\"comma\" x=\"1,5\" y=\"2\" width=\"3\" height=\"4\"/></a>",
        "<a><SubTexture name=\"empty\" x=\"\" y=\"2\"/></a>",
        "<a><SubTexture name=\"inf\" x=\"inf\" y=\"2\"/></a>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        AtlasTable table = ParseAtlasText(text);
        EXPECT_FALSE(table.Ok());
        EXPECT_TRUE(table.entries.empty());
        EXPECT_EQ(table.spriteCount, 0u);
        // Capturing starts after the direct parse, so the logged error belongs to Cut.
        LogCapture log;
        EXPECT_EQ(SpriteAtlas::Cut(test::SolidTexture(test::kWhite), text), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprite atlas"));
    }
}

TEST(SpriteAtlasTest, NumbersTakeAPointAndSurroundingSpace) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<e a="12.5" b=" -3 " c="+4e1" d="0.1" bad="1.2.3"/>)"));
    pugi::xml_node e = doc.first_child();
    EXPECT_NEAR(*AtlasFloatAttribute(e, "a", 0), 12.5f, kTolerance);
    EXPECT_NEAR(*AtlasFloatAttribute(e, "b", 0), -3, kTolerance);
    EXPECT_NEAR(*AtlasFloatAttribute(e, "c", 0), 40, kTolerance);
    EXPECT_NEAR(*AtlasFloatAttribute(e, "d", 0), 0.1f, kTolerance);
    EXPECT_NEAR(*AtlasFloatAttribute(e, "missing", 7), 7, kTolerance);
    // A missing attribute yields the fallback, but one that is present and malformed yields
    // nullopt. "1.2.3" begins like a number and is still refused for what follows it.
    EXPECT_EQ(AtlasFloatAttribute(e, "bad", 0), std::nullopt);
    EXPECT_EQ(AtlasAttribute(e, "missing", "dflt"), "dflt");
    EXPECT_TRUE(HasAtlasAttribute(e, "a"));
    EXPECT_FALSE(HasAtlasAttribute(e, "missing"));
}

}  // namespace
}  // namespace eng
