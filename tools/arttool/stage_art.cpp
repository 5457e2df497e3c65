/*
 * Reads a stage's description and paints its pictures: backdrop, sky, skylines, floor, speaker and
 * props. ReadStage fills a StageDescription and checks several of its ranges; StageFrames then
 * hands it to one painter per picture and collects the frames in a fixed order. The painters work
 * back to front, so the order of their calls decides what covers what. Chance comes from seeded
 * generators that belong to a single frame, so the same description gives the same pictures and a
 * change in one frame's draws leaves the others alone.
 */
#include "stage_art.hpp"

#include "painter.hpp"
#include "random.hpp"

namespace arttool {
namespace {

SkylineLayer ReadSkyline(Fields fields, std::string name) {
    SkylineLayer layer;
    layer.name = std::move(name);
    const std::string style =
        fields.Choice("style", {"towers", "peaked", "domes", "hills"}, "towers");
    layer.style = style == "peaked"  ? SkylineStyle::Peaked
                  : style == "domes" ? SkylineStyle::Domes
                  : style == "hills" ? SkylineStyle::Hills
                                     : SkylineStyle::Towers;
    std::tie(layer.width, layer.height) = fields.Size("size", 8, kMaxSheetSide);
    layer.colour = fields.ColourOf("colour");
    const Vec2 heights = fields.Pair("heights");
    const Vec2 widths = fields.Pair("widths");
    layer.minHeight = heights.x;
    layer.maxHeight = heights.y;
    layer.minWidth = widths.x;
    layer.maxWidth = widths.y;
    // The low limit matters to Skyline, whose loop moves on by at least this width per building; a
    // width of zero could keep it from ending.
    if (widths.x < 8 || widths.y < widths.x)
        fields.Fail("widths", "expected [low, high], low 8 px or more");
    if (heights.x < 0 || heights.y < heights.x) fields.Fail("heights", "expected [low, high]");
    layer.litWindows = fields.Number("litWindows");
    fields.Finish();
    return layer;
}

// The sky's colours from its top to the horizon, over the whole canvas.
void PaintSkyGradient(Canvas& canvas, const StageDescription& s, float w, float h) {
    // The half size is the whole canvas, so the box reaches far past the borders and its smoothed
    // edges fall outside the picture.
    const Shape all = Shape::Box({w / 2, h / 2}, {w, h});
    FillVertical(canvas, all, s.skyTop, s.skyMiddle, 0, h * 0.55f);
    // Covers 0.55 h down to h, the range of the second gradient: 110 to 200 for a height of 200.
    // Both gradients have the middle colour where they meet, so no seam shows.
    Shape low = Shape::Box({w / 2, h * 0.775f}, {w, h * 0.225f});
    FillVertical(canvas, low, s.skyMiddle, s.skyHorizon, h * 0.55f, h);
}

// The backdrop frames' width (and the ground's height): wide enough to sample inside.
constexpr int kBackdropSize = 8;

Frame Sky(const StageDescription& s) {
    Frame frame{"sky0000", Canvas(s.skyWidth, s.skyHeight)};
    const float w = static_cast<float>(s.skyWidth), h = static_cast<float>(s.skyHeight);
    PaintSkyGradient(frame.picture, s, w, h);
    Random random(s.seed);
    for (int i = 0; i < s.stars; ++i) {
        // Braces evaluate their items from left to right, so x is drawn before y under any
        // compiler. As plain function arguments the two draws could swap and change the picture.
        const Vec2 at{random.Range(0, w), random.Range(0, h * 0.6f)};
        const float size = random.Range(1.0f, 2.6f);
        Fill(frame.picture, Shape::Circle(at, size), s.moon.WithAlpha(random.Range(0.35f, 0.9f)));
    }
    // The halo goes under the moon and the shadow over it. For a radius of 100 the shadow is a
    // circle of 85 moved 45 right and 20 up, which leaves the lit crescent at the lower left.
    Fill(frame.picture, Shape::Circle(s.moonCentre, s.moonRadius * 1.6f), s.moon.WithAlpha(0.12f));
    Fill(frame.picture, Shape::Circle(s.moonCentre, s.moonRadius), s.moon);
    // A crescent: the moon's shadowed part is the sky colour over it.
    Fill(frame.picture,
         Shape::Circle(s.moonCentre + Vec2{s.moonRadius * 0.45f, -s.moonRadius * 0.2f},
                       s.moonRadius * 0.85f)
             .ClipTo(Shape::Circle(s.moonCentre, s.moonRadius + 1)),
         s.skyTop.WithAlpha(0.85f));
    return frame;
}

// A grid of windows over a building's body, some of them lit.
void Windows(Canvas& canvas, const StageDescription& s, const SkylineLayer& layer, Random& random,
             float left, float right, float top, float bottom) {
    const Colour unlit = Mix(layer.colour, s.windowLit, 0.12f);
    for (float wy = top + 14; wy < bottom - 10; wy += 22) {
        // A window is 8 px wide and the step is 18, so 10 px of wall lie between two. From 0 to 50
        // the columns start at 10 and 28; the next, at 46, is past the limit of 36.
        for (float wx = left + 10; wx < right - 14; wx += 18) {
            // One draw per window, lit or not, so changing litWindows alters which windows are lit
            // but not the shapes of the buildings drawn after them.
            const bool lit = random.Unit() < layer.litWindows;
            Fill(canvas, Shape::Box({wx + 4, wy + 5}, {4, 6}, 1.5f),
                 lit ? s.windowLit.WithAlpha(0.9f) : unlit);
        }
    }
}

// One building of a row, standing on `bottom` between x and x + width.
void Building(Canvas& canvas, const StageDescription& s, const SkylineLayer& layer, Random& random,
              float x, float width, float height, float bottom) {
    const float top = bottom - height;
    // Moving the centre down by 8 and adding 8 to the half height keeps the body's top at `top`
    // and puts its foot 16 px below `bottom`, so the rounded lower corners are off the canvas. The
    // width loses 1 px a side, which parts it from its neighbours.
    const Vec2 centre{x + width / 2, top + height / 2 + 8};
    Fill(canvas, Shape::Box(centre, {width / 2 - 1, height / 2 + 8}, 3), layer.colour);
    float windowsTop = top;
    switch (layer.style) {
        case SkylineStyle::Towers: {
            // A single draw picks the roof: under 0.3 a mast, from there to 0.5 a box, otherwise
            // flat. A draw of 0.45 gives the box.
            const float roof = random.Unit();
            if (roof < 0.3f) {
                Fill(canvas,
                     Shape::Capsule({centre.x, top}, {centre.x, top - random.Range(14, 40)}, 2),
                     layer.colour);
            } else if (roof < 0.5f) {
                Fill(canvas,
                     Shape::Box({centre.x + width * 0.15f, top - 10}, {width * 0.14f, 12}, 3),
                     layer.colour);
            }
            break;
        }
        case SkylineStyle::Peaked: {
            const float peak = width * random.Range(0.3f, 0.55f);
            // The eaves stand 4 px out on both sides and reach 2 px below the body's top, so roof
            // and body overlap without a gap.
            Fill(canvas,
                 Shape::Polygon(
                     {{x - 4, top + 2}, {centre.x, top - peak}, {x + width + 4, top + 2}}, 2),
                 layer.colour);
            // The chimney spans 0.1 to 0.9 of the peak's height. At 0.72 of the width the roof is
            // a little over half the peak high, so the foot is buried and the top stands clear.
            if (random.Unit() < 0.4f)
                Fill(canvas, Shape::Box({x + width * 0.72f, top - peak * 0.5f}, {5, peak * 0.4f}),
                     layer.colour);
            // Starts the windows lower, so that they keep clear of the eaves.
            windowsTop = top + 6;
            break;
        }
        case SkylineStyle::Domes: {
            const float radius = width * random.Range(0.3f, 0.45f);
            // The circle's centre is 2 px below the body's top, so about half of it shows as a
            // dome and the rest merges with the wall in the same colour.
            Fill(canvas, Shape::Circle({centre.x, top + 2}, radius), layer.colour);
            if (random.Unit() < 0.5f)
                Fill(canvas,
                     Shape::Capsule({centre.x, top - radius}, {centre.x, top - radius - 16}, 2),
                     layer.colour);
            break;
        }
        // Skyline sends hills to Hill, so this case just completes the switch.
        case SkylineStyle::Hills:
            break;
    }
    Windows(canvas, s, layer, random, x, x + width, windowsTop, bottom);
}

// A hill as wide as `width` rising `height` above the bottom, with a few round trees on it whose
// lights (lanterns, fireflies) come on as often as the layer's windows.
void Hill(Canvas& canvas, const StageDescription& s, const SkylineLayer& layer, Random& random,
          float x, float width, float height, float bottom) {
    const Vec2 centre{x + width / 2, bottom};
    // Centred on the bottom edge, so the upper half is what shows. The ellipse is 1.6 times
    // `width` across, so neighbouring hills overlap and leave no gap in the row.
    Fill(canvas, Shape::Ellipse(centre, width * 0.8f, height), layer.colour);
    // Range stays below 3 and the cast drops the fraction, so there are 1, 2 or 3 trees.
    const int trees = 1 + static_cast<int>(random.Range(0, 3));
    for (int i = 0; i < trees; ++i) {
        const float along = random.Range(-0.5f, 0.5f);
        // Follows the ellipse's outline: 1.56 is about 1 / 0.8 squared, for the radius of 0.8
        // widths. With `along` at 0.5 and a height of 100, the root is about 0.78, so the ground
        // lies 78 px above the bottom.
        const float ground = bottom - height * std::sqrt(std::max(0.0f, 1 - along * along * 1.56f));
        // Sinks the trunk 6 px into the hill, so it does not seem to float on the slope.
        const Vec2 foot{centre.x + along * width, ground + 6};
        const float crown = random.Range(12, 26);
        Fill(canvas, Shape::Capsule(foot, foot - Vec2{0, crown * 1.6f}, 3), layer.colour);
        Fill(canvas, Shape::Circle(foot - Vec2{0, crown * 1.9f}, crown), layer.colour);
        if (random.Unit() < layer.litWindows)
            Fill(canvas, Shape::Circle(foot - Vec2{crown * 0.3f, crown * 1.5f}, 3.5f),
                 s.windowLit.WithAlpha(0.9f));
    }
}

Frame Skyline(const StageDescription& s, const SkylineLayer& layer, std::uint64_t seed) {
    Frame frame{layer.name + "0000", Canvas(layer.width, layer.height)};
    Random random(seed);
    const float bottom = static_cast<float>(layer.height);
    // Starts up to one minimum width left of the canvas, so the row can begin with a building cut
    // by the border. The last one may run past the right side in the same way.
    for (float x = -random.Range(0, layer.minWidth); x < layer.width;) {
        const float width = random.Range(layer.minWidth, layer.maxWidth);
        // Keeps the body at least 4 px below the top of the canvas: in a layer 200 px high, a draw
        // of 230 becomes 196. Roofs are added above this height and are not held by it.
        const float height = std::min(random.Range(layer.minHeight, layer.maxHeight), bottom - 4);
        if (layer.style == SkylineStyle::Hills) {
            Hill(frame.picture, s, layer, random, x, width, height, bottom);
        } else {
            Building(frame.picture, s, layer, random, x, width, height, bottom);
        }
        x += width + random.Range(0, 6);
    }
    return frame;
}

Frame Floor(const StageDescription& s) {
    Frame frame{"floor0000", Canvas(s.floorWidth, s.floorHeight)};
    const float w = static_cast<float>(s.floorWidth), h = static_cast<float>(s.floorHeight);
    const float rim = s.outlineWidth + 22;
    // Reaches 40 px past both sides and `rim` px below the canvas, so of the board's outline just
    // the upper side falls inside the picture.
    Paint(frame.picture, Shape::Box({w / 2, h / 2 + rim}, {w / 2 + 40, h / 2}),
          {s.floor, s.outline, s.outlineWidth});
    // Seams between the boards, leaning 30 px to the left on their way down. A floor 300 px wide
    // gets them at 60 and 180.
    for (float x = 60; x < w; x += 120)
        Fill(frame.picture, Shape::Capsule({x, rim + 10}, {x - 30, h}, 1.5f),
             Shade(s.floor, -0.18f));
    // Painted after the board and its seams to cover their upper ends. With an outline of 4 the
    // rim is 26 and the strip runs from 4 to 30, over the board's top edge at 26.
    Paint(frame.picture, Shape::Box({w / 2, rim / 2 + s.outlineWidth}, {w / 2 + 40, rim / 2}),
          {s.floorEdge, s.outline, s.outlineWidth, Shade(s.floorEdge, -0.2f), 4});
    // The changed seed gives the floor a different sequence from the sky's, so its marks do not
    // repeat the positions of the first stars.
    Random random(s.seed ^ 0x5f1007);
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{random.Range(w * 0.1f, w * 0.9f), random.Range(rim + 40, h - 40)};
        Paint(frame.picture, Shape::Box(at, {26, 14}, 5),
              {Shade(s.floor, 0.12f), s.outline, s.outlineWidth * 0.7f, Shade(s.floor, -0.2f), 4});
    }
    return frame;
}

Frame Speaker(const StageDescription& s) {
    Frame frame{"speaker0000", Canvas(s.speakerWidth, s.speakerHeight)};
    const float w = static_cast<float>(s.speakerWidth), h = static_cast<float>(s.speakerHeight);
    const float o = s.outlineWidth + 2;
    const Look body{s.speakerBody, s.outline, s.outlineWidth, Shade(s.speakerBody, -0.3f), 8};
    Paint(frame.picture, Shape::Box({w / 2, h / 2}, {w / 2 - o, h / 2 - o}, 14), body);
    // Two cones side by side and a strip of trim along the top the girlfriend stands on.
    const float cone = std::min(w / 4 - o, h * 0.36f);
    // The centres lie in the two halves of the body. With w = 400, h = 300 and o = 6 they are at
    // 103 and 297 with a radius of 94, so the left cone spans 9 to 197 and stays clear of both the
    // body's edge and the middle.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 c{w / 2 + side * (w / 4 - o / 2), h * 0.58f};
        Paint(frame.picture, Shape::Circle(c, cone), {s.speakerTrim, s.outline, s.outlineWidth});
        // The discs go from large to small, since a later one covers the middle of the one before
        // and leaves it as a ring.
        Paint(frame.picture, Shape::Circle(c, cone * 0.78f),
              {s.speakerCone, s.outline, s.outlineWidth * 0.6f, Shade(s.speakerCone, -0.3f), 5});
        Paint(frame.picture, Shape::Circle(c, cone * 0.28f),
              {s.speakerTrim, s.outline, s.outlineWidth * 0.6f});
    }
    Paint(frame.picture, Shape::Box({w / 2, o + 12}, {w / 2 - o - 14, 6}, 6),
          {s.speakerTrim, s.outline, s.outlineWidth * 0.6f});
    return frame;
}

