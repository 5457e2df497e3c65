// Laying out texts: the lines, segments and sizes of a table of texts (rich text, letters with
// marks, line breaks, wrapping) as the game has always laid them out, whether each is laid out
// afresh or through buffers reused from the text before it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "engine/ui/rich_text.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/unicode_text.hpp"

namespace {

using namespace eng::ui;

// One row of the table: a raw text with its markup, the options that vary, and the exact
// description expected from Describe.
struct Case {
    const char* text;
    float maxWidth;  // 0: no wrapping
    HorizontalAlignment alignment;
    const char* laidOut;
};

// Writes a layout as one string: the overall size and ink overhang, then each line after a bar,
// then the line's segments in brackets. Numbers are compared as text, so there is no tolerance.
// Offsets count bytes of the normalised text without its tags: "Đời ệ Ế " takes 15 bytes, so the
// next line begins at 15.
std::string Describe(const TextLayout& l) {
    std::string out = fmt::format("{}x{} ink {} {}", l.width, l.height, l.inkAbove, l.inkBelow);
    for (const TextLine& line : l.lines) {
        out += fmt::format(" | {}..{} top {} w {} h {} a {} ink {} {}:", line.begin, line.end,
                           line.top, line.width, line.height, line.ascent, line.inkAscent,
                           line.inkDescent);
        // A colour is only marked as present with "c"; its value is not compared.
        for (const TextSegment& s : line.segments)
            out += fmt::format(" [{} @{} x {} w {} px {} s {}{}]", s.text, s.begin, s.x, s.width,
                               s.pixelSize, static_cast<int>(s.style), s.color ? " c" : "");
    }
    return out;
}

TextLayoutOptions OptionsFor(const Case& c) {
    TextLayoutOptions o;
    // The widths in the table belong to this size. The test passes the same 20 to ParseRichText,
    // so the two must change together.
    o.baseSize = 20;
    o.maxWidth = c.maxWidth;
    o.alignment = c.alignment;
    return o;
}

// A line's range takes in the space or break that ends it, but its width leaves trailing space
// out: "third " is 48 wide although its segment is 54. Lines are aligned within the widest line,
// not within maxWidth: "one two" is 79 wide in a block of 100, so its x is 10.5, shown as 11. Ink
// above counts what rises over the first line's ascent: 21 - 19 = 2 for the capital with two
// marks.
const Case kCases[] = {
    {"Score: 123456", 0, HorizontalAlignment::Left,
     R"(147x24 ink 0 0 | 0..13 top 0 w 147 h 24 a 19 ink 15 0: [Score: 123456 @0 x 0 w 147 px 20 s 0])"},
    {"", 0, HorizontalAlignment::Left, R"(0x0 ink 0 0)"},
    {"one two three four five six", 120, HorizontalAlignment::Center,
     R"(100x72 ink 0 0 | 0..8 top 0 w 79 h 24 a 19 ink 14 0: [one two @0 x 11 w 79 px 20 s 0] | 8..19 top 24 w 100 h 24 a 19 ink 15 0: [three four @8 x 0 w 100 px 20 s 0] | 19..27 top 48 w 71 h 24 a 19 ink 15 0: [five six @19 x 15 w 71 px 20 s 0])"},
    {"first\n\nthird ", 0, HorizontalAlignment::Right,
     R"(48x72 ink 0 0 | 0..6 top 0 w 39 h 24 a 19 ink 15 0: [first @0 x 9 w 39 px 20 s 0] | 6..7 top 24 w 0 h 24 a 19 ink 0 0: | 7..13 top 48 w 48 h 24 a 19 ink 15 0: [third  @7 x 0 w 54 px 20 s 0])"},
    {"a <b>bold</b> <i>lean <size=30>big</size></i> <color=#FF000080>red</color>", 0,
     HorizontalAlignment::Left,
     R"(207x35 ink 0 0 | 0..19 top 0 w 207 h 35 a 28 ink 23 6: [a  @0 x 0 w 18 px 20 s 0] [bold @2 x 18 w 49 px 20 s 1] [  @6 x 67 w 6 px 20 s 0] [lean  @7 x 73 w 49 px 20 s 2] [big @12 x 122 w 46 px 30 s 2] [  @15 x 168 w 6 px 20 s 0] [red @16 x 174 w 33 px 20 s 0 c])"},
    {"Supercalifragilistic", 60, HorizontalAlignment::Left,
     R"(60x96 ink 0 0 | 0..5 top 0 w 60 h 24 a 19 ink 15 4: [Super @0 x 0 w 60 px 20 s 0] | 5..11 top 24 w 52 h 24 a 19 ink 15 0: [califr @5 x 0 w 52 px 20 s 0] | 11..17 top 48 w 53 h 24 a 19 ink 15 4: [agilis @11 x 0 w 53 px 20 s 0] | 17..20 top 72 w 25 h 24 a 19 ink 15 0: [tic @17 x 0 w 25 px 20 s 0])"},
    {"Đời ệ Ế e\xCC\xA3\xCC\x82 ở", 80, HorizontalAlignment::Center,
     R"(71x48 ink 2 0 | 0..15 top 0 w 71 h 24 a 19 ink 21 4: [Đời ệ Ế @0 x 0 w 71 px 20 s 0] | 15..22 top 24 w 31 h 24 a 19 ink 16 4: [ệ ở @15 x 20 w 31 px 20 s 0])"},
    {"x<<b>y</b> 1 < 2", 0, HorizontalAlignment::Left,
     R"(103x24 ink 0 0 | 0..9 top 0 w 103 h 24 a 19 ink 15 4: [x< @0 x 0 w 29 px 20 s 0] [y @2 x 29 w 13 px 20 s 1] [ 1 < 2 @3 x 42 w 61 px 20 s 0])"},
    {"Combo 7", 0, HorizontalAlignment::Right,
     R"(89x24 ink 0 0 | 0..7 top 0 w 89 h 24 a 19 ink 15 0: [Combo 7 @0 x 0 w 89 px 20 s 0])"},
};

TEST(TextLayout, LaysOutEachTextAsBeforeAfreshAndThroughReusedBuffers) {
    // Both live outside the loops so that leftovers would show: the empty second row follows a
    // filled one and must still come out with no lines.
    TextLayoutBuffers buffers;
    TextLayout reused;
    // Twice through the table: the second time every buffer holds what the text before left.
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : kCases) {
            // The fresh path spells out normalising, parsing and laying out, while the call below
            // takes the raw text and fills the reused layout. Both must give the same description.
            const TextLayout fresh =
                LayOutText(ParseRichText(NormalizeText(c.text), 20, Markup::Rich), OptionsFor(c));
            EXPECT_EQ(Describe(fresh), c.laidOut) << c.text;
            LayOutText(c.text, Markup::Rich, FontStyle::Normal, OptionsFor(c), reused, buffers);
            EXPECT_EQ(Describe(reused), c.laidOut) << c.text << " (pass " << pass << ")";
        }
}

}  // namespace
