#pragma once
// The battle's interface art. Frame names: "health bar0000" (the bar's frame and empty track),
// "health bar player0000" and "health bar opponent0000" (the two sides' fills, the size of the
// track), "pause button0000", "result panel0000" (the result panel's background), "dialog
// panel0000" (the dialogue box's, drawn here because every dialogue is in a battle), and the
// countdown cards "countdown three0000", "countdown two0000", "countdown one0000" and
// "countdown go0000", drawn as shapes; the judgement labels "judgement perfect0000",
// "judgement good0000", "judgement cool0000" and "judgement bad0000"; "hit spark0000", a white
// star that the hit burst tints; and the boost buttons' icons "boost health0000",
// "boost slow0000" and "boost fast0000", with "boost health0001", the heart a beat smaller.
#include <string>
#include <vector>

#include "fields.hpp"
#include "panel_art.hpp"
#include "sheet.hpp"

namespace arttool {

struct UiDescription {
    Colour outline, light;
    float outlineWidth = 0;
    int barWidth = 0, barHeight = 0;
    Colour barTrack, barPlayer, barOpponent;
    int pauseSize = 0;
    Colour pauseFill;
    PanelLook panel;
    PanelLook dialogPanel;
    int countdownSize = 0;
    Colour countdownColours[3];  // for "3", "2" and "1"
    int goWidth = 0, goHeight = 0;
    Colour goCard, goText;
    int judgementWidth = 0, judgementHeight = 0;
    Colour judgementColours[4];  // PERFECT, GOOD, COOL, BAD
    int sparkSize = 0;
    int boostSize = 0;
    Colour boostColours[3];  // health, slow, fast
};

UiDescription ReadUi(Fields& fields);
std::vector<Frame> UiFrames(const UiDescription& ui);

}  // namespace arttool
