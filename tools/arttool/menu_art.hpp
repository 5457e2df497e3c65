#pragma once
// The menus' art: buttons, panels and the story weeks' banners. Frame names: "button <name>0000"
// (a pill or a round button with a symbol: play, back, next, close, lock, star, check or none),
// "panel <name>0000" (the interface's panel) and "<name> banner0000" (a week's banner: a striped
// card with the week's number on a badge at its left; the title is left to the text renderer).
#include <string>
#include <vector>

#include "fields.hpp"
#include "panel_art.hpp"
#include "sheet.hpp"

namespace arttool {

enum class ButtonShape { Pill, Round };
enum class ButtonSymbol { None, Play, Back, Next, Close, Lock, Star, Check };

struct MenuButton {
    std::string name;
    ButtonShape shape = ButtonShape::Pill;
    ButtonSymbol symbol = ButtonSymbol::None;
    int width = 0, height = 0;
    Colour fill;
};

struct WeekBanner {
    std::string name;
    std::string number;  // digits shown on the badge; may be empty
    Colour fill, stripe, badge;
};

struct MenuDescription {
    Colour outline, light;
    float outlineWidth = 0;
    std::vector<MenuButton> buttons;
    std::vector<std::pair<std::string, PanelLook>> panels;
    int bannerWidth = 0, bannerHeight = 0;
    std::vector<WeekBanner> banners;
};

MenuDescription ReadMenu(Fields& fields);
std::vector<Frame> MenuFrames(const MenuDescription& menu);

}  // namespace arttool
