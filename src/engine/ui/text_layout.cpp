/*
 * Turns styled runs of text into lines of positioned segments, measured in pixels, then draws them
 * into an RGBA image or finds a caret's place among them. Text is normalised and parsed into runs,
 * and LineBuilder cuts these into measured pieces, fills lines greedily and aligns them last.
 * Lines and segments go round between the layout and the buffers, so laying out again into the
 * same pair reuses their storage. Drawing and caret placement need the finished layout and look
 * its fonts up again by size and style.
 */
#include "engine/ui/text_layout.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/unicode_text.hpp"

namespace eng::ui {
namespace {

FontStyle StyleOf(const TextRun& run) {
    if (run.bold && run.italic) return FontStyle::BoldItalic;
    if (run.bold) return FontStyle::Bold;
    if (run.italic) return FontStyle::Italic;
    return FontStyle::Normal;
}

// Whole pixels, at least 1: size 14 at scale 1.5 gives 21.
int PixelSize(float size, float scale) {
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

// The font engine wants the text ended; `ended` is where it is copied.
float Measure(TTF_Font* font, std::string_view text, std::string& ended) {
    if (!font || text.empty()) return 0;
    ended.assign(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, ended.c_str(), &w, &h);
    return static_cast<float>(w);
}

// Distances from the baseline in pixels, both counted as positive. They start at 0, so a glyph
// wholly above the baseline has no descent.
struct Ink {
    float ascent = 0;
    float descent = 0;
};

// The ink of a text's glyphs about the baseline, from their outlines' boxes.
Ink InkOf(TTF_Font* font, std::string_view text) {
    Ink ink;
    for (std::size_t at = 0; at < text.size(); at = NextCodepoint(text, at)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, CodepointAt(text, at), &minx, &maxx, &miny, &maxy, &advance) !=
            0)
            continue;
        ink.ascent = std::max(ink.ascent, static_cast<float>(maxy));
        // Below the baseline miny is negative: -5 means 5 pixels of descent.
        ink.descent = std::max(ink.descent, static_cast<float>(-miny));
    }
    return ink;
}

using Piece = TextPiece;
using PieceKind = TextPieceKind;

// Fills one layout: construct it, call Build once and drop it. It holds references to the runs,
// options, layout and buffers, which must outlive it.
class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                TextLayout& layout, TextLayoutBuffers& buffers)
        : runs_(runs), options_(options), b_(buffers), layout_(layout) {
        // The lines and segments of the last layout become the spares of this one.
        for (TextLine& line : layout_.lines)
            b_.segments.TakeAll(line.segments);
        // Comes after the segments are taken, because they are reached through these lines.
        b_.lines.TakeAll(layout_.lines);
        layout_.width = layout_.height = layout_.inkAbove = layout_.inkBelow = 0;
        line_ = NewLine();
        // Start of each run in the joined text, in bytes: runs "ab" and "cde" start at 0 and 2. It
        // is indexed by run, like the fonts.
        b_.runStart.clear();
        b_.fonts.clear();
        std::size_t offset = 0;
        for (const TextRun& r : runs) {
            b_.runStart.push_back(offset);
            offset += r.text.size();
            b_.fonts.push_back(FontLibrary::Get(PixelSize(r.size, options.pixelScale), StyleOf(r)));
        }
        baseFont_ =
            FontLibrary::Get(PixelSize(options.baseSize, options.pixelScale), FontStyle::Normal);
    }

    // Spaces wait in `pending` until the next word shows whether it fits on the line; only then
    // are they placed or dropped.
    void Build() {
        Split();
        const std::vector<Piece>& pieces = b_.pieces;
        // A width of 0, as Text passes when it has no rectangle, turns wrapping off.
        const bool wrap = options_.wrap == TextWrap::Wrap && options_.maxWidth > 0;
        std::vector<std::size_t>& pending = b_.pending;
        pending.clear();
        std::size_t i = 0;
        while (i < pieces.size()) {
            const Piece& piece = pieces[i];
            if (piece.kind == PieceKind::Newline) {
                // Spaces before a newline are kept, so the caret can stand after them.
                PlaceAll(pieces, pending);
                EndLine(b_.runStart[piece.run] + piece.end);
                ++i;
                continue;
            }
            if (piece.kind == PieceKind::Space) {
                pending.push_back(i++);
                continue;
            }
            // A word whose style changes midway is several pieces in a row. They are measured
            // together, so that the change of style is no place to break the line.
            std::size_t j = i;
            float word = 0;
            while (j < pieces.size() && pieces[j].kind == PieceKind::Word)
                word += pieces[j++].width;
            float spaces = 0;
            for (std::size_t p : pending)
                spaces += pieces[p].width;
            // With a limit of 100, a pen at 60, 5 of spaces and a word of 40, the 105 ends the
            // line. The spaces are dropped, but their bytes still count to the line that ended. A
            // line without content is not ended, or an overlong word would leave an empty line
            // before it.
            if (wrap && HasContent() && x_ + spaces + word > options_.maxWidth) {
                EndLine(b_.runStart[pieces[i].run] + pieces[i].begin);
                pending.clear();
            }
            PlaceAll(pieces, pending);
            // Still too wide at this point means the word does not fit even on a line of its own,
            // or after the spaces that lead it, so it is broken between letters.
            if (wrap && x_ + word > options_.maxWidth) {
                for (std::size_t k = i; k < j; ++k)
                    PlaceByLetters(pieces[k]);
            } else {
                for (std::size_t k = i; k < j; ++k)
                    Place(pieces[k].run, pieces[k].begin, pieces[k].end, pieces[k].width, false);
            }
            i = j;
        }
        PlaceAll(pieces, pending);
        std::size_t total = runs_.empty() ? 0 : b_.runStart.back() + runs_.back().text.size();
        // Closes the last line even if it is empty: "a\n" gives two lines. Without runs there are
        // no lines at all, which CaretAt handles apart.
        if (!runs_.empty()) EndLine(total);
        Align();
        // This line was prepared but never filled, so it goes back to the spares.
        b_.lines.Put(std::move(line_));
    }

