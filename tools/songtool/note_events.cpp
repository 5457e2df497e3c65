/*
 * Builds the note events of a song description and converts them to and from JSON. BuildNoteEvents
 * walks the sections in order, puts their melody notes on the song's clock, has the lanes assigned
 * once the note list is complete, and adds the drum hits of sung sections as accents.
 * NoteEventsToJson and NoteEventsFromJson must agree on every key, so a field changed in one has
 * to change in the other. The reader takes its values through small helpers that throw
 * DescriptionError with the path of the offending field.
 */
#include "note_events.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "lane_contour.hpp"

#include "json_file.hpp"

namespace songtool {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

double RoundMicroseconds(double seconds) {
    return std::round(seconds * 1e6) / 1e6;
}

// The writer indexes this table with the value of a Drum and the reader casts an index back to
// one, so the order must match the enum.
constexpr const char* kDrumNames[] = {"kick", "snare", "hat", "openHat"};

// An empty path stands for the document itself and gives "events: ..."; ".notes[3]" gives
// "events.notes[3]: ...". Being noreturn, it lets SideField end in a catch without a return.
[[noreturn]] void Fail(const std::string& path, std::string_view message) {
    throw DescriptionError(fmt::format("events{}: {}", path, message));
}

// The reference points into `object`, so the document has to outlive it. A value that is no object
// gives the same message as a missing key.
const json& Field(const json& object, const char* key, const std::string& path) {
    if (!object.is_object() || !object.contains(key))
        Fail(path, fmt::format("missing \"{}\"", key));
    return object.at(key);
}

// Whole numbers pass too, so a beat may be written as 4. Refusing non-finite values keeps NaN out
// of the time order check, where it would compare as false.
double Number(const json& object, const char* key, const std::string& path) {
    const json& value = Field(object, key, path);
    if (!value.is_number() || !std::isfinite(value.get<double>()))
        Fail(path, fmt::format("\"{}\" must be a number", key));
    return value.get<double>();
}

// The JSON library holds 4.0 as a floating-point value, so it is refused here, not rounded.
int Integer(const json& object, const char* key, const std::string& path) {
    const json& value = Field(object, key, path);
    if (!value.is_number_integer()) Fail(path, fmt::format("\"{}\" must be a whole number", key));
    return value.get<int>();
}

std::string Text(const json& object, const char* key, const std::string& path) {
    const json& value = Field(object, key, path);
    if (!value.is_string()) Fail(path, fmt::format("\"{}\" must be a string", key));
    return value.get<std::string>();
}

Side SideField(const json& object, const std::string& path) {
    try {
        return ParseSide(Text(object, "side", path));
    } catch (const std::invalid_argument& error) {
        // ParseSide knows only the bad name; the path is added here.
        Fail(path, error.what());
    }
}

const json& ArrayField(const json& object, const char* key, const std::string& path) {
    const json& value = Field(object, key, path);
    if (!value.is_array()) Fail(path, fmt::format("\"{}\" must be an array", key));
    return value;
}

// The count must be final when this is called, which is why the reader takes the sections before
// the notes and accents. Without sections every index fails.
int SectionIndex(const json& object, const std::string& path, size_t sectionCount) {
    const int section = Integer(object, "section", path);
    if (section < 0 || static_cast<size_t>(section) >= sectionCount)
        Fail(path, "\"section\" names no section");
    return section;
}

}  // namespace

double BeatTime(double beat, int bpm) {
    // At 120 bpm beat 3 falls on 1.5 s; at 140 bpm beat 1 is 0.42857142... and becomes 0.428571.
    // The bpm must not be zero.
    return RoundMicroseconds(beat * 60.0 / bpm);
}

double SongLengthSeconds(const SongDescription& song) {
    // The sum is rounded again because adding two rounded doubles need not give the double nearest
    // to a whole microsecond.
    return RoundMicroseconds(BeatTime(song.TotalBeats(), song.bpm) + song.tailSeconds);
}

NoteEvents BuildNoteEvents(const SongDescription& song) {
    NoteEvents events;
    events.fileId = song.fileId;
    events.songName = song.songName;
    events.singer = song.singer;
    events.bpm = song.bpm;
    events.beatsPerBar = song.beatsPerBar;
    events.lengthSeconds = SongLengthSeconds(song);

    const std::vector<double> starts = SectionStartBeats(song);
    for (size_t s = 0; s < song.sections.size(); ++s) {
        const Section& section = song.sections[s];
        const double beats = section.bars * song.beatsPerBar;
        // The end time is computed from the end beat, not from start time plus length, so it
        // equals the start time of a section that begins on that beat.
        events.sections.push_back({section.name, section.side, starts[s], beats,
                                   BeatTime(starts[s], song.bpm),
                                   BeatTime(starts[s] + beats, song.bpm)});
        for (const MelodyNote& melody : section.melody) {
            NoteEvent note;
            // Melody beats count from the start of their section; from here on the note is placed
            // in the song.
            note.beat = starts[s] + melody.beat;
            note.time = BeatTime(note.beat, song.bpm);
            note.lengthBeats = melody.beats;
            // The length is the difference of two rounded times, so time plus length meets the
            // start of a note that follows directly. At 140 bpm the note from beat 1 to 2 lasts
            // 0.857143 - 0.428571 = 0.428572 s, where rounding one beat alone would give 0.428571
            // and leave a gap of a microsecond.
            note.length =
                RoundMicroseconds(BeatTime(note.beat + melody.beats, song.bpm) - note.time);
            note.pitch = melody.pitch;
            note.side = section.side;
            note.section = static_cast<int>(s);
            events.notes.push_back(note);
        }
    }
    // Lanes depend on neighbouring notes and on the pitches of the whole section, so this waits
    // for the full list. The order it reads in comes from the sections and from the sorted melody
    // of each.
    AssignLanes(events.notes);

    for (const DrumHit& hit : ListDrumHits(song)) {
        const Side side = song.sections[static_cast<size_t>(hit.section)].side;
        // A section sung by none has nobody to give the accent to.
        if (side == Side::None) continue;
        events.accents.push_back(
            {BeatTime(hit.beat, song.bpm), hit.beat, hit.drum, side, hit.section});
    }
    return events;
}

