#pragma once
// A text label: UTF-8 text (normalised to NFC before layout, so Vietnamese letters with stacked
// marks draw as their precomposed glyphs) in DejaVu Sans at a font size in canvas units, wrapped
// to its rectangle's width or left to run over, aligned horizontally and vertically in the
// rectangle, in its colour, with the rich-text subset of rich_text.hpp when rich text is on. The
// laid-out block is drawn into a texture once and kept until the text, its style, its colour
// (apart from alpha), the rectangle's width or the canvas scale change; drawing an unchanged text
// costs one quad. A changed text is drawn again into the same texture when it fits (a score
// changes on every hit), and into a larger one only when it grows. Drawn in the render phase.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fresh.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/text_layout.hpp"

namespace eng::ui {

class Text : public Cloneable<Text, Graphic> {
public:
    Text() = default;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    // Makes room now for the text growing to `widest` later (a score at its largest): the storage
    // of its string and layout, and a texture that the picture fits and that keeps its pixels to
    // be drawn into again, so that the text changing up to that size allocates nothing. What the
    // text says and shows stays as it is.
    void Reserve(std::string_view widest);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    FontStyle Style() const { return style_; }
    void SetStyle(FontStyle style);
    HorizontalAlignment GetHorizontalAlignment() const { return horizontal_; }
    VerticalAlignment GetVerticalAlignment() const { return vertical_; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    TextWrap Wrap() const { return wrap_; }
    void SetWrap(TextWrap wrap);
    Markup GetMarkup() const { return markup_; }
    void SetMarkup(Markup markup);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    // In canvas units: the width the text takes on one line per paragraph, and the height it
    // takes wrapped at the rectangle's width.
    Vec2 PreferredSize() const;
    // Where the laid-out text stands in the object's space (canvas units).
    Rect TextRect() const;
    int LineCount() const;
    // The caret before a byte of the text (plain text; rich markup is not counted), as a thin
    // rectangle in the object's space.
    Rect CaretRect(std::size_t byteIndex) const;

    // The texture the text last drew with (kept while it fits the text), or null when it drew
    // nothing. Its top-left corner holds the picture; the rest is clear.
    const Texture* RenderedTexture() const {
        return cache_.picture.width > 0 ? cache_.texture.get() : nullptr;
    }

    void Draw(const DrawContext& context) override;

private:
    float PixelScale() const;
    TextLayoutOptions Options(float pixelScale, float wrapWidth) const;
    // Lays out again when something that changes the layout changed since the last time.
    const TextLayout& Layout(float pixelScale) const;
    void Invalidate();
    // Draws the block into the texture, or into a new one when it does not fit.
    void Repaint(const TextLayout& layout, Color color);

    std::string text_;
    float fontSize_ = 14;
    FontStyle style_ = FontStyle::Normal;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
    VerticalAlignment vertical_ = VerticalAlignment::Top;
    TextWrap wrap_ = TextWrap::Wrap;
    Markup markup_ = Markup::Rich;
    float lineSpacing_ = 1;

    // The layout and texture cache, and what it was made for; a copy lays out afresh.
    struct Cache {
        TextLayout layout;
        TextLayout oneLine;  // the text's paragraphs unwrapped, for its preferred size
        TextLayoutBuffers buffers;
        bool layoutValid = false;
        float layoutScale = 0;
        float layoutWidth = 0;
        std::shared_ptr<Texture> texture;
        RasterSize picture;  // the part of the texture the block's picture takes
        bool textureValid = false;
        Color bakedColor;  // the red, green and blue the texture was drawn in
    };
    mutable Fresh<Cache> cache_;
};

}  // namespace eng::ui