private:
    // Resets a spare line's numbers but carries its segment vector across, since assigning a fresh
    // TextLine would throw that storage away.
    TextLine NewLine() {
        TextLine line = b_.lines.Get();
        std::vector<TextSegment> segments = std::move(line.segments);
        line = TextLine{};
        line.segments = std::move(segments);
        return line;
    }

    // Each newline, space and tab is a piece of its own: "a  b" gives word, space, space, word.
    // Testing single bytes cannot cut a letter, as these ASCII values do not occur inside a
    // multi-byte UTF-8 sequence.
    void Split() {
        std::vector<Piece>& pieces = b_.pieces;
        pieces.clear();
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            std::string_view text = runs_[r].text;
            std::size_t at = 0;
            while (at < text.size()) {
                char c = text[at];
                PieceKind kind = c == '\n'               ? PieceKind::Newline
                                 : c == ' ' || c == '\t' ? PieceKind::Space
                                                         : PieceKind::Word;
                std::size_t end = at + 1;
                if (kind == PieceKind::Word) {
                    while (end < text.size() && text[end] != '\n' && text[end] != ' ' &&
                           text[end] != '\t')
                        ++end;
                }
                float width = kind == PieceKind::Newline
                                  ? 0
                                  : Measure(b_.fonts[r], text.substr(at, end - at), b_.measured);
                pieces.push_back({r, at, end, kind, width});
                at = end;
            }
        }
    }

    // Segments are tested as well as the pen, because text without a font measures 0 and leaves
    // the pen at the start.
    bool HasContent() const { return x_ > 0 || !line_.segments.empty(); }

    void PlaceAll(const std::vector<Piece>& pieces, std::vector<std::size_t>& pending) {
        for (std::size_t p : pending)
            Place(pieces[p].run, pieces[p].begin, pieces[p].end, pieces[p].width, true);
        pending.clear();
    }

    void PlaceByLetters(const Piece& piece) {
        std::string_view text = runs_[piece.run].text;
        std::size_t at = piece.begin;
        while (at < piece.end) {
            std::size_t next = std::min(NextCodepoint(text, at), piece.end);
            float w = Measure(b_.fonts[piece.run], text.substr(at, next - at), b_.measured);
            // The test for content lets at least one letter onto each line, so a letter wider than
            // the limit is placed all the same. With a limit of 10 and letters of 4, two fit (8)
            // and the third (12) starts a new line.
            if (HasContent() && x_ + w > options_.maxWidth) EndLine(b_.runStart[piece.run] + at);
            Place(piece.run, at, next, w, false);
            at = next;
        }
    }

    void Place(std::size_t run, std::size_t begin, std::size_t end, float width, bool space) {
        const TextRun& r = runs_[run];
        std::size_t offset = b_.runStart[run];
        if (!line_.segments.empty()) {
            TextSegment& last = line_.segments.back();
            // Text that follows on in the same run joins the last segment, so "a", " " and "b"
            // become one "a b" to draw. The bytes must be adjacent, as CaretAt finds a place in a
            // segment by its distance from `begin`.
            if (lastRun_ == run && last.begin + last.text.size() == offset + begin) {
                last.text.append(r.text, begin, end - begin);
                last.width += width;
                x_ += width;
                // Spaces move the pen but not the line's width, so trailing ones do not push
                // centred or right-aligned text aside.
                if (!space) line_.width = x_;
                return;
            }
        }
        TextSegment s = b_.segments.Get();
        s.text.assign(r.text, begin, end - begin);
        s.style = StyleOf(r);
        s.pixelSize = PixelSize(r.size, options_.pixelScale);
        s.color = r.color;
        s.x = x_;
        s.width = width;
        s.begin = offset + begin;
        line_.segments.push_back(std::move(s));
        lastRun_ = run;
        x_ += width;
        if (!space) line_.width = x_;
    }

    // Closes the current line, measures it and adds it under the ones before. `nextBegin` is both
    // its end and the next line's beginning, so the byte ranges meet without gaps.
    void EndLine(std::size_t nextBegin) {
        float ascent = 0, skip = 0;
        // The largest ascent and line skip of the fonts used win, which puts mixed sizes on one
        // baseline.
        for (const TextSegment& s : line_.segments)
            if (TTF_Font* f = FontLibrary::Get(s.pixelSize, s.style)) {
                ascent = std::max(ascent, static_cast<float>(TTF_FontAscent(f)));
                skip = std::max(skip, static_cast<float>(TTF_FontLineSkip(f)));
                const Ink ink = InkOf(f, s.text);
                line_.inkAscent = std::max(line_.inkAscent, ink.ascent);
                line_.inkDescent = std::max(line_.inkDescent, ink.descent);
            }
        // An empty line takes the height of the base font.
        if (skip == 0 && baseFont_) {
            ascent = static_cast<float>(TTF_FontAscent(baseFont_));
            skip = static_cast<float>(TTF_FontLineSkip(baseFont_));
        }
        line_.ascent = ascent;
        line_.height = skip * options_.lineSpacing;
        line_.top = layout_.height;
        // Rounded the same way as in RasterizeTextInto, so the ink computed here matches where the
        // glyphs are drawn.
        const float baseline = std::round(line_.top + ascent);
        // A baseline at 12 under ink 15 high leaves 3 pixels above the block.
        layout_.inkAbove = std::max(layout_.inkAbove, std::ceil(line_.inkAscent - baseline));
        inkBottom_ = std::max(inkBottom_, baseline + line_.inkDescent);
        line_.begin = lineBegin_;
        line_.end = nextBegin;
        layout_.height += line_.height;
        // Computed afresh for each line instead of kept as a maximum: ink down to 21 in a block 18
        // high sticks out by 3, but no longer does once another line makes the block taller.
        layout_.inkBelow = std::max(0.0f, std::ceil(inkBottom_ - std::ceil(layout_.height)));
        layout_.width = std::max(layout_.width, line_.width);
        layout_.lines.push_back(std::move(line_));
        line_ = NewLine();
        x_ = 0;
        lineBegin_ = nextBegin;
    }

    // Runs after the last line, since the shift depends on the widest one. In a block 100 wide, a
    // centred line of 61 moves by 19.5, rounded to 20 to stay on whole pixels. Lines are aligned
    // within the block, not within maxWidth.
    void Align() {
        float f = options_.alignment == HorizontalAlignment::Center  ? 0.5f
                  : options_.alignment == HorizontalAlignment::Right ? 1.0f
                                                                     : 0.0f;
        for (TextLine& line : layout_.lines) {
            float shift = std::round((layout_.width - line.width) * f);
            for (TextSegment& s : line.segments)
                s.x += shift;
        }
    }

    const std::vector<TextRun>& runs_;
    const TextLayoutOptions& options_;
    TextLayoutBuffers& b_;
    TTF_Font* baseFont_ = nullptr;
    TextLayout& layout_;
    TextLine line_;
    std::size_t lastRun_ = 0;
    std::size_t lineBegin_ = 0;
    // The pen's place on the line, trailing spaces included.
    float x_ = 0;
    float inkBottom_ = 0;  // the lowest ink so far, from the block's top
};