// An ordered_json keeps its keys in the order of insertion, so the file follows the order written
// here.
ordered_json NoteEventsToJson(const NoteEvents& events) {
    ordered_json document = {
        {"fileId", events.fileId},           {"songName", events.songName},
        {"singer", events.singer},           {"bpm", events.bpm},
        {"beatsPerBar", events.beatsPerBar}, {"lengthSeconds", events.lengthSeconds}};
    ordered_json& sections = document["sections"] = ordered_json::array();
    for (const SectionSpan& span : events.sections) {
        sections.push_back({{"name", span.name},
                            {"side", SideName(span.side)},
                            {"startBeat", span.startBeat},
                            {"beats", span.beats},
                            {"startTime", span.startTime},
                            {"endTime", span.endTime}});
    }
    // ordered_json stores its members in a vector, so adding a key may move the earlier ones.
    // `sections` must not be used after this line, nor `notes` once "accents" is added.
    ordered_json& notes = document["notes"] = ordered_json::array();
    for (const NoteEvent& note : events.notes) {
        notes.push_back({{"time", note.time},
                         {"beat", note.beat},
                         {"length", note.length},
                         {"lengthBeats", note.lengthBeats},
                         {"pitch", note.pitch},
                         {"lane", note.lane},
                         {"side", SideName(note.side)},
                         {"section", note.section}});
    }
    ordered_json& accents = document["accents"] = ordered_json::array();
    for (const AccentEvent& accent : events.accents) {
        accents.push_back({{"time", accent.time},
                           {"beat", accent.beat},
                           {"drum", kDrumNames[static_cast<int>(accent.drum)]},
                           {"side", SideName(accent.side)},
                           {"section", accent.section}});
    }
    return document;
}

// Keys that are not asked for are ignored. The first field that fails ends the reading, so no
// partly filled result is returned.
NoteEvents NoteEventsFromJson(const json& document) {
    NoteEvents events;
    events.fileId = Text(document, "fileId", "");
    events.songName = Text(document, "songName", "");
    events.singer = Text(document, "singer", "");
    events.bpm = Integer(document, "bpm", "");
    // BeatTime divides by the bpm.
    if (events.bpm <= 0) Fail("", "\"bpm\" must be above 0");
    events.beatsPerBar = Integer(document, "beatsPerBar", "");
    events.lengthSeconds = Number(document, "lengthSeconds", "");

    const json& sections = ArrayField(document, "sections", "");
    for (size_t i = 0; i < sections.size(); ++i) {
        const std::string path = fmt::format(".sections[{}]", i);
        const json& item = sections[i];
        // A braced list is evaluated from left to right, so the first bad field in this order is
        // the one reported. The order must also match the members of SectionSpan.
        events.sections.push_back({Text(item, "name", path), SideField(item, path),
                                   Number(item, "startBeat", path), Number(item, "beats", path),
                                   Number(item, "startTime", path), Number(item, "endTime", path)});
    }
    const json& notes = ArrayField(document, "notes", "");
    for (size_t i = 0; i < notes.size(); ++i) {
        const std::string path = fmt::format(".notes[{}]", i);
        const json& item = notes[i];
        NoteEvent note;
        note.time = Number(item, "time", path);
        note.beat = Number(item, "beat", path);
        note.length = Number(item, "length", path);
        note.lengthBeats = Number(item, "lengthBeats", path);
        note.pitch = Integer(item, "pitch", path);
        note.lane = Integer(item, "lane", path);
        if (note.lane < 0 || note.lane >= kLaneCount) Fail(path, "\"lane\" must be 0 to 3");
        note.side = SideField(item, path);
        note.section = SectionIndex(item, path, events.sections.size());
        // Equal times are accepted; only a step back fails. The first note has nothing to be
        // compared with.
        if (!events.notes.empty() && note.time < events.notes.back().time)
            Fail(path, "notes must be in time order");
        events.notes.push_back(note);
    }
    const json& accents = ArrayField(document, "accents", "");
    for (size_t i = 0; i < accents.size(); ++i) {
        const std::string path = fmt::format(".accents[{}]", i);
        const json& item = accents[i];
        AccentEvent accent;
        accent.time = Number(item, "time", path);
        accent.beat = Number(item, "beat", path);
        const std::string drum = Text(item, "drum", path);
        const auto known = std::find(std::begin(kDrumNames), std::end(kDrumNames), drum);
        if (known == std::end(kDrumNames))
            Fail(path, "\"drum\" must be kick, snare, hat or openHat");
        // The position in the table is the enum value: "hat" is found at index 2.
        accent.drum = static_cast<Drum>(known - std::begin(kDrumNames));
        accent.side = SideField(item, path);
        accent.section = SectionIndex(item, path, events.sections.size());
        events.accents.push_back(accent);
    }
    return events;
}

NoteEvents LoadNoteEvents(const std::filesystem::path& path) {
    return ReadJsonFile(path, NoteEventsFromJson);
}

}  // namespace songtool
