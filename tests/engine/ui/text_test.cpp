/*
 * Checks Text from wrapping and alignment down to the drawn pixels, along with the markup parser
 * and the Unicode normalising beneath it. MakeText puts a Text on a canvas. Measures such as
 * TextRect and LineCount are read straight after a change, while pixel tests call scene.Render and
 * measure the picture with InkIn. Canvas y grows upwards and image rows grow downwards, so an
 * expected row is kH minus the canvas y.
 */
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/ui/font_library.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/unicode_text.hpp"
#include "ui_test_scene.hpp"

namespace {

using eng::Rect;
using eng::ui::HorizontalAlignment;
using eng::ui::Text;
using eng::ui::VerticalAlignment;
using uitest::Layout;
using uitest::UiScene;

// The width equals the reference width of the scene's canvases, which makes the scale 1.
constexpr int kW = 640, kH = 1136;  // one pixel per canvas unit
constexpr float kTolerance = 0.5f;

Text* MakeText(UiScene& scene, eng::SceneObject* parent, std::string_view text, Layout layout,
               float size = 32) {
    auto* t = scene.Object("Text", parent, layout)->AddComponent<Text>();
    t->SetFontSize(size);
    t->SetText(text);
    return t;
}

// The bounding box of pixels brighter than the background, in screen pixels.
struct Ink {
    // The start values lie outside the picture, so the first bright pixel replaces all four
    // through min and max. They mean nothing while count is 0.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int count = 0;
    bool Empty() const { return count == 0; }
};

// Scans columns x0 up to but not including x1, and rows likewise; a negative end stands for the
// image's edge. The box returned includes its last row and column, so its height is y1 - y0 + 1.
// Brightness is judged by the red channel alone, so pure blue letters would count as no ink, and
// faint smoothed edges fall under the threshold.
Ink InkIn(const eng::PixelImage& image, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = image.width;
    if (y1 < 0) y1 = image.height;
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if ((image.At(x, y) >> 24) > 96) {
                ink.x0 = std::min(ink.x0, x);
                ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x);
                ink.y1 = std::max(ink.y1, y);
                ++ink.count;
            }
    return ink;
}

TEST(Text, WrapsAtTheRectangleWidthAndKeepsLineBreaks) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    auto* t = MakeText(scene, canvas, "one two three four five six seven eight",
                       {{0, 0}, {0, 0}, {0, 0}, {2000, 400}, {0, 0}});
    // The rectangle is far wider than the words, so the width measured next is that of the
    // unwrapped line.
    EXPECT_EQ(t->LineCount(), 1);
    float oneLine = t->PreferredSize().x;

    // Half the line plus 10 units of slack leaves room to break between words and still need just
    // two lines.
    t->GetRectTransform()->SetSizeDelta({oneLine / 2 + 10, 400});
    EXPECT_EQ(t->LineCount(), 2);
    EXPECT_LE(t->TextRect().width, oneLine / 2 + 10 + kTolerance);

    // A word wider than the line is broken between letters instead of running out.
    t->SetText("Supercalifragilistic");
    t->GetRectTransform()->SetSizeDelta({120, 400});
    EXPECT_GE(t->LineCount(), 3);
    EXPECT_LE(t->TextRect().width, 120 + kTolerance);

    t->SetText("first\n\nthird");
    // The empty line between the two breaks counts as a line of its own.
    EXPECT_EQ(t->LineCount(), 3);

    // Overflow keeps each paragraph on one line whatever the width.
    t->SetText("one two three four five six seven eight");
    t->SetWrap(eng::ui::TextWrap::Overflow);
    EXPECT_EQ(t->LineCount(), 1);
    // The rectangle is still 120 wide here, yet the width matches the one measured in the 2000
    // wide rectangle.
    EXPECT_NEAR(t->TextRect().width, oneLine, kTolerance);
}

