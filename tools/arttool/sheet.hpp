#pragma once
// Sprite sheets: named frames packed onto one picture by shelves (tallest first, 2 px apart),
// and the sheet's atlas text: one SubTexture per frame with its name and its x, y, width and
// height in pixels, y measured down from the top of the sheet, in the frames' own order. A
// trimmed sheet keeps only the visible part of each frame (and a pixel of clear border) and says
// where it stood in the whole frame with frameX, frameY (minus the offset), frameWidth and
// frameHeight, so that the sheet holds what is drawn rather than empty space.
#include <string>
#include <vector>

#include "canvas.hpp"

namespace arttool {

struct Frame {
    std::string name;
    Canvas picture;
};

struct PlacedFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    bool trimmed = false;
    int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;  // of a trimmed frame
};

enum class Trim { No, Yes };

struct Sheet {
    Canvas picture;
    std::vector<PlacedFrame> frames;  // in the order they were given
};

constexpr int kFramePadding = 2;
constexpr int kMaxSheetSide = 4096;

// Throws std::runtime_error when two frames share a name, a frame is empty, or the sheet would
// be wider or taller than kMaxSheetSide.
Sheet PackSheet(const std::vector<Frame>& frames, Trim trim = Trim::No);
std::string AtlasText(const Sheet& sheet, const std::string& imagePath);

}  // namespace arttool