// True for an empty text too.
bool OnlySpaces(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Lays white glyph coverage over the image in a colour (straight alpha, "over"), inside the
// picture's own corner of the image.
void Composite(PixelImage& image, RasterSize picture, SDL_Surface* glyphs, int left, int top,
               Color color) {
    SDL_LockSurface(glyphs);
    const auto* rows = static_cast<const Uint8*>(glyphs->pixels);
    const float cr = color.r * 255, cg = color.g * 255, cb = color.b * 255;
    for (int y = 0; y < glyphs->h; ++y) {
        int dy = top + y;
        // Clipped to the picture, not the image, which may be larger; the rest of it stays clear.
        if (dy < 0 || dy >= picture.height) continue;
        // Rows are stepped by pitch, as a surface may pad them.
        const Uint8* src = rows + y * glyphs->pitch;
        for (int x = 0; x < glyphs->w; ++x) {
            int dx = left + x;
            if (dx < 0 || dx >= picture.width) continue;
            float sa = src[x * 4 + 3] / 255.0f * color.a;
            // Besides saving work, this keeps `oa` above 0 for the division in `mix`.
            if (sa <= 0) continue;
            std::uint8_t* d = &image.rgba[(static_cast<std::size_t>(dy) * image.width + dx) * 4];
            float da = d[3] / 255.0f;
            float oa = sa + da * (1 - sa);
            // Dividing by the resulting alpha keeps the colour straight: over a clear pixel the
            // glyph's colour comes out unchanged, not darkened. Half-covered 255 over an opaque 0
            // gives 127.5, stored as 128.
            auto mix = [&](float s, std::uint8_t dc) {
                return static_cast<std::uint8_t>(std::lround((s * sa + dc * da * (1 - sa)) / oa));
            };
            d[0] = mix(cr, d[0]);
            d[1] = mix(cg, d[1]);
            d[2] = mix(cb, d[2]);
            d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
        }
    }
    SDL_UnlockSurface(glyphs);
}

}  // namespace

