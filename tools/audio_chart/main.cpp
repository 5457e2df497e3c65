// beatrival-audiochart: a chart from an audio file's onsets and beats.
//
//   beatrival-audiochart AUDIO OUT.json [--name SONG_NAME] [--switch-beats N]
//
// Reads MP3, WAV, Ogg or FLAC; writes OUT.json whole (through a temporary file) and prints one
// summary line. Exit 1 when the file is not audio or no onset is heard in it, 2 on bad usage.
#include <fmt/format.h>

#include <charconv>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "audio_chart.hpp"
#include "engine/audio/audio_decoder.hpp"
#include "engine/audio/resample.hpp"
#include "engine/core/log.hpp"
#include "foundation/game_config.hpp"
#include "songtool/text_file.hpp"

namespace {

// The analysis rate: about 5.8 ms between analysis frames.
constexpr int kAnalysisRate = 22050;

// Filled from the command line: the two paths are positional and required, while the name falls
// back to the audio file's stem and the switch interval to the game's own setting.
struct Options {
    std::filesystem::path audio;
    std::filesystem::path out;
    std::string name;
    int switchBeats = br::GameConfig::beatsSwitchCharacter;
};

// Accepts a whole decimal number above zero and nothing else. from_chars stops at the first
// character it cannot use, so comparing `end` with the end of the text turns away "8x"; an empty
// text and a value too large for an int come back as errors.
std::optional<int> ParsePositive(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// Options and paths may be mixed in any order, the first bare argument being the audio and the
// second the output. A third path, an unknown option, or an option left last without its value
// falls through to the final branch and ends in the usage message.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--name" && hasValue) {
            options.name = argv[++i];
        } else if (argument == "--switch-beats" && hasValue) {
            const auto value = ParsePositive(argv[++i]);
            if (!value) return std::nullopt;
            options.switchBeats = *value;
        } else if (!argument.starts_with("--") && options.audio.empty()) {
            options.audio = argument;
        } else if (!argument.starts_with("--") && options.out.empty()) {
            options.out = argument;
        } else {
            return std::nullopt;
        }
    }
    if (options.audio.empty() || options.out.empty()) return std::nullopt;
    // `songs/tune.mp3` becomes "tune"; an empty --name ends up here too.
    if (options.name.empty()) options.name = options.audio.stem().string();
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        fmt::print(stderr,
                   "usage: beatrival-audiochart AUDIO OUT.json [--name SONG_NAME] "
                   "[--switch-beats N]\n");
        return 2;
    }
    eng::Log::SetLevel(eng::LogLevel::Warning);
    const auto clip = eng::ResampledClip(eng::DecodeAudioFile(options->audio), kAnalysisRate);
    if (!clip) {
        fmt::print(stderr, "beatrival-audiochart: {} is not an audio file it can read\n",
                   options->audio.string());
        return 1;
    }
    const plat::RhythmFeatures features = plat::AnalyseClip(*clip, plat::RhythmSettings{});
    // Tested before the output is touched, so an earlier OUT.json stays as it was when nothing is
    // heard.
    if (features.onsets.empty()) {
        fmt::print(stderr, "beatrival-audiochart: no onset is heard in {}; no chart written\n",
                   options->audio.string());
        return 1;
    }
    audio_chart::ChartSummary summary;
    const nlohmann::ordered_json chart =
        audio_chart::BuildChart(features, options->name, options->switchBeats, summary);
    try {
        // dump throws on text that is not valid UTF-8, which a name from the command line can be,
        // so it shares the try block with the write and either failure exits with 1.
        songtool::WriteTextFileAtomically(options->out, chart.dump(1) + "\n");
    } catch (const std::exception& error) {
        fmt::print(stderr, "beatrival-audiochart: {}\n", error.what());
        return 1;
    }
    fmt::print(
        "{} :: {:.1f} s, {} onsets, {} beats, {} bpm, {} player and {} opponent notes in {} "
        "segments\n",
        options->out.string(), features.seconds, features.onsets.size(), features.beats.size(),
        summary.bpm, summary.playerNotes, summary.opponentNotes, summary.segments);
    return 0;
}
