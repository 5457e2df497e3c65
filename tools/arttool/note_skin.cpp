/*
 * Reads a note skin and paints the frames of its lanes. ReadNoteSkin checks sizes against each
 * other, and NoteSkinFrames relies on those checks for its divisions and for the room around the
 * arrow. Heads, receptors and glow all come from the one Arrow shape, varied by size, angle and
 * growth, so a change to its outline shows in all of them. The hold body and hold end share a
 * width and a look so that they join.
 */
#include "note_skin.hpp"

#include <fmt/format.h>

#include "character_description.hpp"
#include "painter.hpp"

namespace arttool {
namespace {

// An arrow of the given size pointing up, turned clockwise by `degrees`, with rounded corners.
Shape Arrow(Vec2 centre, float size, float degrees, float grow) {
    // The corners span 0.86 of the size and the rounding adds 0.07 on each side, which brings the
    // width back to the full size: 86 + 7 + 7 = 100. `grow` then widens the arrow evenly, which is
    // how rims and glows are made.
    const float s = size * 0.86f;
    const Vec2 outline[] = {{0, -0.5f},      {0.5f, 0.0f},   {0.19f, 0.0f}, {0.19f, 0.46f},
                            {-0.19f, 0.46f}, {-0.19f, 0.0f}, {-0.5f, 0.0f}};
    std::vector<Vec2> points;
    for (const Vec2& p : outline)
        points.push_back(Rotate(centre + p * s, centre, degrees));
    return Shape::Polygon(points, size * 0.07f + grow);
}

// `lane` is an index into kLaneNames and must be below 4. The table has to keep the same order as
// those names, or arrows would point the wrong way for their lane. An angle of 0 leaves the arrow
// pointing up.
float LaneAngle(std::size_t lane) {
    constexpr float kAngles[] = {270, 180, 0, 90};  // left, down, up, right
    return kAngles[lane];
}

void PaintHead(Canvas& canvas, const NoteSkinDescription& skin, Vec2 centre, float size,
               float angle, const Colour& colour) {
    // The rim is a whole arrow, grown by rimWidth and outlined; the coloured arrow painted over it
    // leaves only the band showing.
    Paint(canvas, Arrow(centre, size, angle, skin.rimWidth),
          {skin.rim, skin.outline, skin.outlineWidth});
    Paint(canvas, Arrow(centre, size, angle, 0),
          {colour, {}, 0, Shade(colour, -0.25f), size * 0.06f});
    // A highlight along the arrow's upper left edge.
    const Vec2 from = Rotate(centre + Vec2{-size * 0.3f, -size * 0.06f}, centre, angle);
    // The highlight is placed for an upright arrow and turned with it, so at 270 degrees it lies
    // on the lower left edge. The shade from Paint is offset in canvas directions and stays at the
    // lower right in each lane.
    const Vec2 to = Rotate(centre + Vec2{-size * 0.06f, -size * 0.3f}, centre, angle);
    Fill(canvas, Shape::Capsule(from, to, size * 0.035f), skin.rim.WithAlpha(0.55f));
}

Frame Square(const NoteSkinDescription& skin, std::string name) {
    return {std::move(name), Canvas(skin.frameSize, skin.frameSize)};
}

void PaintReceptor(Canvas& canvas, const NoteSkinDescription& skin, float size, float angle,
                   const Colour& inner) {
    const Vec2 centre{skin.frameSize / 2.0f, skin.frameSize / 2.0f};
    Paint(canvas, Arrow(centre, size, angle, skin.rimWidth),
          {skin.receptor, skin.outline, skin.outlineWidth, Shade(skin.receptor, -0.2f),
           size * 0.04f});
    // The inner arrow is painted second, at 0.62 of the size, and leaves the outer one visible as
    // a frame.
    Paint(canvas, Arrow(centre, size * 0.62f, angle, 0),
          {inner, skin.outline, skin.outlineWidth * 0.6f});
}

}  // namespace

NoteSkinDescription ReadNoteSkin(Fields& fields) {
    NoteSkinDescription skin;
    skin.frameSize = fields.Integer("frameSize", 150);
    skin.arrowSize = fields.Number("arrowSize");
    skin.outlineWidth = fields.Number("outlineWidth");
    skin.rimWidth = fields.Number("rimWidth");
    if (skin.frameSize < 32 || skin.frameSize > 512) fields.Fail("frameSize", "expected 32 to 512");
    // The rim and outline count on both sides. In a 150 px frame the limit is 127.5, so an arrow
    // of 100 with a rim of 6 and an outline of 5 fits at 122. The space left over is where the
    // confirm frames enlarge the arrow and spread their glow.
    if (skin.arrowSize <= 0 ||
        skin.arrowSize + 2 * (skin.rimWidth + skin.outlineWidth) > skin.frameSize * 0.85f)
        fields.Fail("arrowSize", "the arrow with its rim must fit well inside the frame");
    Fields colours = fields.Object("colours");
    skin.outline = colours.ColourOf("outline");
    skin.rim = colours.ColourOf("rim");
    skin.receptor = colours.ColourOf("receptor");
    skin.receptorDeep = colours.ColourOf("receptorDeep");
    skin.glow = colours.ColourOf("glow");
    colours.Finish();
    Fields lanes = fields.Object("lanes");
    // Each lane gets its entry here, and NoteSkinFrames looks them up with at(), which throws for
    // a missing name.
    for (const std::string& lane : kLaneNames)
        skin.lanes[lane] = lanes.ColourOf(lane);
    lanes.Finish();
    Fields hold = fields.Object("hold");
    skin.holdWidth = hold.Number("width");
    skin.holdLength = hold.Integer("length", 64);
    skin.holdEndLength = hold.Integer("endLength", 48);
    if (skin.holdWidth < 4 || skin.holdWidth > skin.arrowSize)
        hold.Fail("width", "expected 4 px up to the arrow's size");
    // The end has a round cap whose radius is half the hold's width, so a hold 40 px wide needs an
    // end of at least 24 px.
    if (skin.holdLength < 4 || skin.holdEndLength < skin.holdWidth / 2 + 4)
        hold.Fail("endLength", "the hold and its end are too short for their width");
    hold.Finish();
    skin.pressFrames = fields.Integer("pressFrames", 3);
    skin.confirmFrames = fields.Integer("confirmFrames", 4);
    // The lower limit of 1 also keeps the press frames from dividing by zero.
    if (skin.pressFrames < 1 || skin.pressFrames > 12)
        fields.Fail("pressFrames", "expected 1 to 12");
    if (skin.confirmFrames < 1 || skin.confirmFrames > 12)
        fields.Fail("confirmFrames", "expected 1 to 12");
    return skin;
}

std::vector<Frame> NoteSkinFrames(const NoteSkinDescription& skin) {
    std::vector<Frame> frames;
    const Vec2 centre{skin.frameSize / 2.0f, skin.frameSize / 2.0f};
    const float half = skin.holdWidth / 2;
    // Rounded up to whole pixels with 2 px to spare on each side: a width of 40 and an outline of
    // 5 give 54.
    const int holdFrameWidth =
        static_cast<int>(std::ceil(skin.holdWidth + 2 * skin.outlineWidth)) + 4;
    for (std::size_t lane = 0; lane < kLaneNames.size(); ++lane) {
        const std::string& name = kLaneNames[lane];
        const Colour& colour = skin.lanes.at(name);
        const float angle = LaneAngle(lane);

        Frame head = Square(skin, name + " note0000");
        PaintHead(head.picture, skin, centre, skin.arrowSize, angle, colour);
        frames.push_back(std::move(head));

        // The body runs past its frame's top and bottom, so only its sides carry the outline
        // and it stretches without seams.
        const Look holdLook{colour, skin.outline, skin.outlineWidth, Shade(colour, -0.25f),
                            half * 0.35f};
        Frame body{name + " hold0000", Canvas(holdFrameWidth, skin.holdLength)};
        const float middle = holdFrameWidth / 2.0f;
        // The second pair holds half sizes, so using the full length there makes the box twice as
        // tall as the frame: for a length of 64 it runs from -32 to 96.
        Paint(body.picture,
              Shape::Box({middle, skin.holdLength / 2.0f}, {half, skin.holdLength * 1.0f}),
              holdLook);
        Fill(body.picture,
             Shape::Box({middle - half * 0.35f, skin.holdLength / 2.0f},
                        {half * 0.12f, skin.holdLength * 1.0f}),
             skin.rim.WithAlpha(0.4f));
        frames.push_back(std::move(body));

        Frame end{name + " hold end0000", Canvas(holdFrameWidth, skin.holdEndLength)};
        const float length = static_cast<float>(skin.holdEndLength);
        const float top = skin.outlineWidth + 2;
        // The box starts at `top` and is two lengths tall, so it leaves the frame at the bottom
        // and only the rounded top gets an outline. With an outline of 5 and a length of 48 it
        // runs from 7 to 103.
        Paint(end.picture, Shape::Box({middle, top + length}, {half, length}, half), holdLook);
        // This stripe begins 0.6 of the half width below the cap's top, to stay within the curve:
        // 12 px for a hold 40 px wide.
        Fill(end.picture,
             Shape::Box({middle - half * 0.35f, top + length}, {half * 0.12f, length - half * 0.6f},
                        half * 0.12f),
             skin.rim.WithAlpha(0.4f));
        frames.push_back(std::move(end));

        Frame idle = Square(skin, name + " static0000");
        PaintReceptor(idle.picture, skin, skin.arrowSize, angle, skin.receptorDeep);
        frames.push_back(std::move(idle));

        // Pressed: pushed in and lit faintly with the lane's colour, then springing back.
        for (int k = 0; k < skin.pressFrames; ++k) {
            // Three frames give depths of 1, 0.67 and 0.33, so the arrow is drawn at 0.9, 0.93 and
            // 0.97 of its size. Depth 0 is not repeated, as that is the static frame.
            const float depth =
                skin.pressFrames == 1 ? 1.0f : 1.0f - static_cast<float>(k) / skin.pressFrames;
            Frame press = Square(skin, fmt::format("{} press{:04}", name, k));
            PaintReceptor(press.picture, skin, skin.arrowSize * (1.0f - 0.1f * depth), angle,
                          Mix(skin.receptorDeep, colour, 0.45f * depth));
            frames.push_back(std::move(press));
        }
        // Confirmed: the lane's arrow flashes out of the receptor in a fading glow.
        for (int k = 0; k < skin.confirmFrames; ++k) {
            // Runs from 0 to 1 with both ends included: four frames give 0, 1/3, 2/3 and 1. A
            // single frame is treated apart because the divisor would be zero.
            const float t =
                skin.confirmFrames == 1 ? 0.0f : static_cast<float>(k) / (skin.confirmFrames - 1);
            Frame confirm = Square(skin, fmt::format("{} confirm{:04}", name, k));
            const float size = skin.arrowSize * (1.1f - 0.1f * t);
            // The room between the arrow with its rim and the frame's edge, less the outline's
            // width and 2 px, so the glow stops short of the edge.
            const float reach = (skin.frameSize - size) / 2 - skin.rimWidth - skin.outlineWidth - 2;
            // The widest ring goes first and is the faintest, as alpha is divided by the ring
            // number. In the first frame the alphas are 0.17, 0.25 and 0.5. Over time the rings
            // spread from 60% to 100% of `reach` while they fade.
            for (int ring = 3; ring >= 1; --ring) {
                Fill(confirm.picture,
                     Arrow(centre, size, angle,
                           skin.rimWidth + reach * ring / 3.0f * (0.6f + 0.4f * t)),
                     Mix(skin.glow, colour, 0.4f).WithAlpha((0.5f - 0.35f * t) / ring));
            }
            // Painted last so the head covers the glow's middle; its brightening falls from 0.35
            // to 0 by the last frame.
            PaintHead(confirm.picture, skin, centre, size, angle,
                      Shade(colour, 0.35f * (1.0f - t)));
            frames.push_back(std::move(confirm));
        }
    }
    return frames;
}

}  // namespace arttool
