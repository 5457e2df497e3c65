#pragma once
// A stage's art: the backdrop layers and the stage objects. Frame names: "sky0000" (a vertical
// gradient with a moon and seeded stars), "skyline far0000" and "skyline near0000" (a seeded row
// of towers, peaked houses or domes with lit windows, or rolling hills with lit trees),
// "floor0000" (the ground the characters stand on), "speaker0000" (the speaker the girlfriend
// stands on), one frame "<name>0000" per prop (a street lamp, a crate or a paper lantern), and
// what the battle draws past the art's edges: "sky gradient0000" (the sky's bare gradient, a few
// pixels wide) and "ground0000" (the floor's plain colour).
#include <cstdint>
#include <string>
#include <vector>

#include "fields.hpp"
#include "sheet.hpp"

namespace arttool {

enum class SkylineStyle { Towers, Peaked, Domes, Hills };

struct SkylineLayer {
    std::string name;
    SkylineStyle style = SkylineStyle::Towers;
    int width = 0, height = 0;
    Colour colour;
    float minHeight = 0, maxHeight = 0, minWidth = 0, maxWidth = 0, litWindows = 0;
};

enum class PropKind { Lamp, Crate, Lantern };

struct Prop {
    std::string name;
    PropKind kind = PropKind::Crate;
    int width = 0, height = 0;
    Colour colour, trim, glow;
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
    std::vector<Prop> props;
};

StageDescription ReadStage(Fields& fields);
std::vector<Frame> StageFrames(const StageDescription& stage);

}  // namespace arttool
