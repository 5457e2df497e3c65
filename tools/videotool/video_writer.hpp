#pragma once
// Writes straight RGBA frames into a video file (MPEG-4 video in the container the file's
// extension names, through libavformat and libavcodec), at a fixed frame rate. The file appears
// whole or not at all: frames go to a temporary file that Finish renames. Used by the video
// tool and by tests that need a video of a given length.
#include <filesystem>
#include <memory>
#include <string>

namespace eng {
struct PixelImage;
}

namespace videotool {

struct VideoFormat {
    int width = 0;   // even, above 0
    int height = 0;  // even, above 0
    int framesPerSecond = 30;
};

class VideoWriter {
public:
    VideoWriter();
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // False with the reason in `error` (a bad format, a folder that can not be written).
    bool Open(const std::filesystem::path& file, const VideoFormat& format, std::string& error);
    // One frame of the format's size; false with the reason when it can not be encoded.
    bool Write(const eng::PixelImage& frame, std::string& error);
    // Flushes the encoder and renames the file into place; false (and no file) on failure.
    bool Finish(std::string& error);

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace videotool
