#pragma once
// A note skin: per lane (left, down, up, right) an arrow head in the lane's colour, a hold body
// (stretched along the hold), a hold end (its rounded end up), and the grey receptor with its
// press and confirm frames. Frame names: "left note0000", "left hold0000", "left hold end0000",
// "left static0000", "left press0000".., "left confirm0000"..; heads and receptor frames share one
// square size with the arrow at the centre, so they line up on the same pivot.
#include <map>
#include <string>
#include <vector>

#include "fields.hpp"
#include "sheet.hpp"

namespace arttool {

struct NoteSkinDescription {
    int frameSize = 0;
    float arrowSize = 0, outlineWidth = 0, rimWidth = 0;
    Colour outline, rim, receptor, receptorDeep, glow;
    std::map<std::string, Colour> lanes;
    float holdWidth = 0;
    int holdLength = 0, holdEndLength = 0;
    int pressFrames = 0, confirmFrames = 0;
};

NoteSkinDescription ReadNoteSkin(Fields& fields);
std::vector<Frame> NoteSkinFrames(const NoteSkinDescription& skin);

}  // namespace arttool
