/*
 * Packs frames onto one picture and writes the text that locates them. PackSheet checks the
 * frames, trims them if asked, picks a width, places them on shelves and then copies the pixels.
 * Placing follows a sorted list of indices, while the results are stored at the frames' given
 * positions, so names, trim boxes and places share one index throughout. AtlasText then prints a
 * finished sheet without changing it.
 */
#include "sheet.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <stdexcept>

namespace arttool {
namespace {

void CheckFrames(const std::vector<Frame>& frames) {
    if (frames.empty()) throw std::runtime_error("a sheet needs at least one frame");
    std::set<std::string> names;
    for (const Frame& frame : frames) {
        if (!names.insert(frame.name).second)
            throw std::runtime_error(fmt::format("two frames are named \"{}\"", frame.name));
        if (frame.picture.Width() <= 0 || frame.picture.Height() <= 0)
            throw std::runtime_error(fmt::format("frame \"{}\" is empty", frame.name));
    }
}

// About square: the width that holds the frames' area, never narrower than the widest frame.
int SheetWidth(const std::vector<Frame>& frames) {
    // Summed as double, since the products of many large frames could overflow an int.
    double area = 0;
    int widest = 0;
    for (const Frame& frame : frames) {
        area += double(frame.picture.Width() + kFramePadding) *
                (frame.picture.Height() + kFramePadding);
        widest = std::max(widest, frame.picture.Width());
    }
    // The 5 percent allows for space lost at the shelf ends. Four frames of 30 x 30 count as 32 x
    // 32 each, 4096 in all; the root is 64, so the width becomes 68.
    return std::max(widest, static_cast<int>(std::ceil(std::sqrt(area) * 1.05)));
}

std::string EscapeXml(const std::string& text) {
    std::string escaped;
    // Going through the text once, character by character, keeps the ampersands that are added
    // here from being escaped again.
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// The visible part of a frame with a pixel of clear border, inside the frame.
Canvas::Box TrimBox(const Canvas& picture) {
    Canvas::Box box = picture.VisibleBounds();
    // A frame with nothing visible becomes a single pixel, so it still has a size and a place on
    // the sheet.
    if (box.width == 0) return {0, 0, 1, 1};
    // The border stops at the frame's own sides. A visible part at x = 3 and 5 px wide gives left
    // 2 and right 9; one at x = 0 gets no border on the left.
    const int left = std::max(box.x - 1, 0), top = std::max(box.y - 1, 0);
    const int right = std::min(box.x + box.width + 1, picture.Width());
    const int bottom = std::min(box.y + box.height + 1, picture.Height());
    return {left, top, right - left, bottom - top};
}

}  // namespace

Sheet PackSheet(const std::vector<Frame>& given, Trim trim) {
    CheckFrames(given);
    std::vector<Frame> trimmedFrames;
    std::vector<Canvas::Box> boxes;
    if (trim == Trim::Yes) {
        for (const Frame& frame : given) {
            boxes.push_back(TrimBox(frame.picture));
            trimmedFrames.push_back({frame.name, frame.picture.Cropped(boxes.back())});
        }
    }
    // Placement and copying use this list; the whole frames in `given` are needed again for the
    // trimmed frames' full sizes.
    const std::vector<Frame>& frames = trim == Trim::Yes ? trimmedFrames : given;
    const int width = SheetWidth(frames);
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Tall frames first, so a shelf takes its height from its first frame. The stable sort keeps
    // equal heights in their given order, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return frames[a].picture.Height() > frames[b].picture.Height();
    });

    Sheet sheet;
    sheet.frames.resize(frames.size());
    int x = 0, shelfTop = 0, shelfHeight = 0, usedWidth = 0;
    for (std::size_t index : order) {
        const Canvas& picture = frames[index].picture;
        // Starts a new shelf when the frame would pass the width. In a sheet 68 px wide, 30 px
        // frames go to x = 0 and 32; the third would end at 94, so it moves to y = 32.
        if (x > 0 && x + picture.Width() > width) {
            shelfTop += shelfHeight + kFramePadding;
            x = 0;
            shelfHeight = 0;
        }
        PlacedFrame& placed = sheet.frames[index];
        placed.name = frames[index].name;
        placed.x = x;
        placed.y = shelfTop;
        placed.width = picture.Width();
        placed.height = picture.Height();
        // Leaves out the padding after the last frame, so the picture ends where the pixels do.
        usedWidth = std::max(usedWidth, x + picture.Width());
        x += picture.Width() + kFramePadding;
        shelfHeight = std::max(shelfHeight, picture.Height());
    }
    const int height = shelfTop + shelfHeight;
    // Checked before the canvas is made, so an oversized sheet costs no memory.
    if (usedWidth > kMaxSheetSide || height > kMaxSheetSide) {
        throw std::runtime_error(fmt::format("the sheet would be {} x {} px, more than {} a side",
                                             usedWidth, height, kMaxSheetSide));
    }
    sheet.picture = Canvas(usedWidth, height);
    for (std::size_t i = 0; i < frames.size(); ++i)
        sheet.picture.CopyFrom(frames[i].picture, sheet.frames[i].x, sheet.frames[i].y);
    if (trim == Trim::Yes) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            PlacedFrame& placed = sheet.frames[i];
            placed.trimmed = true;
            // Minus the offset of the cut: a box starting at x = 2 in the whole frame is stored as
            // -2.
            placed.frameX = -boxes[i].x;
            placed.frameY = -boxes[i].y;
            placed.frameWidth = given[i].picture.Width();
            placed.frameHeight = given[i].picture.Height();
        }
    }
    return sheet;
}

std::string AtlasText(const Sheet& sheet, const std::string& imagePath) {
    std::string text =
        fmt::format("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"{}\">\n",
                    EscapeXml(imagePath));
    for (const PlacedFrame& frame : sheet.frames) {
        text +=
            fmt::format("  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"",
                        EscapeXml(frame.name), frame.x, frame.y, frame.width, frame.height);
        // Frames that were not trimmed get no frame attributes.
        if (frame.trimmed) {
            text += fmt::format(" frameX=\"{}\" frameY=\"{}\" frameWidth=\"{}\" frameHeight=\"{}\"",
                                frame.frameX, frame.frameY, frame.frameWidth, frame.frameHeight);
        }
        text += "/>\n";
    }
    text += "</TextureAtlas>\n";
    return text;
}

}  // namespace arttool
