/*
 * Lays glyphs side by side as one shape, then paints that shape twice, the shadow first and the
 * letters over it.
 */
#include "lettering.hpp"

#include "glyphs.hpp"
#include "painter.hpp"

namespace arttool {

Shape Lettering(std::string_view text, Vec2 centre, float height, float stroke, float advance) {
    Shape strokes;
    // Two glyphs at height 100 and advance 0.92 sit at -46 and +46. The size is cast before the
    // subtraction so that empty text cannot wrap around; it yields an empty shape.
    const float start = -(static_cast<float>(text.size()) - 1) * advance * height / 2;
    for (std::size_t i = 0; i < text.size(); ++i)
        strokes.Add(Glyph(text[i], centre + Vec2{start + i * advance * height, 0}, height, stroke));
    return strokes;
}

void PaintLettering(Canvas& canvas, std::string_view text, Vec2 centre, float height,
                    const Colour& fill, const Colour& outline, float outlineWidth, float advance) {
    const float stroke = height * 0.16f;
    // An outlineWidth of 5 gives an 8 px border and a shadow 5 px right and 7 px down.
    const float border = outlineWidth * 1.6f;
    const Vec2 drop{outlineWidth, outlineWidth * 1.4f};
    Paint(canvas, Lettering(text, centre + drop, height, stroke, advance),
          {outline.WithAlpha(0.4f), outline.WithAlpha(0.4f), border});
    Paint(canvas, Lettering(text, centre, height, stroke, advance),
          {fill, outline, border, Shade(fill, -0.25f), stroke * 0.2f});
}

}  // namespace arttool