Frame PropFrame(const StageDescription& s, const Prop& prop) {
    Frame frame{prop.name + "0000", Canvas(prop.width, prop.height)};
    const float w = static_cast<float>(prop.width), h = static_cast<float>(prop.height);
    const float o = s.outlineWidth;
    const Look body{prop.colour, s.outline, o, Shade(prop.colour, -0.3f), 5};
    const Look trim{prop.trim, s.outline, o * 0.7f};
    switch (prop.kind) {
        case PropKind::Lamp: {
            // A post with a glowing head; the halo is kept inside the frame.
            const float head = std::min(w * 0.22f, h * 0.1f);
            const Vec2 top{w / 2, o + head * 2.2f};
            // Painted first, so the post and head stand in front of the glow. For a frame of 100 x
            // 300 the head is 22 and the halo 46.2, under the cap of 49 that keeps it off the
            // sides.
            Fill(frame.picture, Shape::Circle(top, std::min(w / 2 - 1, head * 2.1f)),
                 prop.glow.WithAlpha(0.22f));
            Paint(frame.picture, Shape::Capsule({w / 2, h - o - 6}, top, w * 0.05f + 2), body);
            Paint(frame.picture, Shape::Box({w / 2, h - o - 6}, {w * 0.16f, 6}, 3), trim);
            Paint(frame.picture, Shape::Circle(top, head), {prop.glow, s.outline, o * 0.7f});
            // The cap sits on the head's upper edge, so it must follow the head to cover it.
            Paint(frame.picture, Shape::Box(top - Vec2{0, head}, {head * 1.2f, head * 0.3f}, 3),
                  trim);
            break;
        }
        case PropKind::Crate: {
            const Shape box = Shape::Box({w / 2, h / 2}, {w / 2 - o - 1, h / 2 - o - 1}, 4);
            Paint(frame.picture, box, body);
            const float r = std::min(w, h) * 0.05f;
            // The two braces run corner to corner and are clipped to the crate, so their round
            // ends cannot stick out.
            Fill(frame.picture,
                 Shape::Capsule({o + 6, o + 6}, {w - o - 6, h - o - 6}, r).ClipTo(box), prop.trim);
            Fill(frame.picture,
                 Shape::Capsule({w - o - 6, o + 6}, {o + 6, h - o - 6}, r).ClipTo(box), prop.trim);
            // Subtracting a box 8 px smaller on all sides leaves a hollow frame. It comes last so
            // that it covers the ends of the braces.
            Paint(frame.picture,
                  Shape::Box({w / 2, h / 2}, {w / 2 - o - 1, h / 2 - o - 1}, 4)
                      .Subtract(Shape::Box({w / 2, h / 2}, {w / 2 - o - 9, h / 2 - o - 9})),
                  trim);
            break;
        }
        case PropKind::Lantern: {
            // A paper lantern hanging from its string at the top of the frame.
            const Vec2 c{w / 2, h * 0.58f};
            const float rx = w / 2 - o - 4, ry = h * 0.3f;
            // The string ends at the body's top, c.y - ry. In a frame 200 px high the centre is at
            // 116 and ry is 60, so the string runs from 0 to 56.
            Fill(frame.picture, Shape::Capsule({w / 2, 0}, {w / 2, c.y - ry}, 1.5f), s.outline);
            Fill(frame.picture, Shape::Ellipse(c, rx + 3, ry + 3), prop.glow.WithAlpha(0.25f));
            Paint(frame.picture, Shape::Ellipse(c, rx * 0.92f, ry), body);
            for (float k : {-0.45f, 0.0f, 0.45f})
                Fill(frame.picture,
                     Shape::Ellipse(c, std::max(2.0f, rx * 0.92f * (1 - std::abs(k))), ry * 0.96f)
                         .Subtract(Shape::Ellipse(
                             c, std::max(1.0f, rx * 0.92f * (1 - std::abs(k)) - 2), ry * 0.96f)),
                     Shade(prop.colour, -0.25f));
            // A half-clear glow over the ribs makes the light seem to come from within.
            Fill(frame.picture, Shape::Ellipse(c, rx * 0.4f, ry * 0.55f),
                 prop.glow.WithAlpha(0.5f));
            // The caps are centred on the body's top and bottom and painted last, to hide its
            // narrow tips.
            for (float side : {-1.0f, 1.0f})
                Paint(frame.picture, Shape::Box(c + Vec2{0, side * ry}, {rx * 0.45f, 4}, 2), trim);
            break;
        }
    }
    return frame;
}

