#pragma once
// The program's command line. Every flag is documented in docs/command-line.md.
#include <optional>
#include <string>
#include <vector>

namespace br {

struct CommandLine {
    bool headless = false;
    bool dev = false;
    bool help = false;
    std::optional<long> frames;  // stop after this many frames
    std::optional<std::string> dataDir;
    std::optional<unsigned> seed;
    bool listSongs = false;
    std::optional<std::string> song;        // play this song in free play
    std::optional<std::string> difficulty;  // easy, normal or hard
    bool autoplay = false;
    std::optional<std::string> script;      // a file of timed input events
    std::optional<std::string> screenshot;  // PNG file written after the screenshot frame
    std::optional<long> screenshotFrame;    // 1 is the first frame; default: the last of --frames

    // The frame the screenshot is taken on, when one is asked for.
    std::optional<long> ScreenshotFrame() const {
        if (!screenshot) return std::nullopt;
        return screenshotFrame ? screenshotFrame : frames;
    }
};

// The parsed command line, or nothing with the reason in `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);
std::string Usage();

}  // namespace br
