#include "ui_art.hpp"

#include <string_view>

#include "glyphs.hpp"
#include "painter.hpp"

namespace arttool {
namespace {

// The glyphs of a short text side by side, each advancing by `advance` of the height.
Shape Lettering(std::string_view text, Vec2 centre, float height, float stroke, float advance) {
    Shape strokes;
    const float start = -(static_cast<float>(text.size()) - 1) * advance * height / 2;
    for (std::size_t i = 0; i < text.size(); ++i)
        strokes.Add(Glyph(text[i], centre + Vec2{start + i * advance * height, 0}, height, stroke));
    return strokes;
}

// Lettering with a thick outline over a soft drop shadow, so it reads over any stage.
void PaintLettering(Canvas& canvas, std::string_view text, Vec2 centre, float height,
                    const Colour& fill, const UiDescription& ui) {
    const float stroke = height * 0.16f;
    const float border = ui.outlineWidth * 1.6f;
    const Vec2 drop{ui.outlineWidth, ui.outlineWidth * 1.4f};
    Paint(canvas, Lettering(text, centre + drop, height, stroke, 0.92f),
          {ui.outline.WithAlpha(0.4f), ui.outline.WithAlpha(0.4f), border});
    Paint(canvas, Lettering(text, centre, height, stroke, 0.92f),
          {fill, ui.outline, border, Shade(fill, -0.25f), stroke * 0.2f});
}

Frame HealthBar(const UiDescription& ui) {
    Frame frame{"health bar0000", Canvas(ui.barWidth, ui.barHeight)};
    const float w = static_cast<float>(ui.barWidth), h = static_cast<float>(ui.barHeight);
    const float o = ui.outlineWidth;
    Paint(frame.picture, Shape::Box({w / 2, h / 2}, {w / 2 - o - 1, h / 2 - o - 1}, h / 2 - o),
          {ui.barTrack, ui.outline, o});
    return frame;
}

// A fill exactly the size of the bar's inner track, with a gloss stripe along its top.
Frame BarFill(const UiDescription& ui, const std::string& name, const Colour& colour) {
    const int inset = static_cast<int>(ui.outlineWidth) + 3;
    const int w = ui.barWidth - 2 * inset, h = ui.barHeight - 2 * inset;
    Frame frame{name, Canvas(w, h)};
    const Vec2 middle{w / 2.0f, h / 2.0f};
    Fill(frame.picture, Shape::Box(middle, {w / 2.0f, h / 2.0f}, h / 2.0f), colour);
    Fill(frame.picture, Shape::Box({middle.x, h * 0.3f}, {w / 2.0f - h * 0.4f, h * 0.1f}, h * 0.1f),
         ui.light.WithAlpha(0.35f));
    return frame;
}

Frame PauseButton(const UiDescription& ui) {
    Frame frame{"pause button0000", Canvas(ui.pauseSize, ui.pauseSize)};
    const float s = static_cast<float>(ui.pauseSize);
    const Vec2 c{s / 2, s / 2};
    Paint(frame.picture, Shape::Circle(c, s / 2 - ui.outlineWidth - 2),
          {ui.pauseFill, ui.outline, ui.outlineWidth, Shade(ui.pauseFill, -0.3f), s * 0.04f});
    for (float side : {-1.0f, 1.0f}) {
        Paint(frame.picture,
              Shape::Box(c + Vec2{side * s * 0.11f, 0}, {s * 0.06f, s * 0.19f}, s * 0.04f),
              {ui.light, ui.outline, ui.outlineWidth * 0.6f});
    }
    return frame;
}

Frame ResultPanel(const UiDescription& ui) {
    Frame frame{"result panel0000", Canvas(ui.panelWidth, ui.panelHeight)};
    const float w = static_cast<float>(ui.panelWidth), h = static_cast<float>(ui.panelHeight);
    const float o = ui.outlineWidth;
    const float corner = w * 0.07f;
    const Shape panel = Shape::Box({w / 2, h / 2}, {w / 2 - o - 1, h / 2 - o - 1}, corner);
    Paint(frame.picture, panel, {ui.panelEdge, ui.outline, o});
    const Shape inner = Shape::Box({w / 2, h / 2}, {w / 2 - o - 10, h / 2 - o - 10}, corner * 0.7f);
    Fill(frame.picture, inner, ui.panelFill);
    // Faint diagonal stripes inside, and a header band for the title.
    for (float x = -h; x < w; x += 46) {
        Fill(frame.picture, Shape::Capsule({x, h}, {x + h, 0}, 8).ClipTo(inner),
             ui.light.WithAlpha(0.04f));
    }
    Paint(frame.picture,
          Shape::Box({w / 2, o + 10 + h * 0.07f}, {w / 2 - o - 10, h * 0.07f}, corner * 0.7f)
              .ClipTo(inner),
          {ui.panelHeader, {}, 0, Shade(ui.panelHeader, -0.2f), 5});
    return frame;
}

Frame CountdownDigit(const UiDescription& ui, const std::string& name, char digit,
                     const Colour& colour) {
    Frame frame{name, Canvas(ui.countdownSize, ui.countdownSize)};
    const float s = static_cast<float>(ui.countdownSize);
    const Vec2 c{s / 2, s / 2};
    Fill(frame.picture, Shape::Circle(c, s * 0.46f), colour.WithAlpha(0.18f));
    PaintLettering(frame.picture, std::string(1, digit), c, s * 0.56f, colour, ui);
    return frame;
}

Frame GoCard(const UiDescription& ui) {
    Frame frame{"countdown go0000", Canvas(ui.goWidth, ui.goHeight)};
    const float w = static_cast<float>(ui.goWidth), h = static_cast<float>(ui.goHeight);
    const Vec2 c{w / 2, h / 2};
    // A card tilted a little, so "Go" lands with a kick.
    const float tilt = -5;
    Paint(frame.picture, Shape::Box(c, {w * 0.42f, h * 0.34f}, h * 0.1f, tilt),
          {ui.goCard, ui.outline, ui.outlineWidth * 1.4f, Shade(ui.goCard, -0.25f), h * 0.04f});
    PaintLettering(frame.picture, "Go", c, h * 0.46f, ui.goText, ui);
    return frame;
}

}  // namespace

UiDescription ReadUi(Fields& fields) {
    UiDescription ui;
    ui.outline = fields.ColourOf("outline");
    ui.light = fields.ColourOf("light");
    ui.outlineWidth = fields.Number("outlineWidth");
    Fields bar = fields.Object("healthBar");
    std::tie(ui.barWidth, ui.barHeight) = bar.Size("size", 16, 2048);
    if (ui.barHeight < 2 * ui.outlineWidth + 12) bar.Fail("size", "too thin for its outline");
    ui.barTrack = bar.ColourOf("track");
    ui.barPlayer = bar.ColourOf("player");
    ui.barOpponent = bar.ColourOf("opponent");
    bar.Finish();
    Fields pause = fields.Object("pauseButton");
    ui.pauseSize = pause.Integer("size", 96);
    if (ui.pauseSize < 32 || ui.pauseSize > 512) pause.Fail("size", "expected 32 to 512");
    ui.pauseFill = pause.ColourOf("fill");
    pause.Finish();
    Fields panel = fields.Object("resultPanel");
    std::tie(ui.panelWidth, ui.panelHeight) = panel.Size("size", 16, 2048);
    ui.panelFill = panel.ColourOf("fill");
    ui.panelEdge = panel.ColourOf("edge");
    ui.panelHeader = panel.ColourOf("header");
    panel.Finish();
    Fields countdown = fields.Object("countdown");
    ui.countdownSize = countdown.Integer("size", 240);
    if (ui.countdownSize < 64 || ui.countdownSize > 1024)
        countdown.Fail("size", "expected 64 to 1024");
    ui.countdownColours[0] = countdown.ColourOf("three");
    ui.countdownColours[1] = countdown.ColourOf("two");
    ui.countdownColours[2] = countdown.ColourOf("one");
    std::tie(ui.goWidth, ui.goHeight) = countdown.Size("goSize", 16, 2048);
    ui.goCard = countdown.ColourOf("goCard");
    ui.goText = countdown.ColourOf("goText");
    countdown.Finish();
    return ui;
}

std::vector<Frame> UiFrames(const UiDescription& ui) {
    std::vector<Frame> frames;
    frames.push_back(HealthBar(ui));
    frames.push_back(BarFill(ui, "health bar player0000", ui.barPlayer));
    frames.push_back(BarFill(ui, "health bar opponent0000", ui.barOpponent));
    frames.push_back(PauseButton(ui));
    frames.push_back(ResultPanel(ui));
    frames.push_back(CountdownDigit(ui, "countdown three0000", '3', ui.countdownColours[0]));
    frames.push_back(CountdownDigit(ui, "countdown two0000", '2', ui.countdownColours[1]));
    frames.push_back(CountdownDigit(ui, "countdown one0000", '1', ui.countdownColours[2]));
    frames.push_back(GoCard(ui));
    return frames;
}

}  // namespace arttool
