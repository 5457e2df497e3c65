#include "stage_art.hpp"

#include "painter.hpp"
#include "random.hpp"

namespace arttool {
namespace {

SkylineLayer ReadSkyline(Fields fields, std::string name) {
    SkylineLayer layer;
    layer.name = std::move(name);
    std::tie(layer.width, layer.height) = fields.Size("size", 8, kMaxSheetSide);
    layer.colour = fields.ColourOf("colour");
    const Vec2 heights = fields.Pair("heights");
    const Vec2 widths = fields.Pair("widths");
    layer.minHeight = heights.x;
    layer.maxHeight = heights.y;
    layer.minWidth = widths.x;
    layer.maxWidth = widths.y;
    if (widths.x < 8 || widths.y < widths.x)
        fields.Fail("widths", "expected [low, high], low 8 px or more");
    if (heights.x < 0 || heights.y < heights.x) fields.Fail("heights", "expected [low, high]");
    layer.litWindows = fields.Number("litWindows");
    fields.Finish();
    return layer;
}

Frame Sky(const StageDescription& s) {
    Frame frame{"sky0000", Canvas(s.skyWidth, s.skyHeight)};
    const float w = static_cast<float>(s.skyWidth), h = static_cast<float>(s.skyHeight);
    const Shape all = Shape::Box({w / 2, h / 2}, {w, h});
    FillVertical(frame.picture, all, s.skyTop, s.skyMiddle, 0, h * 0.55f);
    Shape low = Shape::Box({w / 2, h * 0.775f}, {w, h * 0.225f});
    FillVertical(frame.picture, low, s.skyMiddle, s.skyHorizon, h * 0.55f, h);
    Random random(s.seed);
    for (int i = 0; i < s.stars; ++i) {
        const Vec2 at{random.Range(0, w), random.Range(0, h * 0.6f)};
        const float size = random.Range(1.0f, 2.6f);
        Fill(frame.picture, Shape::Circle(at, size), s.moon.WithAlpha(random.Range(0.35f, 0.9f)));
    }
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

Frame Skyline(const StageDescription& s, const SkylineLayer& layer, std::uint64_t seed) {
    Frame frame{layer.name + "0000", Canvas(layer.width, layer.height)};
    Random random(seed);
    const float bottom = static_cast<float>(layer.height);
    const Colour window = Mix(layer.colour, s.windowLit, 0.12f);
    for (float x = -random.Range(0, layer.minWidth); x < layer.width;) {
        const float width = random.Range(layer.minWidth, layer.maxWidth);
        const float height = std::min(random.Range(layer.minHeight, layer.maxHeight), bottom - 4);
        const float top = bottom - height;
        const Vec2 centre{x + width / 2, top + height / 2 + 8};
        Fill(frame.picture, Shape::Box(centre, {width / 2 - 1, height / 2 + 8}, 3), layer.colour);
        const float roof = random.Unit();
        if (roof < 0.3f) {
            Fill(frame.picture,
                 Shape::Capsule({centre.x, top}, {centre.x, top - random.Range(14, 40)}, 2),
                 layer.colour);
        } else if (roof < 0.5f) {
            Fill(frame.picture,
                 Shape::Box({centre.x + width * 0.15f, top - 10}, {width * 0.14f, 12}, 3),
                 layer.colour);
        }
        for (float wy = top + 14; wy < bottom - 10; wy += 22) {
            for (float wx = x + 10; wx < x + width - 14; wx += 18) {
                const bool lit = random.Unit() < layer.litWindows;
                Fill(frame.picture, Shape::Box({wx + 4, wy + 5}, {4, 6}, 1.5f),
                     lit ? s.windowLit.WithAlpha(0.9f) : window);
            }
        }
        x += width + random.Range(0, 6);
    }
    return frame;
}

Frame Floor(const StageDescription& s) {
    Frame frame{"floor0000", Canvas(s.floorWidth, s.floorHeight)};
    const float w = static_cast<float>(s.floorWidth), h = static_cast<float>(s.floorHeight);
    const float rim = s.outlineWidth + 22;
    Paint(frame.picture, Shape::Box({w / 2, h / 2 + rim}, {w / 2 + 40, h / 2}),
          {s.floor, s.outline, s.outlineWidth});
    for (float x = 60; x < w; x += 120)
        Fill(frame.picture, Shape::Capsule({x, rim + 10}, {x - 30, h}, 1.5f),
             Shade(s.floor, -0.18f));
    Paint(frame.picture, Shape::Box({w / 2, rim / 2 + s.outlineWidth}, {w / 2 + 40, rim / 2}),
          {s.floorEdge, s.outline, s.outlineWidth, Shade(s.floorEdge, -0.2f), 4});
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
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 c{w / 2 + side * (w / 4 - o / 2), h * 0.58f};
        Paint(frame.picture, Shape::Circle(c, cone), {s.speakerTrim, s.outline, s.outlineWidth});
        Paint(frame.picture, Shape::Circle(c, cone * 0.78f),
              {s.speakerCone, s.outline, s.outlineWidth * 0.6f, Shade(s.speakerCone, -0.3f), 5});
        Paint(frame.picture, Shape::Circle(c, cone * 0.28f),
              {s.speakerTrim, s.outline, s.outlineWidth * 0.6f});
    }
    Paint(frame.picture, Shape::Box({w / 2, o + 12}, {w / 2 - o - 14, 6}, 6),
          {s.speakerTrim, s.outline, s.outlineWidth * 0.6f});
    return frame;
}

}  // namespace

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
    return s;
}

std::vector<Frame> StageFrames(const StageDescription& stage) {
    std::vector<Frame> frames;
    frames.push_back(Sky(stage));
    for (std::size_t i = 0; i < stage.skylines.size(); ++i)
        frames.push_back(Skyline(stage, stage.skylines[i], stage.seed * 31 + i + 1));
    frames.push_back(Floor(stage));
    frames.push_back(Speaker(stage));
    return frames;
}

}  // namespace arttool
