/*
 * Reads the look of a panel and paints it in layers, back to front: the card, its inner area, the
 * stripes and the header band. The later layers are clipped to the inner shape, so the card's edge
 * stays visible around them.
 */
#include "panel_art.hpp"

#include "painter.hpp"

namespace arttool {

PanelLook ReadPanelLook(Fields& fields) {
    PanelLook panel;
    std::tie(panel.width, panel.height) = fields.Size("size", 16, 2048);
    panel.fill = fields.ColourOf("fill");
    panel.edge = fields.ColourOf("edge");
    panel.header = fields.ColourOf("header");
    return panel;
}

Frame PanelFrame(std::string name, const PanelLook& panel, const Colour& outline,
                 const Colour& light, float outlineWidth) {
    Frame frame{std::move(name), Canvas(panel.width, panel.height)};
    const float w = static_cast<float>(panel.width), h = static_cast<float>(panel.height);
    const float o = outlineWidth;
    const float corner = w * 0.07f;
    const Shape card = Shape::Box({w / 2, h / 2}, {w / 2 - o - 1, h / 2 - o - 1}, corner);
    Paint(frame.picture, card, {panel.edge, outline, o});
    // The inner area starts 9 px further in than the card, which leaves a 9 px band of the edge
    // colour.
    const Shape inner = Shape::Box({w / 2, h / 2}, {w / 2 - o - 10, h / 2 - o - 10}, corner * 0.7f);
    Fill(frame.picture, inner, panel.fill);
    // A stripe climbs h px to the right, so the first starts at -h; starting at 0 would leave the
    // upper left bare.
    for (float x = -h; x < w; x += 46) {
        Fill(frame.picture, Shape::Capsule({x, h}, {x + h, 0}, 8).ClipTo(inner),
             light.WithAlpha(0.04f));
    }
    Paint(frame.picture,
          Shape::Box({w / 2, o + 10 + h * 0.07f}, {w / 2 - o - 10, h * 0.07f}, corner * 0.7f)
              .ClipTo(inner),
          {panel.header, {}, 0, Shade(panel.header, -0.2f), 5});
    return frame;
}

}  // namespace arttool
