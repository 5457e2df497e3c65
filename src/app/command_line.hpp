#pragma once
// The program's command line. Every flag is documented in docs/command-line.md.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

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
    std::optional<std::string> script;  // a file of timed input events
    // Development tools (with --dev only).
    std::optional<std::string> customSong;     // an audio file played as a custom song
    std::optional<std::string> testStage;      // the stage id every battle plays on
    std::optional<std::string> testCharacter;  // the character id shown alone

    // A battle starts straight from the command line.
    bool PlaysBattle() const { return song || customSong || testStage; }
    std::optional<std::string> screenshot;  // PNG file written after the screenshot frame
    // The window's (or, headless, the offscreen picture's) size in pixels; 540 x 960 by default.
    std::optional<std::pair<int, int>> windowSize;
    std::optional<long> screenshotFrame;  // 1 is the first frame; default: the last of --frames
    // With --song: the screenshot is taken on the first frame drawn once the song clock (the
    // music as heard) has reached this many seconds, however fast the frames come.
    std::optional<double> screenshotTime;
    eng::LogLevel logLevel = eng::LogLevel::Warning;  // BEATRIVAL_LOG_LEVEL, then --log-level

    // The frame the screenshot is taken on, when one is asked for by frame.
    std::optional<long> ScreenshotFrame() const {
        if (!screenshot || screenshotTime) return std::nullopt;
        return screenshotFrame ? screenshotFrame : frames;
    }
};

// The parsed command line, or nothing with the reason in `error`. `logLevelVariable` is the
// environment's BEATRIVAL_LOG_LEVEL (null when unset); --log-level overrides it.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error,
                                            const char* logLevelVariable = nullptr);
std::string Usage();

}  // namespace br
