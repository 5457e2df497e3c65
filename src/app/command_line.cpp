/*
 * Turns the argument list into a CommandLine in two stages. A single pass over the arguments first
 * fills the fields and checks each value on its own. Rules that join several options are then
 * checked on the finished result, so the order in which options are given does not matter to them.
 * The first failure ends parsing with its reason in the error string and no partial result. The
 * later screenshot checks rely on the earlier ones having passed, so their order counts.
 */
#include "app/command_line.hpp"

#include <charconv>

namespace br {
namespace {

// Succeeds only when the whole text is one number that fits T. from_chars stops at the first
// character it cannot use, so "12x" leaves end at the x and fails. Empty text, a leading space, a
// leading plus and an out-of-range value fail as well.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" in pixels, each side from 64 to 8192.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    // Splits at the first lowercase x: "540x960" gives 540 and 960, while "540x960x2" leaves
    // "960x2" for the height, which is no number.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h))
        return std::nullopt;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return std::nullopt;
    return std::pair{w, h};
}

}  // namespace

// Option names are compared whole and an option's value is the argument after it. When an option
// is repeated, the last one stands.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error, const char* logLevelVariable) {
    CommandLine cl;
    // Read before the arguments so that --log-level can overwrite it. An empty variable counts as
    // unset, but a bad one fails the parse even when --log-level is given.
    if (logLevelVariable && *logLevelVariable) {
        const auto level = eng::ParseLogLevel(logLevelVariable);
        if (!level) {
            error = std::string("BEATRIVAL_LOG_LEVEL needs info, warning, error or off, not '") +
                    logLevelVariable + "'";
            return std::nullopt;
        }
        cl.logLevel = *level;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value, whatever it looks like, and moves i so that the
        // loop does not read it again as an option. On null the error is already set, so callers
        // just return. The pointer refers into args.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--dev") {
            cl.dev = true;
        } else if (a == "--help" || a == "-h") {
            // Only recorded: parsing goes on, and a bad option after it still fails.
            cl.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            long n = 0;
            if (!v) return std::nullopt;
            // Zero is allowed here; only a screenshot needs at least one frame, which is checked
            // at the end.
            if (!ParseNumber(*v, n) || n < 0) {
                error = "--frames needs a number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            cl.frames = n;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            // An empty name would put the saves in whatever folder the game was started from.
            if (v->empty()) {
                error = "--data-dir needs a folder, not an empty name";
                return std::nullopt;
            }
            cl.dataDir = *v;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            unsigned n = 0;
            if (!v) return std::nullopt;
            // The target is unsigned, so from_chars takes no minus sign and "-1" is refused
            // instead of wrapping round.
            if (!ParseNumber(*v, n)) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            cl.seed = n;
        } else if (a == "--list-songs") {
            cl.listSongs = true;
        } else if (a == "--song") {
            const std::string* v = value("a song id");
            if (!v) return std::nullopt;
            cl.song = *v;
        } else if (a == "--difficulty") {
            const std::string* v = value("easy, normal or hard");
            if (!v) return std::nullopt;
            if (*v != "easy" && *v != "normal" && *v != "hard") {
                error = "--difficulty needs easy, normal or hard, not '" + *v + "'";
                return std::nullopt;
            }
            cl.difficulty = *v;
        } else if (a == "--autoplay") {
            cl.autoplay = true;
        } else if (a == "--script") {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            cl.script = *v;
        } else if (a == "--custom-song") {
            const std::string* v = value("an audio file");
            if (!v) return std::nullopt;
            cl.customSong = *v;
        } else if (a == "--test-stage") {
            const std::string* v = value("a stage id");
            if (!v) return std::nullopt;
            cl.testStage = *v;
        } else if (a == "--test-character") {
            const std::string* v = value("a character id");
            if (!v) return std::nullopt;
            cl.testCharacter = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("a file to write");
            if (!v) return std::nullopt;
            cl.screenshot = *v;
        } else if (a == "--window-size") {
            const std::string* v = value("a size WxH");
            if (!v) return std::nullopt;
            // Empty both for text of the wrong shape and for a side out of range, so one message
            // covers the two.
            cl.windowSize = ParseSize(*v);
            if (!cl.windowSize) {
                error =
                    "--window-size needs WIDTHxHEIGHT in pixels, 64 to 8192 each, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot-frame") {
            const std::string* v = value("a frame number");
            long n = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, n) || n < 1) {
                error = "--screenshot-frame needs a frame number from 1, not '" + *v + "'";
                return std::nullopt;
            }
            cl.screenshotFrame = n;
        } else if (a == "--screenshot-time") {
            const std::string* v = value("seconds of the song");
            double t = 0.0;
            if (!v) return std::nullopt;
            // from_chars also reads "nan", which fails every comparison; the negated test refuses
            // it where t < 0.0 would not.
            if (!ParseNumber(*v, t) || !(t >= 0.0)) {
                error = "--screenshot-time needs seconds of the song from 0, not '" + *v + "'";
                return std::nullopt;
            }
            cl.screenshotTime = t;
        } else if (a == "--log-level") {
            const std::string* v = value("info, warning, error or off");
            if (!v) return std::nullopt;
            const auto level = eng::ParseLogLevel(*v);
            if (!level) {
                error = "--log-level needs info, warning, error or off, not '" + *v + "'";
                return std::nullopt;
            }
            cl.logLevel = *level;
        } else {
            // Names are matched exactly, so a bare word or the form "--frames=5" ends up here too.
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Names the first tool found, for the message. Checked after the loop so that --dev may stand
    // before or after the tool it allows.
    const char* devTool = cl.customSong      ? "--custom-song"
                          : cl.testStage     ? "--test-stage"
                          : cl.testCharacter ? "--test-character"
                                             : nullptr;
    if (devTool && !cl.dev) {
        error = std::string(devTool) + " is a development tool: it needs --dev";
        return std::nullopt;
    }
    // Counts the starting points asked for: --song with --test-stage makes 2 and is refused, while
    // none at all is fine.
    if ((cl.song ? 1 : 0) + (cl.customSong ? 1 : 0) + (cl.testStage ? 1 : 0) +
            (cl.testCharacter ? 1 : 0) >
        1) {
        error =
            "--song, --custom-song, --test-stage and --test-character each start the game "
            "somewhere else: give one of them";
        return std::nullopt;
    }
    const char* battleOption = cl.autoplay     ? "--autoplay"
                               : cl.difficulty ? "--difficulty"
                               : cl.script     ? "--script"
                                               : nullptr;
    // PlaysBattle also holds for --custom-song and --test-stage, so these options go with them. It
    // does not hold for --test-character.
    if (battleOption && !cl.PlaysBattle()) {
        error = std::string(battleOption) + " plays a battle: it needs --song";
        return std::nullopt;
    }
    if (cl.screenshotFrame && !cl.screenshot) {
        error = "--screenshot-frame needs --screenshot FILE";
        return std::nullopt;
    }
    // A moment is chosen by song clock or by frame, never both. --frames may still accompany the
    // time.
    if (cl.screenshotTime && (!cl.screenshot || !cl.song || cl.screenshotFrame)) {
        error =
            "--screenshot-time needs --screenshot FILE and --song ID, and no --screenshot-frame";
        return std::nullopt;
    }
    // Past this check, a screenshot without a time has a frame number, its own or the one from
    // --frames. The two checks below depend on that.
    if (cl.screenshot && !cl.screenshotFrame && !cl.frames && !cl.screenshotTime) {
        error = "--screenshot needs --screenshot-frame N, --screenshot-time T or --frames N";
        return std::nullopt;
    }
    // With --frames 100, frame 120 would never be reached and is refused. Without
    // --screenshot-frame both sides are 100, which passes.
    if (cl.screenshot && !cl.screenshotTime && cl.frames && *cl.ScreenshotFrame() > *cl.frames) {
        error = "--screenshot-frame is after the last frame of --frames";
        return std::nullopt;
    }
    // Catches --frames 0 with no --screenshot-frame, since an explicit frame is already at least
    // 1. An empty optional would also compare as less than 1, but the check for a missing moment
    // has ruled that out.
    if (cl.screenshot && !cl.screenshotTime && cl.ScreenshotFrame() < 1) {
        error = "--screenshot needs a run of at least one frame";
        return std::nullopt;
    }
    return cl;
}

