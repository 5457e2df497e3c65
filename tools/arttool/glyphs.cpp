#include "glyphs.hpp"

#include <stdexcept>
#include <string>

namespace arttool {

Shape Glyph(char character, Vec2 centre, float height, float stroke) {
    auto at = [&](float x, float y) { return centre + Vec2{x, y} * height; };
    auto line = [&](Vec2 from, Vec2 to) { return Shape::Capsule(from, to, stroke / 2); };
    auto arc = [&](float x, float y, float radius, float from, float to) {
        return Shape::Arc(at(x, y), radius * height, from, to, stroke);
    };
    switch (character) {
        case '1':
            return line(at(0.04f, -0.5f), at(0.04f, 0.5f))
                .Add(line(at(-0.2f, -0.3f), at(0.04f, -0.5f)))
                .Add(line(at(-0.2f, 0.5f), at(0.26f, 0.5f)));
        case '2':
            return arc(0, -0.24f, 0.26f, 190, 385)
                .Add(line(at(0.235f, -0.13f), at(-0.28f, 0.5f)))
                .Add(line(at(-0.28f, 0.5f), at(0.3f, 0.5f)));
        case '3':
            return arc(-0.01f, -0.26f, 0.24f, 195, 450).Add(arc(0, 0.235f, 0.265f, 270, 525));
        case 'G':
            return arc(0, 0, 0.47f, 20, 318)
                .Add(line(at(0.05f, 0.06f), at(0.44f, 0.06f)))
                .Add(line(at(0.44f, 0.06f), at(0.44f, 0.2f)));
        case 'o':
            return arc(0, 0.17f, 0.3f, 0, 360);
        default:
            throw std::invalid_argument(std::string("no glyph for '") + character + "'");
    }
}

}  // namespace arttool
