#pragma once
// The note events of a song: every lead note with its time, length, lane and side, and every drum
// hit of the sung sections (the accents that hard charts add notes on). The song tool renders the
// lead from these same events and writes them to a JSON file; the chart tool builds the charts from
// that file, so audio and charts share their timing to the microsecond.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "drum_hits.hpp"
#include "song_description.hpp"

namespace songtool {

// Song time of a beat, rounded to whole microseconds so that the number reads back exactly from
// the events file and from the charts.
double BeatTime(double beat, int bpm);

struct SectionSpan {
    std::string name;
    Side side = Side::None;
    double startBeat = 0.0;
    double beats = 0.0;
    double startTime = 0.0;
    double endTime = 0.0;
};

struct NoteEvent {
    double time = 0.0;    // seconds from the start of the audio
    double beat = 0.0;    // beats from the start of the song
    double length = 0.0;  // seconds
    double lengthBeats = 0.0;
    int pitch = 60;  // MIDI note
    int lane = 0;    // 0..3, from the melody's pitch movement
    Side side = Side::None;
    int section = 0;
};

struct AccentEvent {
    double time = 0.0;
    double beat = 0.0;
    Drum drum = Drum::Kick;
    Side side = Side::None;
    int section = 0;
};

struct NoteEvents {
    std::string fileId;
    std::string songName;
    std::string singer;
    int bpm = 0;
    int beatsPerBar = 4;
    double lengthSeconds = 0.0;  // length of both audio tracks
    std::vector<SectionSpan> sections;
    std::vector<NoteEvent> notes;      // in time order
    std::vector<AccentEvent> accents;  // in time order
};

// Length of the audio that the song tool renders for a description.
double SongLengthSeconds(const SongDescription& song);

NoteEvents BuildNoteEvents(const SongDescription& song);

nlohmann::ordered_json NoteEventsToJson(const NoteEvents& events);
// Throws DescriptionError naming the field when the document is not an events file.
NoteEvents NoteEventsFromJson(const nlohmann::json& document);
NoteEvents LoadNoteEvents(const std::filesystem::path& path);

}  // namespace songtool