// Takes the runs as they are, without normalising or parsing, and keeps no storage for a next
// call.
TextLayout LayOutText(const std::vector<TextRun>& runs, const TextLayoutOptions& options) {
    TextLayout layout;
    TextLayoutBuffers buffers;
    LineBuilder(runs, options, layout, buffers).Build();
    return layout;
}

void LayOutText(std::string_view text, Markup markup, FontStyle style,
                const TextLayoutOptions& options, TextLayout& layout, TextLayoutBuffers& buffers) {
    // Byte offsets in the layout count the text of the parsed runs, not the `text` passed in.
    NormalizeText(text, buffers.normalized, buffers.codepoints);
    ParseRichText(buffers.normalized, options.baseSize, markup, buffers.rich);
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldItalic;
    // The base style only adds to a run's own: a bold run in an italic text is drawn bold italic.
    for (TextRun& run : buffers.rich.runs) {
        run.bold = run.bold || bold;
        run.italic = run.italic || italic;
    }
    LineBuilder(buffers.rich.runs, options, layout, buffers).Build();
}

// Size of the picture a layout needs, or zero when there is nothing to draw; text of spaces alone
// has no width. A width of 40.2, a height of 18 and 3 of ink above give 43 by 21.
RasterSize RasterSizeOf(const TextLayout& layout) {
    if (layout.width <= 0 || layout.height <= 0) return {};
    // A pixel of room on each side for glyphs that lean out of their advance (italics).
    return {static_cast<int>(std::ceil(layout.width)) + 2,
            static_cast<int>(std::ceil(layout.height)) + static_cast<int>(layout.inkAbove) +
                static_cast<int>(layout.inkBelow)};
}

