#pragma once
// The battle's interface art. Frame names: "health bar0000" (the bar's frame and empty track),
// "health bar player0000" and "health bar opponent0000" (the two sides' fills, the size of the
// track), "pause button0000", "result panel0000" (the result panel's background), and the
// countdown cards "countdown three0000", "countdown two0000", "countdown one0000" and
// "countdown go0000", drawn as shapes. The judgement words are left to the text renderer.
#include <string>
#include <vector>

#include "fields.hpp"
#include "sheet.hpp"

namespace arttool {

struct UiDescription {
    Colour outline, light;
    float outlineWidth = 0;
    int barWidth = 0, barHeight = 0;
    Colour barTrack, barPlayer, barOpponent;
    int pauseSize = 0;
    Colour pauseFill;
    int panelWidth = 0, panelHeight = 0;
    Colour panelFill, panelEdge, panelHeader;
    int countdownSize = 0;
    Colour countdownColours[3];  // for "3", "2" and "1"
    int goWidth = 0, goHeight = 0;
    Colour goCard, goText;
};

UiDescription ReadUi(Fields& fields);
std::vector<Frame> UiFrames(const UiDescription& ui);

}  // namespace arttool
