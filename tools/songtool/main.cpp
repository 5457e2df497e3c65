// songtool: renders a song description into its instrumental and voice MP3s and its note events,
// a description into looping background music, or the game's sound effects.
//
//   songtool DESCRIPTION.json --audio-dir DIR --events FILE [--lame PATH]
//   songtool DESCRIPTION.json --music FILE.mp3 [--lame PATH]
//   songtool --effects EFFECTS.json --audio-dir DIR
//
// The first writes DIR/<fileId>_Inst.mp3, DIR/<fileId>_Voices.mp3 and the events JSON read by
// charttool; the second the instrumental alone as a seamless loop; the third DIR/<name>.wav for
// every effect.
#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "mp3_encoder.hpp"
#include "music_loop.hpp"
#include "note_events.hpp"
#include "song_description.hpp"
#include "song_renderer.hpp"
#include "sound_effects.hpp"
#include "text_file.hpp"

namespace {

// Turns the command line into one of three jobs and runs it. main parses the arguments into an
// Options, where an empty path means the option was not given, and the paths that are set choose
// the job: effects first, then music, then the full song. The song and the loop both load their
// description through LoadNamedDescription, which ties the file name to the fileId. The jobs
// report failure by throwing; main turns a standard exception into exit code 1, while arguments
// that do not fit give the usage text and 2.
struct Options {
    std::filesystem::path description;
    std::filesystem::path audioDir;
    std::filesystem::path events;
    std::filesystem::path music;
    std::filesystem::path effects;
    std::string lame = "lame";
};

// An option in last place has no value, matches no branch and ends in nullopt, as an unknown
// option or a second description does. An option given twice keeps its last value.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--audio-dir" && hasValue) {
            // Stepping i here consumes the value, so the loop does not look at it again; a value
            // that itself starts with "--" is taken as it is.
            options.audioDir = argv[++i];
        } else if (argument == "--events" && hasValue) {
            options.events = argv[++i];
        } else if (argument == "--music" && hasValue) {
            options.music = argv[++i];
        } else if (argument == "--effects" && hasValue) {
            options.effects = argv[++i];
        } else if (argument == "--lame" && hasValue) {
            options.lame = argv[++i];
        } else if (!argument.starts_with("--") && options.description.empty()) {
            options.description = argument;
        } else {
            return std::nullopt;
        }
    }
    // These checks follow the same order as the dispatch in main, so each job finds the paths it
    // reads already set.
    if (!options.effects.empty()) {
        if (!options.description.empty() || options.audioDir.empty()) return std::nullopt;
    } else if (!options.music.empty()) {
        if (options.description.empty() || !options.audioDir.empty()) return std::nullopt;
    } else if (options.description.empty() || options.audioDir.empty() || options.events.empty()) {
        return std::nullopt;
    }
    return options;
}

songtool::SongDescription LoadNamedDescription(const std::filesystem::path& path) {
    using namespace songtool;
    SongDescription song = LoadDescription(path);
    // Only the stem counts: "songs/night_drive.json" is compared as "night_drive".
    if (path.stem() != song.fileId) {
        throw DescriptionError(fmt::format("{}: the file must be named after its fileId, {}.json",
                                           path.string(), song.fileId));
    }
    return song;
}

// The renderer and the JSON get the same events object, which keeps the lead and the charts on one
// timing. The events file is written last, so an encode that throws leaves an earlier one
// untouched.
void RenderSongFiles(const Options& options) {
    using namespace songtool;
    const SongDescription song = LoadNamedDescription(options.description);
    const NoteEvents events = BuildNoteEvents(song);
    const RenderedSong rendered = RenderSong(song, events);
    std::filesystem::create_directories(options.audioDir);
    EncodeMp3(rendered.instrumental, options.audioDir / (song.fileId + "_Inst.mp3"), options.lame);
    EncodeMp3(rendered.voice, options.audioDir / (song.fileId + "_Voices.mp3"), options.lame);
    // A bare file name such as "events.json" has an empty parent path, and then there is no
    // directory to make.
    if (options.events.has_parent_path())
        std::filesystem::create_directories(options.events.parent_path());
    WriteTextFileAtomically(options.events, NoteEventsToJson(events).dump(1) + "\n");
    fmt::print("songtool :: {} :: {:.3f} s, {} notes\n", song.fileId, events.lengthSeconds,
               events.notes.size());
}

// The loop length comes from the beats alone, without tailSeconds: 32 bars of 4 beats at 120 bpm
// last 128 * 60 / 120 = 64 s. Only the instrumental is used.
void RenderMusicLoop(const Options& options) {
    using namespace songtool;
    const SongDescription song = LoadNamedDescription(options.description);
    const RenderedSong rendered = RenderSong(song, BuildNoteEvents(song));
    // The loop is the description's bars; its tail rings on into the next pass.
    const size_t loopFrames = FrameAt(song.TotalBeats() * 60.0 / song.bpm);
    if (options.music.has_parent_path())
        std::filesystem::create_directories(options.music.parent_path());
    EncodeMp3(FoldIntoLoop(rendered.instrumental, loopFrames), options.music, options.lame);
    fmt::print("songtool :: {} :: a {:.3f} s loop\n", song.fileId,
               static_cast<double>(loopFrames) / kSampleRate);
}

void RenderEffectFiles(const Options& options) {
    using namespace songtool;
    // The whole list is loaded before anything is written, so an error while loading leaves no
    // effect files behind.
    const std::vector<SoundEffect> effects = LoadEffects(options.effects);
    WriteEffects(effects, options.audioDir);
    fmt::print("songtool :: {} sound effects\n", effects.size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        fmt::print(stderr,
                   "usage: songtool DESCRIPTION.json --audio-dir DIR --events FILE [--lame PATH]\n"
                   "       songtool DESCRIPTION.json --music FILE.mp3 [--lame PATH]\n"
                   "       songtool --effects EFFECTS.json --audio-dir DIR\n");
        return 2;
    }
    try {
        if (!options->effects.empty()) {
            RenderEffectFiles(*options);
        } else if (!options->music.empty()) {
            RenderMusicLoop(*options);
        } else {
            RenderSongFiles(*options);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "songtool :: error :: {}\n", error.what());
        return 1;
    }
}
