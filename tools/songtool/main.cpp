// songtool: renders a song description into its instrumental and voice MP3s and its note events.
//
//   songtool DESCRIPTION.json --audio-dir DIR --events FILE [--lame PATH]
//
// Writes DIR/<fileId>_Inst.mp3, DIR/<fileId>_Voices.mp3 and the events JSON read by charttool.
#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "mp3_encoder.hpp"
#include "note_events.hpp"
#include "song_description.hpp"
#include "song_renderer.hpp"
#include "text_file.hpp"

namespace {

struct Options {
    std::filesystem::path description;
    std::filesystem::path audioDir;
    std::filesystem::path events;
    std::string lame = "lame";
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--audio-dir" && hasValue) {
            options.audioDir = argv[++i];
        } else if (argument == "--events" && hasValue) {
            options.events = argv[++i];
        } else if (argument == "--lame" && hasValue) {
            options.lame = argv[++i];
        } else if (!argument.starts_with("--") && options.description.empty()) {
            options.description = argument;
        } else {
            return std::nullopt;
        }
    }
    if (options.description.empty() || options.audioDir.empty() || options.events.empty())
        return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        fmt::print(
            stderr,
            "usage: songtool DESCRIPTION.json --audio-dir DIR --events FILE [--lame PATH]\n");
        return 2;
    }
    try {
        using namespace songtool;
        const SongDescription song = LoadDescription(options->description);
        if (options->description.stem() != song.fileId) {
            throw DescriptionError(
                fmt::format("{}: the file must be named after its fileId, {}.json",
                            options->description.string(), song.fileId));
        }
        const NoteEvents events = BuildNoteEvents(song);
        const RenderedSong rendered = RenderSong(song, events);
        std::filesystem::create_directories(options->audioDir);
        EncodeMp3(rendered.instrumental, options->audioDir / (song.fileId + "_Inst.mp3"),
                  options->lame);
        EncodeMp3(rendered.voice, options->audioDir / (song.fileId + "_Voices.mp3"), options->lame);
        if (options->events.has_parent_path())
            std::filesystem::create_directories(options->events.parent_path());
        WriteTextFileAtomically(options->events, NoteEventsToJson(events).dump(1) + "\n");
        fmt::print("songtool :: {} :: {:.3f} s, {} notes\n", song.fileId, events.lengthSeconds,
                   events.notes.size());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "songtool :: error :: {}\n", error.what());
        return 1;
    }
}