std::string Usage() {
    // The defaults quoted here are plain text: normal difficulty, 540x960 and the warning level
    // are set elsewhere, so a change there must be repeated here by hand.
    return "usage: beatrival [options]\n"
           "  --headless        run without a window, at fixed 1/60 s steps, as fast as possible\n"
           "  --frames N        stop after N frames\n"
           "  --data-dir DIR    keep progress and settings in DIR\n"
           "  --seed N          seed the game's random numbers\n"
           "  --screenshot FILE write the frame's picture as PNG to FILE\n"
           "  --screenshot-frame N  take the screenshot on frame N (default: the last of "
           "--frames)\n"
           "  --screenshot-time T  with --song: take it once the song clock reaches T seconds\n"
           "  --window-size WxH the window's size in pixels (default 540x960)\n"
           "  --dev             development run: debug keys and the debug console\n"
           "  --list-songs      print the song list: id, name and week, one song a line\n"
           "  --song ID         play the song ID in free play\n"
           "  --difficulty D    easy, normal or hard (with --song; normal by default)\n"
           "  --autoplay        a bot plays every player note (with --song)\n"
           "  --script FILE     replay timed input events from FILE (with --song)\n"
           "  --custom-song FILE  with --dev: play the audio FILE with notes made from it\n"
           "  --test-stage ID   with --dev: play every battle on the stage ID\n"
           "  --test-character ID  with --dev: show the character ID alone, played by keys\n"
           "  --log-level L     show log lines from L up: info, warning (the default), error "
           "or off\n"
           "  --help            show this text\n";
}

}  // namespace br
