/*
 * Turns a description of the battle's interface into a list of named pictures. ReadUi fills a
 * UiDescription from the fields and checks sizes as it goes; UiFrames then passes it to the
 * drawing functions, which each paint on a canvas of their own and share nothing but the
 * description. Lengths inside a picture are mostly fractions of its canvas, so a new size rescales
 * the drawing, while outlines keep the width given in pixels. Colour arrays are matched to names
 * by index alone, so the key lists in ReadUi and the name lists in UiFrames must keep the same
 * order.
 */
#include "ui_art.hpp"

#include <algorithm>
#include <string_view>

#include "lettering.hpp"
#include "painter.hpp"
#include "panel_art.hpp"

namespace arttool {
namespace {

// Round capitals are wider than the digits, so words are spaced a little wider.
constexpr float kJudgementAdvance = 1.0f;

// The box stops outlineWidth + 1 pixels short of the canvas on each side, which leaves room for
// the outline. A 600 by 40 bar with an outline of 4 gets a box of 590 by 30.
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
    // The inset must follow the outline that HealthBar leaves room for. With an outline of 4 it is
    // 7, so a 600 by 40 bar has a fill of 586 by 26. The height check in ReadUi keeps the fill at
    // least 6 pixels tall: the thinnest bar for that outline is 20, and 20 - 14 = 6.
    const int inset = static_cast<int>(ui.outlineWidth) + 3;
    const int w = ui.barWidth - 2 * inset, h = ui.barHeight - 2 * inset;
    Frame frame{name, Canvas(w, h)};
    const Vec2 middle{w / 2.0f, h / 2.0f};
    Fill(frame.picture, Shape::Box(middle, {w / 2.0f, h / 2.0f}, h / 2.0f), colour);
    // The stripe covers the height from 20% to 40% and ends 0.4 of the height short of both sides,
    // clear of the fill's rounded ends.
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
    // The two bars mirror each other about the centre. At a size of 100 each is 12 wide and 38
    // tall, and the gap between them is 10.
    for (float side : {-1.0f, 1.0f}) {
        Paint(frame.picture,
              Shape::Box(c + Vec2{side * s * 0.11f, 0}, {s * 0.06f, s * 0.19f}, s * 0.04f),
              {ui.light, ui.outline, ui.outlineWidth * 0.6f});
    }
    return frame;
}

Frame ResultPanel(const UiDescription& ui) {
    return PanelFrame("result panel0000", ui.panel, ui.outline, ui.light, ui.outlineWidth);
}

// The digit goes over a faint disc of its own colour. The disc's radius is 0.46 of the canvas, so
// it stays inside the frame with 4% to spare on each side.
Frame CountdownDigit(const UiDescription& ui, const std::string& name, char digit,
                     const Colour& colour) {
    Frame frame{name, Canvas(ui.countdownSize, ui.countdownSize)};
    const float s = static_cast<float>(ui.countdownSize);
    const Vec2 c{s / 2, s / 2};
    Fill(frame.picture, Shape::Circle(c, s * 0.46f), colour.WithAlpha(0.18f));
    PaintLettering(frame.picture, std::string(1, digit), c, s * 0.56f, colour, ui.outline,
                   ui.outlineWidth);
    return frame;
}

Frame GoCard(const UiDescription& ui) {
    Frame frame{"countdown go0000", Canvas(ui.goWidth, ui.goHeight)};
    const float w = static_cast<float>(ui.goWidth), h = static_cast<float>(ui.goHeight);
    const Vec2 c{w / 2, h / 2};
    // A card tilted a little, so "Go" lands with a kick.
    const float tilt = -5;
    // The card takes 84% of the width and 68% of the height; the rest is room for the tilted
    // corners and the outline. The tilt is given to the card alone, and the word is painted
    // without an angle.
    Paint(frame.picture, Shape::Box(c, {w * 0.42f, h * 0.34f}, h * 0.1f, tilt),
          {ui.goCard, ui.outline, ui.outlineWidth * 1.4f, Shade(ui.goCard, -0.25f), h * 0.04f});
    PaintLettering(frame.picture, "Go", c, h * 0.46f, ui.goText, ui.outline, ui.outlineWidth);
    return frame;
}

// A judgement word over a soft halo of its colour, sized to fit the frame whatever its length.
Frame JudgementLabel(const UiDescription& ui, const std::string& name, std::string_view word,
                     const Colour& colour) {
    Frame frame{name, Canvas(ui.judgementWidth, ui.judgementHeight)};
    const float w = static_cast<float>(ui.judgementWidth);
    const float h = static_cast<float>(ui.judgementHeight);
    const Vec2 c{w / 2, h / 2};
    Fill(frame.picture, Shape::Ellipse(c, w * 0.48f, h * 0.42f), colour.WithAlpha(0.22f));
    const float letters = static_cast<float>(word.size());
    // The smaller of two limits wins: 60% of the frame's height, or the height at which the whole
    // word spans 86% of its width. In a 400 by 120 frame, PERFECT is held by its width to 344 / 7,
    // about 49, while COOL could be 86 and is held to 72. The same advance must go to
    // PaintLettering below, or the fit is worked out for other spacing than is drawn.
    const float height = std::min(h * 0.6f, w * 0.86f / (letters * kJudgementAdvance));
    PaintLettering(frame.picture, word, c, height, colour, ui.outline, ui.outlineWidth,
                   kJudgementAdvance);
    return frame;
}

// A four-pointed star with a round glow: white, so that the burst's colour tints it.
Frame HitSpark(const UiDescription& ui) {
    Frame frame{"hit spark0000", Canvas(ui.sparkSize, ui.sparkSize)};
    const float s = static_cast<float>(ui.sparkSize);
    const Vec2 c{s / 2, s / 2};
    Fill(frame.picture, Shape::Circle(c, s * 0.3f), ui.light.WithAlpha(0.35f));
    // The outline alternates between tips on the axes and waists on the diagonals, so a smaller
    // waist makes thinner points. At a size of 64 the tips reach 30.72 from the centre at 32, just
    // inside the frame.
    const float tip = s * 0.48f, waist = s * 0.1f;
    Fill(frame.picture,
         Shape::Polygon({c + Vec2{0, -tip}, c + Vec2{waist, -waist}, c + Vec2{tip, 0},
                         c + Vec2{waist, waist}, c + Vec2{0, tip}, c + Vec2{-waist, waist},
                         c + Vec2{-tip, 0}, c + Vec2{-waist, -waist}}),
         ui.light);
    return frame;
}

// A round button with an icon: a heart for health, a down or up chevron pair for speed. `shrink`
// draws it smaller in the same frame (the second frame of the beating heart).
Frame BoostIcon(const UiDescription& ui, const std::string& name, int kind, const Colour& colour,
                float shrink = 1.0f) {
    Frame frame{name, Canvas(ui.boostSize, ui.boostSize)};
    // Only s is shrunk. The canvas and the centre keep the full boostSize, so the smaller heart
    // sits at the same place and the two frames can be swapped without a jump. Outline widths are
    // not shrunk either.
    const float s = static_cast<float>(ui.boostSize) * shrink;
    const Vec2 c{ui.boostSize / 2.0f, ui.boostSize / 2.0f};
    Paint(frame.picture, Shape::Circle(c, s / 2 - ui.outlineWidth - 2),
          {colour, ui.outline, ui.outlineWidth, Shade(colour, -0.3f), s * 0.04f});
    const Look icon{ui.light, ui.outline, ui.outlineWidth * 0.6f};
    if (kind == 0) {
        // Two circles that touch at the centre line make the lobes, and a triangle below them
        // makes the point. They are gathered into one shape and painted by one call, not outlined
        // part by part.
        const float r = s * 0.12f;
        Paint(frame.picture,
              Shape::Circle(c + Vec2{-r, -r * 0.4f}, r)
                  .Add(Shape::Circle(c + Vec2{r, -r * 0.4f}, r))
                  .Add(Shape::Polygon({c + Vec2{-r * 1.95f, -r * 0.1f},
                                       c + Vec2{r * 1.95f, -r * 0.1f}, c + Vec2{0, r * 2.1f}})),
              icon);
        return frame;
    }
    // Chevrons pointing down (slower) or up (faster); y grows downwards.
    const float d = kind == 1 ? 1.0f : -1.0f;
    // Each chevron is two strokes that meet at its tip and is centred on its offset, with d
    // flipping it. At s = 100 the lower one of a downward pair has its ends 4 below the centre and
    // its tip 14 below; in an upward pair the ends are at 14 and the tip at 4.
    const float half = s * 0.16f, rise = s * 0.1f, stroke = s * 0.045f;
    Shape chevrons;
    for (float offset : {-s * 0.09f, s * 0.09f}) {
        const Vec2 tip = c + Vec2{0, offset + d * rise / 2};
        chevrons.Add(Shape::Capsule(tip + Vec2{-half, -d * rise}, tip, stroke))
            .Add(Shape::Capsule(tip, tip + Vec2{half, -d * rise}, stroke));
    }
    Paint(frame.picture, chevrons, icon);
    return frame;
}

}  // namespace