PixelImage RasterizeText(const TextLayout& layout, Color baseColor) {
    const RasterSize size = RasterSizeOf(layout);
    PixelImage image;
    if (size.width <= 0) return image;
    image.width = size.width;
    image.height = size.height;
    RasterizeTextInto(layout, baseColor, image);
    return image;
}

// The caller sets the image's width and height. It may be larger than the picture, which is drawn
// into its top-left corner.
void RasterizeTextInto(const TextLayout& layout, Color baseColor, PixelImage& image) {
    const RasterSize picture = RasterSizeOf(layout);
    // Clears the whole image, so nothing of an earlier, longer text remains. It comes before the
    // size check, so a picture that does not fit leaves a clear image.
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    if (picture.width <= 0 || picture.width > image.width || picture.height > image.height) return;
    const int above = static_cast<int>(layout.inkAbove);
    const SDL_Color white{255, 255, 255, 255};
    for (const TextLine& line : layout.lines)
        for (const TextSegment& s : line.segments) {
            if (OnlySpaces(s.text)) continue;
            TTF_Font* font = FontLibrary::Get(s.pixelSize, s.style);
            if (!font) continue;
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.text.c_str(), white);
            if (!rendered) continue;
            // Brings the surface to four bytes a pixel, the layout in which Composite reads the
            // fourth as alpha.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(rendered);
            if (!rgba) continue;
            // A run's own colour keeps its alpha. The base colour is made opaque, because
            // Text::Draw applies that alpha when it draws the quad.
            Color c = s.color.value_or(Color{baseColor.r, baseColor.g, baseColor.b, 1});
            // The glyphs are drawn with their baseline at the font's ascent, lowered by the ink
            // of any glyph that reaches above it.
            const int ascent = TTF_FontAscent(font);
            const int rise = std::max(0, static_cast<int>(InkOf(font, s.text).ascent) - ascent);
            // With a line ascent of 18 and 3 pixels above, a font of ascent 18 whose ink reaches
            // 21 has a rise of 3 and starts at 0. A smaller font of ascent 11 starts at 10, and
            // both baselines fall on 21.
            int top = static_cast<int>(std::lround(line.top + line.ascent)) + above - ascent - rise;
            // The 1 is the left pixel of the room RasterSizeOf adds; Text::Draw moves the quad
            // left by as much.
            Composite(image, picture, rgba, static_cast<int>(std::lround(s.x)) + 1, top, c);
            SDL_FreeSurface(rgba);
        }
}

CaretPlace CaretAt(const TextLayout& layout, std::size_t byteIndex,
                   const TextLayoutOptions& options) {
    if (layout.lines.empty()) {
        TTF_Font* f =
            FontLibrary::Get(PixelSize(options.baseSize, options.pixelScale), FontStyle::Normal);
        return {0, 0, f ? static_cast<float>(TTF_FontLineSkip(f)) : options.baseSize};
    }
    const TextLine* line = &layout.lines.front();
    // The last line that begins at or before the byte wins. For lines of 0..6 and 6..11, byte 6
    // stands at the start of the second, and a byte past the end falls in the last.
    for (const TextLine& l : layout.lines)
        if (l.begin <= byteIndex) line = &l;
    CaretPlace place{line->segments.empty() ? 0 : line->segments.front().x, line->top,
                     line->height};
    for (const TextSegment& s : line->segments) {
        if (byteIndex < s.begin) break;
        // Limited to the segment's length, so a byte in a newline or in dropped spaces puts the
        // caret after the last letter.
        std::size_t into = std::min(byteIndex - s.begin, s.text.size());
        TTF_Font* f = FontLibrary::Get(s.pixelSize, s.style);
        std::string ended;
        // The end of a segment uses the stored width, a sum over its pieces, which keeps the caret
        // flush with the next segment. Inside it, only the part before the caret is measured: byte
        // 2 of "abc" stands after "ab".
        place.x = s.x + (into == s.text.size()
                             ? s.width
                             : Measure(f, std::string_view(s.text).substr(0, into), ended));
    }
    return place;
}

}  // namespace eng::ui
