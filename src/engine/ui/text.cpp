#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::ui {
namespace {

// The rasterised block has a pixel of room on each side (see RasterizeText).
constexpr float kRasterMargin = 1;

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);  // keeps its storage: texts such as scores change on every hit
    Invalidate();
}

void Text::Reserve(std::string_view widest) {
    text_.reserve(widest.size());
    const float scale = PixelScale();
    const RectTransform* r = GetRectTransform();
    TextLayout& layout = cache_.layout;
    LayOutText(widest, markup_, style_, Options(scale, r ? r->GetRect().width : 0), layout,
               cache_.buffers);
    // The text's own layout goes through the same storage at its next draw.
    Invalidate();
    const RasterSize size = RasterSizeOf(layout);
    if (size.width <= 0) return;
    const Texture* old = cache_.texture.get();
    PixelImage pixels;
    pixels.width = std::max(size.width, old ? old->Width() : 0);
    pixels.height = std::max(size.height, old ? old->Height() : 0);
    RasterizeTextInto(layout, GetColor(), pixels);
    cache_.texture = std::make_shared<Texture>("text", std::move(pixels), TexturePixels::Kept);
    cache_.picture = {};
}

void Text::SetFontSize(float size) {
    if (size == fontSize_ || !(size > 0)) return;
    fontSize_ = size;
    Invalidate();
}

void Text::SetStyle(FontStyle style) {
    if (style == style_) return;
    style_ = style;
    Invalidate();
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    if (horizontal == horizontal_ && vertical == vertical_) return;
    horizontal_ = horizontal;
    vertical_ = vertical;
    Invalidate();
}

void Text::SetWrap(TextWrap wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    Invalidate();
}

void Text::SetMarkup(Markup markup) {
    if (markup == markup_) return;
    markup_ = markup;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Invalidate();
}

void Text::Invalidate() {
    cache_.layoutValid = false;
    cache_.textureValid = false;
}

float Text::PixelScale() const {
    const Canvas* c = GetCanvas();
    return c ? c->ScaleFactor() : 1.0f;
}

TextLayoutOptions Text::Options(float pixelScale, float wrapWidth) const {
    TextLayoutOptions o;
    o.pixelScale = pixelScale;
    o.baseSize = fontSize_;
    o.wrap = wrap_;
    o.maxWidth = wrapWidth * pixelScale;
    o.lineSpacing = lineSpacing_;
    o.alignment = horizontal_;
    return o;
}

const TextLayout& Text::Layout(float pixelScale) const {
    const RectTransform* r = GetRectTransform();
    float width = r ? r->GetRect().width : 0;
    if (cache_.layoutValid && cache_.layoutScale == pixelScale &&
        (wrap_ == TextWrap::Overflow || cache_.layoutWidth == width))
        return cache_.layout;
    LayOutText(text_, markup_, style_, Options(pixelScale, width), cache_.layout, cache_.buffers);
    cache_.layoutValid = true;
    cache_.layoutScale = pixelScale;
    cache_.layoutWidth = width;
    cache_.textureValid = false;
    return cache_.layout;
}

int Text::LineCount() const {
    return static_cast<int>(Layout(PixelScale()).lines.size());
}

Vec2 Text::PreferredSize() const {
    float scale = PixelScale();
    const TextLayout& wrapped = Layout(scale);
    TextLayoutOptions o = Options(scale, 0);
    o.wrap = TextWrap::Overflow;
    TextLayout& oneLine = cache_.oneLine;
    LayOutText(text_, markup_, style_, o, oneLine, cache_.buffers);
    return {oneLine.width / scale, wrapped.height / scale};
}

Rect Text::TextRect() const {
    float scale = PixelScale();
    const TextLayout& l = Layout(scale);
    const RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    float w = l.width / scale, h = l.height / scale;
    float x = horizontal_ == HorizontalAlignment::Left     ? r.x
              : horizontal_ == HorizontalAlignment::Center ? r.x + (r.width - w) / 2
                                                           : r.x + r.width - w;
    float y = vertical_ == VerticalAlignment::Top      ? r.y + r.height - h
              : vertical_ == VerticalAlignment::Middle ? r.y + (r.height - h) / 2
                                                       : r.y;
    return {x, y, w, h};
}

Rect Text::CaretRect(std::size_t byteIndex) const {
    float scale = PixelScale();
    const TextLayout& l = Layout(scale);
    Rect block = TextRect();
    CaretPlace c = CaretAt(l, byteIndex, Options(scale, cache_.layoutWidth));
    if (l.lines.empty()) {
        // An empty text: the caret stands where the first letter would.
        float h = c.height / scale;
        float y = vertical_ == VerticalAlignment::Top      ? block.y - h
                  : vertical_ == VerticalAlignment::Middle ? block.y - h / 2
                                                           : block.y;
        return {block.x, y, 2 / scale, h};
    }
    float top = block.y + block.height - c.top / scale;
    return {block.x + c.x / scale, top - c.height / scale, 2 / scale, c.height / scale};
}

void Text::Repaint(const TextLayout& layout, Color color) {
    const RasterSize size = RasterSizeOf(layout);
    cache_.picture = size;
    // Nothing to draw: the texture is kept for the next text.
    if (size.width <= 0) return;
    Texture* old = cache_.texture.get();
    if (old && size.width <= old->Width() && size.height <= old->Height()) {
        // The texture was made for a text that changes: its pixels stay on the CPU from now on,
        // and the device texture is updated in place.
        old->KeepPixels();
        RasterizeTextInto(layout, color, old->EditPixels());
        return;
    }
    // A text that grew is made at least as large as before in both directions, so that it does
    // not grow again one way after the other.
    PixelImage pixels;
    pixels.width = std::max(size.width, old ? old->Width() : 0);
    pixels.height = std::max(size.height, old ? old->Height() : 0);
    RasterizeTextInto(layout, color, pixels);
    // A first picture frees its pixels on upload (most texts never change); a text that changed
    // keeps them to draw its next change in place.
    cache_.texture = std::make_shared<Texture>(
        "text", std::move(pixels), old ? TexturePixels::Kept : TexturePixels::FreedOnUpload);
}

void Text::Draw(const DrawContext& context) {
    const TextLayout& l = Layout(context.pixelScale);
    Color color = DrawColor(context);
    if (color.a <= 0) return;
    // Alpha is applied when drawing; only a new red, green or blue redraws the block.
    Color wanted = GetColor() * Tint();
    if (!cache_.textureValid || wanted.r != cache_.bakedColor.r ||
        wanted.g != cache_.bakedColor.g || wanted.b != cache_.bakedColor.b) {
        cache_.bakedColor = wanted;
        Repaint(l, wanted);
        cache_.textureValid = true;
    }
    const Texture* texture = RenderedTexture();
    if (!texture) return;
    Rect block = TextRect();
    float s = context.pixelScale;
    const auto pictureWidth = static_cast<float>(cache_.picture.width);
    const auto pictureHeight = static_cast<float>(cache_.picture.height);
    float w = pictureWidth / s;
    float h = pictureHeight / s;
    // The raster starts above the block by the ink that reaches over its top.
    Rect quad{block.x - kRasterMargin / s, block.y + block.height + l.inkAbove / s - h, w, h};
    const Rect uv{0, 0, pictureWidth / static_cast<float>(texture->Width()),
                  pictureHeight / static_cast<float>(texture->Height())};
    // The texture already has the colour's red, green and blue; only alpha is left to apply.
    context.renderer.DrawQuad(cache_.texture.get(), uv, ScreenQuad(quad, context),
                              Color{1, 1, 1, color.a});
}

}  // namespace eng::ui
