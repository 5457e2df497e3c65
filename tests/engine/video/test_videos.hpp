#pragma once
// Test videos written with the video tool's writer into a temporary folder: frame i is a flat
// grey of level 16 + 20 i (so the frame shown can be read back from any pixel), at a size and
// frame rate of the test's choosing.
#include <filesystem>
#include <string>

#include "../temp_folder.hpp"
#include "engine/render/texture.hpp"
#include "videotool/video_writer.hpp"

namespace eng::testing {

class TempVideoFolder : public TempFolder {
public:
    TempVideoFolder() : TempFolder("br_video_test_") {}
};

inline int GreyOfFrame(int index) {
    return 16 + 20 * index;
}

// The frame whose grey is nearest to `level` (the codec's rounding aside).
inline int FrameOfGrey(int level) {
    return (level - 16 + 10) / 20;
}

inline bool WriteGreyVideo(const std::filesystem::path& file, int width, int height, int frames,
                           int framesPerSecond = 10) {
    videotool::VideoWriter writer;
    std::string error;
    if (!writer.Open(file, {width, height, framesPerSecond}, error)) return false;
    PixelImage image{width, height, {}};
    for (int i = 0; i < frames; ++i) {
        const auto grey = static_cast<std::uint8_t>(GreyOfFrame(i));
        image.rgba.assign(static_cast<std::size_t>(width) * height * 4, grey);
        for (std::size_t p = 3; p < image.rgba.size(); p += 4)
            image.rgba[p] = 255;
        if (!writer.Write(image, error)) return false;
    }
    return writer.Finish(error);
}

}  // namespace eng::testing