Prop ReadProp(Fields fields) {
    Prop prop;
    prop.name = fields.Text("name", "");
    // The name becomes the frame's name with 0000 added, and PackSheet refuses repeated names, so
    // props need distinct ones.
    if (prop.name.empty()) fields.Fail("name", "must not be empty");
    const std::string kind = fields.Choice("kind", {"lamp", "crate", "lantern"}, "crate");
    prop.kind = kind == "lamp"      ? PropKind::Lamp
                : kind == "lantern" ? PropKind::Lantern
                                    : PropKind::Crate;
    std::tie(prop.width, prop.height) = fields.Size("size", 24, kMaxSheetSide);
    prop.colour = fields.ColourOf("colour");
    prop.trim = fields.ColourOf("trim");
    // Falls back to the trim colour, so the trim has to be read before this line.
    prop.glow = fields.ColourOf("glow", prop.trim);
    fields.Finish();
    return prop;
}

}  // namespace

// Finishes the nested objects it opens but not `fields` itself, which stays with the caller.
StageDescription ReadStage(Fields& fields) {
    StageDescription s;
    s.seed = static_cast<std::uint64_t>(fields.Integer("seed", 1));
    s.outline = fields.ColourOf("outline");
    s.outlineWidth = fields.Number("outlineWidth");
    s.windowLit = fields.ColourOf("windowLit");
    Fields sky = fields.Object("sky");
    std::tie(s.skyWidth, s.skyHeight) = sky.Size("size", 8, kMaxSheetSide);
    s.skyTop = sky.ColourOf("top");
    s.skyMiddle = sky.ColourOf("middle");
    s.skyHorizon = sky.ColourOf("horizon");
    s.stars = sky.Integer("stars", 0);
    if (s.stars < 0 || s.stars > 2000) sky.Fail("stars", "expected 0 to 2000");
    s.moon = sky.ColourOf("moon");
    s.moonCentre = sky.Pair("moonCentre");
    s.moonRadius = sky.Number("moonRadius");
    sky.Finish();
    // The far layer goes in before the near one. Their places in the list set the order of their
    // frames and the seeds that StageFrames gives them.
    s.skylines.push_back(ReadSkyline(fields.Object("skylineFar"), "skyline far"));
    s.skylines.push_back(ReadSkyline(fields.Object("skylineNear"), "skyline near"));
    Fields floor = fields.Object("floor");
    std::tie(s.floorWidth, s.floorHeight) = floor.Size("size", 8, kMaxSheetSide);
    s.floor = floor.ColourOf("colour");
    s.floorEdge = floor.ColourOf("edge");
    floor.Finish();
    Fields speaker = fields.Object("speaker");
    std::tie(s.speakerWidth, s.speakerHeight) = speaker.Size("size", 8, kMaxSheetSide);
    s.speakerBody = speaker.ColourOf("body");
    s.speakerCone = speaker.ColourOf("cone");
    s.speakerTrim = speaker.ColourOf("trim");
    speaker.Finish();
    for (Fields& prop : fields.List("props"))
        s.props.push_back(ReadProp(std::move(prop)));
    return s;
}

