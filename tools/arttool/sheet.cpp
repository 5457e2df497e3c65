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
    double area = 0;
    int widest = 0;
    for (const Frame& frame : frames) {
        area += double(frame.picture.Width() + kFramePadding) *
                (frame.picture.Height() + kFramePadding);
        widest = std::max(widest, frame.picture.Width());
    }
    return std::max(widest, static_cast<int>(std::ceil(std::sqrt(area) * 1.05)));
}

std::string EscapeXml(const std::string& text) {
    std::string escaped;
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

}  // namespace

Sheet PackSheet(const std::vector<Frame>& frames) {
    CheckFrames(frames);
    const int width = SheetWidth(frames);
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return frames[a].picture.Height() > frames[b].picture.Height();
    });

    Sheet sheet;
    sheet.frames.resize(frames.size());
    int x = 0, shelfTop = 0, shelfHeight = 0, usedWidth = 0;
    for (std::size_t index : order) {
        const Canvas& picture = frames[index].picture;
        if (x > 0 && x + picture.Width() > width) {
            shelfTop += shelfHeight + kFramePadding;
            x = 0;
            shelfHeight = 0;
        }
        sheet.frames[index] = {frames[index].name, x, shelfTop, picture.Width(), picture.Height()};
        usedWidth = std::max(usedWidth, x + picture.Width());
        x += picture.Width() + kFramePadding;
        shelfHeight = std::max(shelfHeight, picture.Height());
    }
    const int height = shelfTop + shelfHeight;
    if (usedWidth > kMaxSheetSide || height > kMaxSheetSide) {
        throw std::runtime_error(fmt::format("the sheet would be {} x {} px, more than {} a side",
                                             usedWidth, height, kMaxSheetSide));
    }
    sheet.picture = Canvas(usedWidth, height);
    for (std::size_t i = 0; i < frames.size(); ++i)
        sheet.picture.CopyFrom(frames[i].picture, sheet.frames[i].x, sheet.frames[i].y);
    return sheet;
}

std::string AtlasText(const Sheet& sheet, const std::string& imagePath) {
    std::string text =
        fmt::format("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"{}\">\n",
                    EscapeXml(imagePath));
    for (const PlacedFrame& frame : sheet.frames) {
        text += fmt::format(
            "  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/>\n",
            EscapeXml(frame.name), frame.x, frame.y, frame.width, frame.height);
    }
    text += "</TextureAtlas>\n";
    return text;
}

}  // namespace arttool
