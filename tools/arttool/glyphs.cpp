/*
 * Builds each character from capsules, arcs and ovals laid out in a unit box whose y grows
 * downwards, so -0.5 is the top. Small lambdas turn those fractions into pixels around `centre`,
 * and the switch joins the strokes with Add or cuts them with Subtract. Strokes that meet have
 * matching end points worked out by hand, so moving one coordinate means moving its partner too.
 */
#include "glyphs.hpp"

#include <stdexcept>
#include <string>

namespace arttool {

Shape Glyph(char character, Vec2 centre, float height, float stroke) {
    auto at = [&](float x, float y) { return centre + Vec2{x, y} * height; };
    // The capsule takes a radius while the arc below takes the full stroke width, hence the
    // halving only here. A line is centred on its path, so one ending at 0.5 reaches half a stroke
    // beyond the unit box.
    auto line = [&](Vec2 from, Vec2 to) { return Shape::Capsule(from, to, stroke / 2); };
    auto arc = [&](float x, float y, float radius, float from, float to) {
        return Shape::Arc(at(x, y), radius * height, from, to, stroke);
    };
    // An upright oval outline reaching `halfWidth` of the height to each side.
    auto ring = [&](float halfWidth) {
        // The stroke as a fraction of the height, taken off inwards so the oval stays within the
        // box. At a stroke of 0.16 of the height, '0' has a hole reaching 0.14 sideways and 0.34
        // up and down.
        const float inner = stroke / height;
        return Shape::Ellipse(at(0, 0), halfWidth * height, 0.5f * height)
            .Subtract(
                Shape::Ellipse(at(0, 0), (halfWidth - inner) * height, (0.5f - inner) * height));
    };
    switch (character) {
        case '0':
            return ring(0.3f);
        case '1':
            return line(at(0.04f, -0.5f), at(0.04f, 0.5f))
                .Add(line(at(-0.2f, -0.3f), at(0.04f, -0.5f)))
                .Add(line(at(-0.2f, 0.5f), at(0.26f, 0.5f)));
        case '2':
            // Angles are in degrees, 0 to the right and growing clockwise; an end above 360
            // carries the arc past the right-hand side. Here 385 is 25 degrees, which gives (0.26
            // cos 25, -0.24 + 0.26 sin 25) = (0.235, -0.13), where the diagonal starts.
            return arc(0, -0.24f, 0.26f, 190, 385)
                .Add(line(at(0.235f, -0.13f), at(-0.28f, 0.5f)))
                .Add(line(at(-0.28f, 0.5f), at(0.3f, 0.5f)));
        case '3':
            return arc(-0.01f, -0.26f, 0.24f, 195, 450).Add(arc(0, 0.235f, 0.265f, 270, 525));
        case '4':
            return line(at(0.14f, -0.5f), at(-0.3f, 0.2f))
                .Add(line(at(-0.3f, 0.2f), at(0.32f, 0.2f)))
                .Add(line(at(0.14f, -0.5f), at(0.14f, 0.5f)));
        case '5':
            return line(at(-0.2f, -0.5f), at(0.28f, -0.5f))
                .Add(line(at(-0.2f, -0.5f), at(-0.25f, 0.04f)))
                .Add(arc(-0.02f, 0.2f, 0.28f, 215, 505));
        case '6':
            // The stem is part of a larger circle that touches the bowl at its leftmost point:
            // 0.42 - 0.7 = -0.28.
            return arc(0, 0.2f, 0.28f, 0, 360).Add(arc(0.42f, 0.2f, 0.7f, 180, 245));
        case '7':
            return line(at(-0.28f, -0.5f), at(0.3f, -0.5f))
                .Add(line(at(0.3f, -0.5f), at(-0.06f, 0.5f)));
        case '8':
            return arc(0, -0.25f, 0.22f, 0, 360).Add(arc(0, 0.22f, 0.27f, 0, 360));
        case '9':
            // The '6' turned by half a circle: centres change sign and the angles drop by 180.
            return arc(0, -0.2f, 0.28f, 0, 360).Add(arc(-0.42f, -0.2f, 0.7f, 0, 65));
        case 'G':
            // The arc starts at 20 degrees, about (0.44, 0.16), on the short upright that ends the
            // bar.
            return arc(0, 0, 0.47f, 20, 318)
                .Add(line(at(0.05f, 0.06f), at(0.44f, 0.06f)))
                .Add(line(at(0.44f, 0.06f), at(0.44f, 0.2f)));
        case 'o':
            return arc(0, 0.17f, 0.3f, 0, 360);
        case 'A':
            return line(at(-0.3f, 0.5f), at(0, -0.5f))
                .Add(line(at(0, -0.5f), at(0.3f, 0.5f)))
                .Add(line(at(-0.17f, 0.15f), at(0.17f, 0.15f)));
        case 'B':
            return line(at(-0.25f, -0.5f), at(-0.25f, 0.5f))
                .Add(line(at(-0.25f, -0.5f), at(0, -0.5f)))
                .Add(line(at(-0.25f, -0.02f), at(0.02f, -0.02f)))
                .Add(line(at(-0.25f, 0.5f), at(0.02f, 0.5f)))
                .Add(arc(0, -0.26f, 0.24f, 270, 450))
                .Add(arc(0.02f, 0.24f, 0.26f, 270, 450));
        case 'C':
            return ring(0.34f).Subtract(Shape::Box(at(0.3f, 0), Vec2{0.2f, 0.16f} * height));
        case 'D':
            return line(at(-0.25f, -0.5f), at(-0.25f, 0.5f))
                .Add(line(at(-0.25f, -0.5f), at(-0.05f, -0.5f)))
                .Add(line(at(-0.25f, 0.5f), at(-0.05f, 0.5f)))
                .Add(arc(-0.05f, 0, 0.5f, 270, 450));
        case 'E':
            return line(at(-0.25f, -0.5f), at(-0.25f, 0.5f))
                .Add(line(at(-0.25f, -0.5f), at(0.27f, -0.5f)))
                .Add(line(at(-0.25f, 0), at(0.17f, 0)))
                .Add(line(at(-0.25f, 0.5f), at(0.27f, 0.5f)));
        case 'F':
            return line(at(-0.25f, -0.5f), at(-0.25f, 0.5f))
                .Add(line(at(-0.25f, -0.5f), at(0.27f, -0.5f)))
                .Add(line(at(-0.25f, 0), at(0.17f, 0)));
        case 'L':
            return line(at(-0.25f, -0.5f), at(-0.25f, 0.5f))
                .Add(line(at(-0.25f, 0.5f), at(0.27f, 0.5f)));
        case 'O':
            return ring(0.36f);
        case 'P':
            return line(at(-0.25f, -0.5f), at(-0.25f, 0.5f))
                .Add(line(at(-0.25f, -0.5f), at(0, -0.5f)))
                .Add(line(at(-0.25f, 0.06f), at(0, 0.06f)))
                .Add(arc(0, -0.22f, 0.28f, 270, 450));
        case 'R':
            // The leg starts on the lower bar of the 'P', at y 0.06, so the two must move
            // together.
            return Glyph('P', centre, height, stroke).Add(line(at(-0.02f, 0.06f), at(0.28f, 0.5f)));
        case 'T':
            return line(at(-0.3f, -0.5f), at(0.3f, -0.5f)).Add(line(at(0, -0.5f), at(0, 0.5f)));
        default:
            // Case matters: 'G' has a glyph and 'g' ends up here.
            throw std::invalid_argument(std::string("no glyph for '") + character + "'");
    }
}

}  // namespace arttool
