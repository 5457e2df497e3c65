#pragma once
// A stage's art: the backdrop layers and the stage objects. Frame names: "sky0000" (a vertical
// gradient with a moon and seeded stars), "skyline far0000" and "skyline near0000" (rows of
// seeded buildings with lit windows, the far one paler), "floor0000" (the roof the characters
// stand on) and "speaker0000" (the speaker the girlfriend stands on).
#include <cstdint>
#include <string>
#include <vector>

#include "fields.hpp"
#include "sheet.hpp"

namespace arttool {

struct SkylineLayer {
    std::string name;
    int width = 0, height = 0;
    Colour colour;
    float minHeight = 0, maxHeight = 0, minWidth = 0, maxWidth = 0, litWindows = 0;
};

struct StageDescription {
    std::uint64_t seed = 0;
    Colour outline, windowLit;
    float outlineWidth = 0;
    int skyWidth = 0, skyHeight = 0, stars = 0;
    Colour skyTop, skyMiddle, skyHorizon, moon;
    Vec2 moonCentre;
    float moonRadius = 0;
    std::vector<SkylineLayer> skylines;
    int floorWidth = 0, floorHeight = 0;
    Colour floor, floorEdge;
    int speakerWidth = 0, speakerHeight = 0;
    Colour speakerBody, speakerCone, speakerTrim;
};

StageDescription ReadStage(Fields& fields);
std::vector<Frame> StageFrames(const StageDescription& stage);

}  // namespace arttool
