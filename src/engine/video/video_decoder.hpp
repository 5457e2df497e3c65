#pragma once
// Video decoding: the first video stream of a file (libavformat, libavcodec), frame by frame in
// presentation order, each with its time in seconds, converted on demand into straight RGBA
// pixels (libswscale) at the stream's own size. A frame that will not be shown is never
// converted. Any thread, one at a time; the video player uses it on the main thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

struct PixelImage;

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the file; false with the reason in `error` (missing, not a video, no decoder).
    bool Open(const std::filesystem::path& file, std::string& error);
    void Close();
    bool IsOpen() const;

    int Width() const;
    int Height() const;
    // The stream's length in seconds (the container's when the stream has none); 0 if unknown.
    double Duration() const;

    enum class Result { Frame, End, Error };
    // Decodes the next frame into the pending slot; on Frame, `seconds` is its presentation time.
    // On Error, `error` says why.
    Result DecodeNext(double& seconds, std::string& error);
    // The pending frame becomes the one to show; the one shown before is dropped.
    void TakePending();
    // Writes the frame to show into `out` (resized to the stream's size when it differs).
    void ConvertShown(PixelImage& out);
    // Moves to the key frame at or before `seconds`; the frames after it come next.
    bool Seek(double seconds);

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace eng
