/*
 * Reads the menu description and paints it into named frames. ReadMenu checks the values and fills
 * a MenuDescription; MenuFrames then walks that structure and paints buttons, panels and banners
 * in turn. The painters do not check again, so a limit loosened while reading has to be matched in
 * the drawing code. Sizes inside a frame are mostly fractions of its height, so the art scales
 * with the frame.
 */
#include "menu_art.hpp"

#include <fmt/format.h>

#include "lettering.hpp"
#include "painter.hpp"

namespace arttool {
namespace {

// Maps the names accepted by ReadMenu to symbols. A new symbol needs an entry here, a name in
// ReadMenu's choice list and a case in Symbol; a listed name without an entry would leave the
// button at None.
constexpr std::pair<const char*, ButtonSymbol> kSymbols[] = {
    {"none", ButtonSymbol::None}, {"play", ButtonSymbol::Play},   {"back", ButtonSymbol::Back},
    {"next", ButtonSymbol::Next}, {"close", ButtonSymbol::Close}, {"lock", ButtonSymbol::Lock},
    {"star", ButtonSymbol::Star}, {"check", ButtonSymbol::Check}};

// The symbol's shape centred on `c`, fitting a square of side `s`.
Shape Symbol(ButtonSymbol symbol, Vec2 c, float s) {
    // Used as a capsule radius, so the lines come out 0.18 of the side thick.
    const float stroke = s * 0.09f;
    switch (symbol) {
        case ButtonSymbol::Play:
            return Shape::Polygon({c + Vec2{-s * 0.22f, -s * 0.3f}, c + Vec2{s * 0.3f, 0},
                                   c + Vec2{-s * 0.22f, s * 0.3f}},
                                  s * 0.04f);
        case ButtonSymbol::Back:
        case ButtonSymbol::Next: {
            // Mirrors one chevron for both directions: the tip lies at +0.16 of the side for Next
            // and at -0.16 for Back.
            const float d = symbol == ButtonSymbol::Next ? 1.0f : -1.0f;
            return Shape::Capsule(c + Vec2{-d * s * 0.12f, -s * 0.28f}, c + Vec2{d * s * 0.16f, 0},
                                  stroke)
                .Add(Shape::Capsule(c + Vec2{d * s * 0.16f, 0}, c + Vec2{-d * s * 0.12f, s * 0.28f},
                                    stroke));
        }
        case ButtonSymbol::Close:
            return Shape::Capsule(c + Vec2{-s * 0.22f, -s * 0.22f}, c + Vec2{s * 0.22f, s * 0.22f},
                                  stroke)
                .Add(Shape::Capsule(c + Vec2{s * 0.22f, -s * 0.22f},
                                    c + Vec2{-s * 0.22f, s * 0.22f}, stroke));
        case ButtonSymbol::Lock:
            // The body's top edge lies at 0.1 - 0.19 = -0.09 of the side. The shackle's upper half
            // circle ends at -0.1, so two short legs carry it down to 0, inside the body. Their
            // radius is 0.45 of the stroke because the arc is 0.9 of it wide.
            return Shape::Box(c + Vec2{0, s * 0.1f}, {s * 0.24f, s * 0.19f}, s * 0.05f)
                .Add(Shape::Arc(c + Vec2{0, -s * 0.1f}, s * 0.15f, 180, 360, stroke * 0.9f))
                .Add(Shape::Capsule(c + Vec2{-s * 0.15f, -s * 0.1f}, c + Vec2{-s * 0.15f, 0},
                                    stroke * 0.45f))
                .Add(Shape::Capsule(c + Vec2{s * 0.15f, -s * 0.1f}, c + Vec2{s * 0.15f, 0},
                                    stroke * 0.45f));
        case ButtonSymbol::Star: {
            std::vector<Vec2> points;
            // Ten corners 36 degrees apart close the full turn, even ones on the outer radius and
            // odd ones on the inner. Corner 0 is at -90 degrees with radius 0.34, corner 1 at -54
            // with radius 0.15.
            for (int i = 0; i < 10; ++i) {
                const float radius = (i % 2 == 0 ? 0.34f : 0.15f) * s;
                points.push_back(c + Direction(-90.0f + 36.0f * i) * radius);
            }
            return Shape::Polygon(points, s * 0.02f);
        }
        case ButtonSymbol::Check:
            return Shape::Capsule(c + Vec2{-s * 0.24f, 0}, c + Vec2{-s * 0.06f, s * 0.2f}, stroke)
                .Add(Shape::Capsule(c + Vec2{-s * 0.06f, s * 0.2f}, c + Vec2{s * 0.26f, -s * 0.22f},
                                    stroke));
        case ButtonSymbol::None:
            break;
    }
    return Shape();
}

// Paints the body first, then the gloss, then the symbol, each over the one before.
Frame ButtonFrame(const MenuDescription& menu, const MenuButton& button) {
    Frame frame{fmt::format("button {}0000", button.name), Canvas(button.width, button.height)};
    const float w = static_cast<float>(button.width), h = static_cast<float>(button.height);
    const float o = menu.outlineWidth;
    const Vec2 c{w / 2, h / 2};
    // The outline is painted outside the body, so the body is inset by its width plus a 2 px
    // margin. A pill of 200 by 80 with an outline of 6 has half sizes 92 and 32, and a corner
    // radius of 32 makes its ends full half circles.
    const Shape body = button.shape == ButtonShape::Round
                           ? Shape::Circle(c, std::min(w, h) / 2 - o - 2)
                           : Shape::Box(c, {w / 2 - o - 2, h / 2 - o - 2}, h / 2 - o - 2);
    Paint(frame.picture, body,
          {button.fill, menu.outline, o, Shade(button.fill, -0.3f), h * 0.05f});
    // A gloss along the top, as on the pause button.
    Fill(frame.picture,
         Shape::Box({c.x, h * 0.3f}, {w / 2 - h * 0.35f, h * 0.07f}, h * 0.07f).ClipTo(body),
         menu.light.WithAlpha(0.25f));
    if (button.symbol != ButtonSymbol::None) {
        const float side = std::min(w, h);
        // A pill carries its symbol near the left end, at x = 49.6 for a height of 80, which
        // leaves the rest of its length free.
        const Vec2 at = button.shape == ButtonShape::Round ? c : Vec2{h * 0.62f, c.y};
        Paint(frame.picture, Symbol(button.symbol, at, side * 0.9f),
              {menu.light, menu.outline, o * 0.7f});
    }
    return frame;
}

Frame BannerFrame(const MenuDescription& menu, const WeekBanner& banner) {
    Frame frame{banner.name + " banner0000", Canvas(menu.bannerWidth, menu.bannerHeight)};
    const float w = static_cast<float>(menu.bannerWidth), h = static_cast<float>(menu.bannerHeight);
    const float o = menu.outlineWidth;
    const Shape card = Shape::Box({w / 2, h / 2}, {w / 2 - o - 2, h / 2 - o - 2}, h * 0.16f);
    Paint(frame.picture, card,
          {banner.fill, menu.outline, o, Shade(banner.fill, -0.25f), h * 0.04f});
    // Slanted stripes start where the badge ends, 0.56 + 0.34 = 0.9 of the height: at a height of
    // 100 they stand at x = 90, 126, 162 and so on. Their ends lie 4 px outside the frame, and
    // clipping to the card keeps them off its outline. The height must be positive or x would not
    // advance.
    for (float x = h * 0.9f; x < w + h; x += h * 0.36f) {
        Fill(frame.picture, Shape::Capsule({x, h + 4}, {x + h * 0.5f, -4}, h * 0.07f).ClipTo(card),
             banner.stripe.WithAlpha(0.55f));
    }
    // Painted after the stripes so that it covers those that lean into it.
    const Vec2 badge{h * 0.56f, h / 2};
    Paint(frame.picture, Shape::Circle(badge, h * 0.34f),
          {banner.badge, menu.outline, o, Shade(banner.badge, -0.3f), h * 0.03f});
    if (!banner.number.empty()) {
        // Two digits need a smaller height to fit the badge. On a banner 100 px tall, "10" is 30
        // px high with its digits 13.8 px either side of the centre, inside a radius of 34.
        const float height = h * (banner.number.size() > 1 ? 0.3f : 0.38f);
        PaintLettering(frame.picture, banner.number, badge, height, menu.light, menu.outline,
                       o * 0.8f);
    }
    return frame;
}

}  // namespace

// Nested objects are finished here after their last field is read; `fields` itself is not.
MenuDescription ReadMenu(Fields& fields) {
    MenuDescription menu;
    menu.outline = fields.ColourOf("outline");
    menu.light = fields.ColourOf("light");
    menu.outlineWidth = fields.Number("outlineWidth");
    for (Fields& item : fields.List("buttons")) {
        MenuButton button;
        button.name = item.Text("name", "");
        if (button.name.empty()) item.Fail("name", "must not be empty");
        button.shape = item.Choice("shape", {"pill", "round"}, "pill") == "round"
                           ? ButtonShape::Round
                           : ButtonShape::Pill;
        const std::string symbol = item.Choice(
            "symbol", {"none", "play", "back", "next", "close", "lock", "star", "check"}, "none");
        // The comparison is by text, since `symbol` is a std::string. The button keeps its default
        // of None when nothing matches.
        for (const auto& [name, value] : kSymbols) {
            if (symbol == name) button.symbol = value;
        }
        std::tie(button.width, button.height) = item.Size("size", 48, 1024);
        button.fill = item.ColourOf("fill");
        item.Finish();
        menu.buttons.push_back(std::move(button));
    }
    for (Fields& item : fields.List("panels")) {
        std::string name = item.Text("name", "");
        if (name.empty()) item.Fail("name", "must not be empty");
        // The panel's remaining fields are read by ReadPanelLook, so Finish must come after it.
        menu.panels.emplace_back(std::move(name), ReadPanelLook(item));
        item.Finish();
    }
    Fields banners = fields.Object("weekBanners");
    std::tie(menu.bannerWidth, menu.bannerHeight) = banners.Size("size", 64, 2048);
    // A banner of 640 by 320 passes and one of 600 by 320 fails. The badge takes up 0.9 of the
    // height at the left, so at least 1.1 heights remain beside it.
    if (menu.bannerWidth < 2 * menu.bannerHeight)
        banners.Fail("size", "a banner is at least twice as wide as it is tall");
    for (Fields& item : banners.List("weeks")) {
        WeekBanner banner;
        banner.name = item.Text("name", "");
        if (banner.name.empty()) item.Fail("name", "must not be empty");
        banner.number = item.Text("number", "");
        // An empty number passes both tests and leaves the badge blank. "07" passes, "123" is too
        // long and "1a" has a letter. Each digit has a glyph, so painting the number cannot fail
        // for want of one.
        if (banner.number.size() > 2 ||
            banner.number.find_first_not_of("0123456789") != std::string::npos)
            item.Fail("number", "expected up to two digits");
        banner.fill = item.ColourOf("fill");
        banner.stripe = item.ColourOf("stripe");
        banner.badge = item.ColourOf("badge");
        item.Finish();
        menu.banners.push_back(std::move(banner));
    }
    banners.Finish();
    return menu;
}

// Frames keep the order of the description within each group.
std::vector<Frame> MenuFrames(const MenuDescription& menu) {
    std::vector<Frame> frames;
    for (const MenuButton& button : menu.buttons)
        frames.push_back(ButtonFrame(menu, button));
    for (const auto& [name, look] : menu.panels)
        frames.push_back(PanelFrame(fmt::format("panel {}0000", name), look, menu.outline,
                                    menu.light, menu.outlineWidth));
    for (const WeekBanner& banner : menu.banners)
        frames.push_back(BannerFrame(menu, banner));
    return frames;
}

}  // namespace arttool