// The outline width has to be read before the health bar, whose height is checked against it.
// Range checks include both ends, so a pause button of 32 or 512 is accepted. Each nested object
// is finished once its keys are read; the fields passed in are left for the caller to finish.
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
    ui.panel = ReadPanelLook(panel);
    panel.Finish();
    Fields dialogPanel = fields.Object("dialogPanel");
    ui.dialogPanel = ReadPanelLook(dialogPanel);
    dialogPanel.Finish();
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
    Fields judgement = fields.Object("judgement");
    std::tie(ui.judgementWidth, ui.judgementHeight) = judgement.Size("size", 32, 1024);
    // The order here fixes the index of each colour, and UiFrames pairs the same indexes with its
    // words.
    const char* judgementKeys[] = {"perfect", "good", "cool", "bad"};
    for (int i = 0; i < 4; ++i)
        ui.judgementColours[i] = judgement.ColourOf(judgementKeys[i]);
    judgement.Finish();
    ui.sparkSize = fields.Integer("sparkSize", 64);
    if (ui.sparkSize < 8 || ui.sparkSize > 256) fields.Fail("sparkSize", "expected 8 to 256");
    Fields boost = fields.Object("boost");
    ui.boostSize = boost.Integer("size", 96);
    if (ui.boostSize < 32 || ui.boostSize > 512) boost.Fail("size", "expected 32 to 512");
    const char* boostKeys[] = {"health", "slow", "fast"};
    for (int i = 0; i < 3; ++i)
        ui.boostColours[i] = boost.ColourOf(boostKeys[i]);
    boost.Finish();
    return ui;
}