TEST(Text, AlignsTheTextBlockInItsRectangle) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    // A 400 x 200 rectangle with its pivot at the bottom-left: its space runs 0..400, 0..200.
    auto* t = MakeText(scene, canvas, "Hello", {{0, 0}, {0, 0}, {100, 100}, {400, 200}, {0, 0}});
    Rect block = t->TextRect();
    ASSERT_GT(block.width, 0);
    // Taken once, since alignment moves the block without resizing it.
    const float w = block.width, h = block.height;
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        float x, y;
    };
    // With y upwards, Top means the block's lower edge is at 200 - h: a block 40 high would sit at
    // 160 for Top, 80 for Middle and 0 for Bottom.
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0, 200 - h},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, (400 - w) / 2, (200 - h) / 2},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 400 - w, 0},
        {HorizontalAlignment::Center, VerticalAlignment::Top, (400 - w) / 2, 200 - h},
    };
    for (const Case& c : cases) {
        t->SetAlignment(c.h, c.v);
        Rect r = t->TextRect();
        EXPECT_NEAR(r.x, c.x, kTolerance);
        EXPECT_NEAR(r.y, c.y, kTolerance);
    }

    // The pixels land where the block says: centred text's ink is centred on the rectangle.
    t->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    Ink ink = InkIn(scene.Render());
    ASSERT_FALSE(ink.Empty());
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0f, 100 + 200, 3);
    // The centre is 200 units up, which is row 1136 - 200 = 936. The tolerance is wider than
    // across, because the block keeps room below the baseline that "Hello" leaves empty.
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0f, kH - (100 + 100), 6);
}

TEST(Text, CentredLinesAreCentredEachOnTheirOwn) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    auto* t = MakeText(scene, canvas, "a long first line\nshort",
                       {{0, 0}, {0, 0}, {0, 0}, {600, 300}, {0, 0}});
    t->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Top);
    eng::PixelImage image = scene.Render();
    // Both lines have the same font and size, so each takes half of the block.
    float lineHeight = t->TextRect().height / 2;
    // The rectangle covers canvas y 0 to 300, so its top edge is at row 1136 - 300 = 836.
    int top = kH - 300;
    Ink first = InkIn(image, 0, top, kW, top + static_cast<int>(lineHeight));
    Ink second = InkIn(image, 0, top + static_cast<int>(lineHeight), kW, kH);
    ASSERT_FALSE(first.Empty());
    ASSERT_FALSE(second.Empty());
    // Each line is centred in the 600 wide rectangle, so both middles are at 300 although their
    // widths differ.
    EXPECT_NEAR((first.x0 + first.x1) / 2.0f, 300, 3);
    EXPECT_NEAR((second.x0 + second.x1) / 2.0f, 300, 3);
    EXPECT_LT(second.x1 - second.x0, first.x1 - first.x0);
}

TEST(Text, VietnameseLettersWithStackedMarksRender) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    Layout box{{0, 0}, {0, 0}, {0, 0}, {600, 200}, {0, 0}};
    auto* t = MakeText(scene, canvas, "e", box, 96);

    Ink base = InkIn(scene.Render());
    // "ệ": a circumflex above the e and a dot below it.
    t->SetText("ệ");
    Ink marked = InkIn(scene.Render());
    ASSERT_FALSE(base.Empty());
    ASSERT_FALSE(marked.Empty());
    // Rows count downwards, so a smaller y0 is higher ink.
    EXPECT_LT(marked.y0, base.y0 - 5);   // ink above the e
    EXPECT_GT(marked.y1, base.y1 + 5);   // and below it
    EXPECT_NEAR(marked.x0, base.x0, 4);  // the same letter, not a wider box

    // Decomposed input is normalised first and draws exactly like the precomposed letter.
    eng::PixelImage precomposed = scene.Render();
    t->SetText("e\xCC\xA3\xCC\x82");  // e, combining dot below, combining circumflex
    eng::PixelImage decomposed = scene.Render();
    EXPECT_EQ(precomposed.rgba, decomposed.rgba);

    // "ở" has its horn and hook; "Đ" its bar. Neither is the font's box for a missing glyph.
    t->SetText("\xEE\x80\x80");  // U+E000, a private-use letter the font does not have
    Ink tofu = InkIn(scene.Render());
    for (const char* letter : {"ở", "Đ", "ệ"}) {
        t->SetText(letter);
        eng::PixelImage image = scene.Render();
        Ink ink = InkIn(image);
        EXPECT_FALSE(ink.Empty()) << letter;
        // The box and the pixel count must all agree before a letter is taken for the
        // missing-glyph box; a letter that merely has the same outline size passes.
        bool sameAsTofu = ink.x0 == tofu.x0 && ink.x1 == tofu.x1 && ink.y0 == tofu.y0 &&
                          ink.y1 == tofu.y1 && ink.count == tofu.count;
        EXPECT_FALSE(sameAsTofu) << letter;
    }
    t->SetText("o");
    Ink o = InkIn(scene.Render());
    t->SetText("ở");
    Ink oHorn = InkIn(scene.Render());
    EXPECT_LT(oHorn.y0, o.y0 - 5);  // the hook above
    EXPECT_GT(oHorn.x1, o.x1);      // the horn to the right
    t->SetText("D");
    Ink d = InkIn(scene.Render());
    t->SetText("Đ");
    Ink dBar = InkIn(scene.Render());
    EXPECT_LT(dBar.x0, d.x0);  // the bar sticks out on the left
    EXPECT_GT(dBar.count, d.count);
}

