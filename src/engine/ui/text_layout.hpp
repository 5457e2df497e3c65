#pragma once
// Line layout and rasterising of UI texts, in screen pixels: runs of styled text are broken into
// lines at spaces (a word wider than the line is broken between letters), explicit line breaks
// are kept, each line is aligned in the block, and the block is drawn into RGBA pixels once, to
// be kept as a texture until the text changes. Main thread only (it uses the fonts).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/font_library.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/text_spares.hpp"

namespace eng::ui {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
enum class TextWrap { Wrap, Overflow };

struct TextSegment {
    std::string text;
    FontStyle style = FontStyle::Normal;
    int pixelSize = 1;
    std::optional<Color> color;
    float x = 0;
    float width = 0;
    std::size_t begin = 0;  // byte offset in the text without markup
};

struct TextLine {
    std::vector<TextSegment> segments;
    float width = 0;   // without trailing spaces
    float top = 0;     // from the top of the block
    float ascent = 0;  // top of the line to its baseline
    float height = 0;
    // How far the glyphs' ink reaches above and below the baseline; a capital with stacked marks
    // reaches above the font's ascent.
    float inkAscent = 0;
    float inkDescent = 0;
    std::size_t begin = 0;  // byte offsets in the text without markup
    std::size_t end = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;  // the widest line
    float height = 0;
    // Pixels of ink above the block's top and below its bottom; the raster holds them too.
    float inkAbove = 0;
    float inkBelow = 0;
};

struct TextLayoutOptions {
    float pixelScale = 1;  // pixels per text unit
    float baseSize = 14;   // in text units, for empty lines
    TextWrap wrap = TextWrap::Wrap;
    float maxWidth = 0;  // pixels; wrapping needs more than 0
    float lineSpacing = 1;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
};

TextLayout LayOutText(const std::vector<TextRun>& runs, const TextLayoutOptions& options);

// A word, a space or a line break of a text being laid out.
enum class TextPieceKind { Word, Space, Newline };
struct TextPiece {
    std::size_t run;
    std::size_t begin, end;  // in the run's text
    TextPieceKind kind;
    float width;
};

// What laying out keeps from one text to the next, with the layout itself: a text laid out again
// and again (a score on every hit) does it without allocating once these have grown to fit.
struct TextLayoutBuffers {
    std::string normalized;
    std::vector<std::int32_t> codepoints;
    RichTextBuffers rich;
    std::vector<TextPiece> pieces;
    std::vector<std::size_t> pending;   // spaces waiting for the next word
    std::vector<std::size_t> runStart;  // each run's byte offset in the text without markup
    std::vector<TTF_Font*> fonts;       // each run's
    std::string measured;               // the text being measured, ended for the font engine
    Spares<TextLine> lines;
    Spares<TextSegment> segments;
};

// Normalises, parses and lays out a text into the layout, in the style given (on top of its own
// bold and italic tags), reusing the layout's lines and the buffers.
void LayOutText(std::string_view text, Markup markup, FontStyle style,
                const TextLayoutOptions& options, TextLayout& layout, TextLayoutBuffers& buffers);

// The size in pixels of the block's picture: the block with a pixel of room on each side and its
// ink above and below; 0 x 0 when there is nothing to draw.
struct RasterSize {
    int width = 0;
    int height = 0;
};
RasterSize RasterSizeOf(const TextLayout& layout);

// The block's pixels: each segment in its own colour or the base colour's red, green and blue;
// the base alpha is left to drawing, so a fade does not redraw the text. The image starts
// `inkAbove` pixels above the block's top and ends `inkBelow` below its bottom, so that no glyph
// is clipped.
PixelImage RasterizeText(const TextLayout& layout, Color baseColor);
// The same picture drawn into the top-left corner of an image at least RasterSizeOf large, which
// is cleared whole first; a text that changes often draws into the same image each time instead
// of a new one.
void RasterizeTextInto(const TextLayout& layout, Color baseColor, PixelImage& image);

// Where the caret stands before the given byte of the text: x and the top of its line, in pixels
// from the block's top-left, and the line's height.
struct CaretPlace {
    float x = 0;
    float top = 0;
    float height = 0;
};
CaretPlace CaretAt(const TextLayout& layout, std::size_t byteIndex,
                   const TextLayoutOptions& options);

}  // namespace eng::ui