std::vector<Frame> UiFrames(const UiDescription& ui) {
    std::vector<Frame> frames;
    frames.push_back(HealthBar(ui));
    frames.push_back(BarFill(ui, "health bar player0000", ui.barPlayer));
    frames.push_back(BarFill(ui, "health bar opponent0000", ui.barOpponent));
    frames.push_back(PauseButton(ui));
    frames.push_back(ResultPanel(ui));
    frames.push_back(
        PanelFrame("dialog panel0000", ui.dialogPanel, ui.outline, ui.light, ui.outlineWidth));
    frames.push_back(CountdownDigit(ui, "countdown three0000", '3', ui.countdownColours[0]));
    frames.push_back(CountdownDigit(ui, "countdown two0000", '2', ui.countdownColours[1]));
    frames.push_back(CountdownDigit(ui, "countdown one0000", '1', ui.countdownColours[2]));
    frames.push_back(GoCard(ui));
    const char* judgements[][2] = {{"judgement perfect0000", "PERFECT"},
                                   {"judgement good0000", "GOOD"},
                                   {"judgement cool0000", "COOL"},
                                   {"judgement bad0000", "BAD"}};
    for (int i = 0; i < 4; ++i)
        frames.push_back(
            JudgementLabel(ui, judgements[i][0], judgements[i][1], ui.judgementColours[i]));
    frames.push_back(HitSpark(ui));
    const char* boosts[] = {"boost health0000", "boost slow0000", "boost fast0000"};
    // The index serves twice, as the place of the colour and as the kind of icon: 0 draws the
    // heart, 1 the chevrons down and 2 the chevrons up. Reordering the names alone would put the
    // wrong icon under a name.
    for (int i = 0; i < 3; ++i)
        frames.push_back(BoostIcon(ui, boosts[i], i, ui.boostColours[i]));
    // The second heart frame has the same colour and canvas as the first, drawn at 86% of the
    // size.
    frames.push_back(BoostIcon(ui, "boost health0001", 0, ui.boostColours[0], 0.86f));
    return frames;
}

}  // namespace arttool