// Capitals whose stacked marks reach above the font's ascent are drawn whole, on the same
// baseline as a plain capital.
TEST(Text, CapitalsWithStackedMarksAreNotClipped) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    constexpr float kSize = 96;
    auto* t = MakeText(scene, canvas, "E", {{0, 0}, {0, 0}, {20, 300}, {600, 400}, {0, 0}}, kSize);
    // Canvas units are pixels here, so this font has the size the text is drawn at and its glyph
    // metrics can be compared with ink rows directly.
    TTF_Font* font = eng::ui::FontLibrary::Get(static_cast<int>(kSize), eng::ui::FontStyle::Normal);
    ASSERT_NE(font, nullptr);
    const Ink plain = InkIn(scene.Render());
    ASSERT_FALSE(plain.Empty());
    struct Capital {
        const char* text;
        char32_t letter;
    };
    // Each letter is given twice, as text to draw and as the code point SDL_ttf measures; the two
    // must name the same letter.
    const Capital capitals[] = {
        {"Ế", U'\u1EBE'}, {"Ẩ", U'\u1EA8'}, {"Ễ", U'\u1EC4'}, {"Ỗ", U'\u1ED6'}};
    for (const Capital& c : capitals) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(font, c.letter, &minx, &maxx, &miny, &maxy, &advance);
        t->SetText(c.text);
        const Ink ink = InkIn(scene.Render());
        ASSERT_FALSE(ink.Empty()) << c.text;
        // A plain E stands on the baseline, so its last row marks it. Metrics grow upwards from
        // the baseline: a glyph with miny -2 should end two rows below the E.
        EXPECT_NEAR(ink.y1, plain.y1 - miny, 1) << c.text;          // the same baseline
        // The ink box includes both end rows, hence the + 1. Two rows of slack allow for faint
        // edges that InkIn leaves out.
        EXPECT_GE(ink.y1 - ink.y0 + 1, maxy - miny - 2) << c.text;  // the marks on top
    }
}

TEST(Text, RedrawsOnlyWhenSomethingChanges) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    auto* t = MakeText(scene, canvas, "Score: 100", {{0, 0}, {0, 0}, {0, 0}, {600, 100}, {0, 0}});
    scene.Render();
    const eng::Texture* first = t->RenderedTexture();
    ASSERT_NE(first, nullptr);
    scene.Render();
    t->SetText("Score: 100");
    t->SetColor({1, 1, 1, 0.5f});  // a fade changes alpha only
    scene.Render();
    EXPECT_EQ(t->RenderedTexture(), first);
    const unsigned drawn = first->Version();
    EXPECT_EQ(t->RenderedTexture()->Version(), drawn);

    // A new text and a new colour are drawn again, into the same texture since they fit it.
    t->SetText("Score: 200");
    scene.Render();
    ASSERT_NE(t->RenderedTexture(), nullptr);
    // The texture object is reused, so a redraw shows in its version and not in the pointer.
    EXPECT_GT(t->RenderedTexture()->Version(), drawn);
    const unsigned second = t->RenderedTexture()->Version();
    // Alpha stays at 0.5, so the redraw comes from the change in the colour itself.
    t->SetColor({1, 0, 0, 0.5f});
    scene.Render();
    EXPECT_GT(t->RenderedTexture()->Version(), second);
}

