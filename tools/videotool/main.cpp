// videotool OUT --seconds S --bpm B [--size W H] [--fps N]: draws the demo video stage's frames
// and encodes them into OUT (MPEG-4 video; the container from OUT's extension).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "videotool/show_frames.hpp"
#include "videotool/video_writer.hpp"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: videotool OUT --seconds S --bpm B [--size W H] [--fps N] [--beats-per-bar "
                 "N]\n");
    return 2;
}

// Succeeds only when strtod consumes the whole text: "30" passes, while "30fps" and an empty
// string fail. `out` is written even on failure.
bool Number(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string out = argv[1];
    videotool::ShowLook look;
    // Takes the look's own size, so the drawing and the encoder agree when --size is absent.
    videotool::VideoFormat format{look.width, look.height, 30};
    double seconds = 0.0;
    for (int i = 2; i < argc; ++i) {
        const std::string_view a = argv[i];
        double v = 0.0, v2 = 0.0;
        if (a == "--seconds" && i + 1 < argc && Number(argv[i + 1], v) && v > 0) {
            seconds = v;
            ++i;
        } else if (a == "--bpm" && i + 1 < argc && Number(argv[i + 1], v) && v > 0) {
            look.beatsPerMinute = v;
            ++i;
        } else if (a == "--fps" && i + 1 < argc && Number(argv[i + 1], v) && v >= 1) {
            // The fraction is cut off, so 29.97 becomes 29.
            format.framesPerSecond = static_cast<int>(v);
            ++i;
        } else if (a == "--beats-per-bar" && i + 1 < argc && Number(argv[i + 1], v) && v >= 1) {
            look.beatsPerBar = static_cast<int>(v);
            ++i;
        } else if (a == "--size" && i + 2 < argc && Number(argv[i + 1], v) &&
                   Number(argv[i + 2], v2) && v > 0 && v2 > 0) {
            // Both sizes change together because Write refuses a frame that differs from the
            // format. Odd sizes pass here and are refused by Open.
            look.width = format.width = static_cast<int>(v);
            look.height = format.height = static_cast<int>(v2);
            i += 2;
        } else {
            std::fprintf(stderr, "videotool: bad argument \"%s\"\n", argv[i]);
            return Usage();
        }
    }
    // There is no default length, so leaving out --seconds ends here.
    if (seconds <= 0) return Usage();
    std::string error;
    videotool::VideoWriter writer;
    if (!writer.Open(out, format, error)) {
        std::fprintf(stderr, "videotool: %s\n", error.c_str());
        return 1;
    }
    // Rounds to the nearest whole frame: 2.51 seconds at 30 fps is 75.3, which gives 75 frames.
    const auto frames = static_cast<long>(seconds * format.framesPerSecond + 0.5);
    // Reused for the whole run, so the pixel buffer is allocated once.
    eng::PixelImage frame;
    for (long i = 0; i < frames; ++i) {
        // The time comes from the frame index instead of a running sum, so rounding errors do not
        // build up.
        videotool::DrawShowFrame(look, static_cast<double>(i) / format.framesPerSecond, frame);
        if (!writer.Write(frame, error)) {
            std::fprintf(stderr, "videotool: %s: %s\n", out.c_str(), error.c_str());
            return 1;
        }
    }
    // The output gets its real name only here; the earlier error returns leave the temporary file
    // to the writer's destructor.
    if (!writer.Finish(error)) {
        std::fprintf(stderr, "videotool: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s :: %ld frames of %d x %d at %d fps\n", out.c_str(), frames, format.width,
                format.height, format.framesPerSecond);
    return 0;
}