// What the battle draws past the art's edges: the sky's bare gradient, a few pixels wide and as
// tall as the sky, and the floor's plain colour.
std::vector<Frame> Backdrop(const StageDescription& s) {
    Frame gradient{"sky gradient0000", Canvas(kBackdropSize, s.skyHeight)};
    PaintSkyGradient(gradient.picture, s, static_cast<float>(kBackdropSize),
                     static_cast<float>(s.skyHeight));
    Frame ground{"ground0000", Canvas(kBackdropSize, kBackdropSize)};
    const float g = static_cast<float>(kBackdropSize);
    // Twice the frame's size, so the whole square is filled evenly up to its borders.
    Fill(ground.picture, Shape::Box({g / 2, g / 2}, {g, g}), s.floor);
    return {std::move(gradient), std::move(ground)};
}

std::vector<Frame> StageFrames(const StageDescription& stage) {
    std::vector<Frame> frames = Backdrop(stage);
    frames.push_back(Sky(stage));
    for (std::size_t i = 0; i < stage.skylines.size(); ++i)
        frames.push_back(Skyline(stage, stage.skylines[i], stage.seed * 31 + i + 1));
    frames.push_back(Floor(stage));
    frames.push_back(Speaker(stage));
    for (const Prop& prop : stage.props)
        frames.push_back(PropFrame(stage, prop));
    return frames;
}

}  // namespace arttool