TEST(Text, RichTextColoursAndSizes) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    auto* t = MakeText(scene, canvas, "<color=#FF0000>RED</color> <color=#0000FF>BLUE</color>",
                       {{0, 0}, {0, 0}, {0, 0}, {600, 100}, {0, 0}}, 48);
    eng::PixelImage image = scene.Render();
    int red = 0, blue = 0;
    // The text's rectangle covers canvas y 0 to 100, which is the lowest 100 rows.
    for (int y = kH - 100; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            std::uint32_t c = uitest::Rgb(image, x, y);
            // Only full-strength pixels match; smoothed edges blend with the black background and
            // are not counted. Large letters leave enough solid pixels to pass 50.
            if (c == 0xFF0000) ++red;
            if (c == 0x0000FF) ++blue;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 50);

    float plain = 0;
    t->SetText("AB");
    plain = t->PreferredSize().x;
    t->SetText("A<size=96>B</size>");
    // Doubling one of two letters of like width makes the line about 1.5 times as wide; 1.3 leaves
    // room for their difference.
    EXPECT_GT(t->PreferredSize().x, plain * 1.3f);
    t->SetText("<b>AB</b>");
    EXPECT_GT(t->PreferredSize().x, plain);
}

TEST(RichText, ParsesTheSubsetAndLeavesTheRestAsText) {
    using eng::ui::Markup;
    using eng::ui::ParseRichText;
    // Styles nest, so "c" is both bold and italic, and each change of style starts a new run: a,
    // b, c, d, e.
    auto runs = ParseRichText("a<b>b<i>c</i></b><size=20>d</size><color=#11223380>e</color>", 10,
                              Markup::Rich);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_TRUE(runs[1].bold && !runs[1].italic);
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    EXPECT_EQ(runs[3].size, 20);
    EXPECT_EQ(runs[3].text, "d");
    ASSERT_TRUE(runs[4].color.has_value());
    // Colour digits become fractions of 255: 0x22 is 34, about 0.133, and 0x80 is 128, about
    // 0.502.
    EXPECT_NEAR(runs[4].color->g, 0x22 / 255.0f, 1e-4f);
    EXPECT_NEAR(runs[4].color->a, 0x80 / 255.0f, 1e-4f);

    struct Case {
        const char* in;
        const char* out;
    };
    // Unknown or malformed tags stay in the text, together with their closing tags. A stray "<"
    // does not spoil a valid tag right after it, so "x<<b>y</b>" loses only the bold tags.
    const Case literal[] = {
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<color=red>x</color>", "<color=red>x</color>"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<size=0>x</size>", "<size=0>x</size>"},
        {"</b>x", "</b>x"},
        {"a<b", "a<b"},
        {"x<<b>y</b>", "x<y"},
        {"<u>x</u>", "<u>x</u>"},
    };
    for (const Case& c : literal) {
        // The runs are joined, so the test does not depend on how literal text is split into runs.
        std::string joined;
        for (const auto& r : ParseRichText(c.in, 10, Markup::Rich))
            joined += r.text;
        EXPECT_EQ(joined, c.out) << c.in;
    }
    EXPECT_EQ(ParseRichText("<b>x</b>", 10, Markup::Plain).front().text, "<b>x</b>");
}

TEST(UnicodeText, NormalisesToComposedFormAndRepairsBadBytes) {
    EXPECT_EQ(eng::ui::NormalizeText("e\xCC\xA3\xCC\x82"), "ệ");
    // The byte FF cannot occur in UTF-8 and becomes U+FFFD, the bytes EF BF BD. The literals are
    // split because a "b" straight after the escape would be read as another hex digit.
    EXPECT_EQ(eng::ui::NormalizeText("a\xFF"
                                     "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(eng::ui::CodepointCount("Đời"), 3u);
    // Counts letters, not bytes: "Đời" is 6 bytes but 3 code points, and the first two take 5
    // bytes.
    EXPECT_EQ(eng::ui::FirstCodepoints("Đời", 2), "Đờ");
}

}  // namespace
