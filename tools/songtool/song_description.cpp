/*
 * Checks a song description and turns it into a SongDescription. ParseDescription reads in order
 * of dependence: the beats per bar fix the length of the step patterns, the key limits the notes
 * of the phrases, and grooves and phrases must be in their maps before the sections look them up
 * by name. Node carries the path of each value, so an error can name its place, and the first
 * broken rule ends the parse. The parsers for waves and sides throw std::invalid_argument without
 * a path, which their callers here add.
 */
#include "song_description.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "description_node.hpp"
#include "json_file.hpp"

namespace songtool {

namespace {

// One character stands for one sixteenth, and '.' is accepted whatever `allowed` holds. With 16
// steps "x...x...x...x..." passes, while 15 characters fail before any of them is looked at.
void CheckPattern(const Node& node, const std::string& pattern, int steps,
                  std::string_view allowed) {
    if (static_cast<int>(pattern.size()) != steps) {
        node.Fail(fmt::format("has {} steps, a bar has {} sixteenths", pattern.size(), steps));
    }
    for (char step : pattern) {
        if (step != '.' && allowed.find(step) == std::string_view::npos) {
            node.Fail(fmt::format("step '{}' is not '.' or one of \"{}\"", step, allowed));
        }
    }
}

std::string Pattern(const Node& parent, const char* key, int steps, std::string_view allowed) {
    // A missing pattern becomes a bar of dots, so the result has exactly `steps` characters either
    // way.
    if (!parent.Has(key)) return std::string(static_cast<size_t>(steps), '.');
    const Node node = parent[key];
    std::string pattern = node.Text();
    CheckPattern(node, pattern, steps, allowed);
    return pattern;
}

// Each drum may be left out, so an empty object is a valid groove made of dots. The four patterns
// must stay in the order of Groove's members.
Groove ParseGroove(const Node& node, int steps) {
    node.Object();
    return {Pattern(node, "kick", steps, "x"), Pattern(node, "snare", steps, "x"),
            Pattern(node, "hat", steps, "x"), Pattern(node, "openHat", steps, "x")};
}

LeadStyle ParseLead(const Node& node) {
    LeadStyle lead;
    const std::string kind = node["kind"].Text();
    if (kind == "formant") {
        lead.kind = LeadKind::Formant;
    } else if (kind == "square") {
        lead.kind = LeadKind::Square;
    } else if (kind == "saw") {
        lead.kind = LeadKind::Saw;
    } else {
        node["kind"].Fail(fmt::format("\"{}\" is not formant, square or saw", kind));
    }
    lead.octaveShift =
        Optional(node, "octaveShift", 0, [](const Node& n) { return n.Integer(-2, 2); });
    // The fallback is the member's own initial value, so the default is set only in LeadStyle.
    lead.gain =
        Optional(node, "gain", lead.gain, [](const Node& n) { return float(n.Number(0, 1)); });
    if (node.Has("vowels")) {
        lead.vowels = node["vowels"].Text();
        // all_of is true for an empty string, so emptiness needs its own test.
        const bool known =
            !lead.vowels.empty() && std::all_of(lead.vowels.begin(), lead.vowels.end(), [](char c) {
                return std::string_view("aeiou").find(c) != std::string_view::npos;
            });
        if (!known) node["vowels"].Fail("must be a non-empty string of the vowels a, e, i, o, u");
    }
    return lead;
}

// Beats count from the start of the phrase. `bars` may reach past the last note, and it is `bars`
// that decides where the next phrase starts.
struct Phrase {
    int bars = 1;
    std::vector<MelodyNote> notes;
};

// Reads the key and beatsPerBar from `song`, which must be set by then. In a phrase of 2 bars of 4
// beats, a note at 7.5 lasting 0.5 ends on beat 8 and passes; one lasting 1 fails.
Phrase ParsePhrase(const Node& node, const SongDescription& song) {
    Phrase phrase;
    phrase.bars = node["bars"].Integer(1, 64);
    const double phraseBeats = phrase.bars * song.beatsPerBar;
    const Node notes = node["notes"];
    for (size_t i = 0; i < notes.Array().size(); ++i) {
        const Node entry = notes.At(i);
        if (!entry.value.is_array() || entry.value.size() != 3) {
            entry.Fail("must be [pitch, start beat, length in beats]");
        }
        MelodyNote note;
        note.pitch = Wrap(entry.At(0), ParseNoteName);
        if (!song.key.Contains(note.pitch)) entry.At(0).Fail("is outside the song's key");
        note.beat = entry.At(1).Number(0, phraseBeats);
        note.beats = entry.At(2).Number(1.0 / 16.0, phraseBeats);
        // The small slack lets a note end on the bar line although fractions such as thirds are
        // not exact in binary.
        if (note.beat + note.beats > phraseBeats + 1e-9) {
            entry.Fail(fmt::format("ends after the phrase's {} beats", phraseBeats));
        }
        phrase.notes.push_back(note);
    }
    return phrase;
}

// Resolves the names of grooves and phrases into copies, so the finished section no longer needs
// the maps, which are local to ParseDescription.
Section ParseSection(const Node& node, const SongDescription& song,
                     const std::map<std::string, Groove>& grooves,
                     const std::map<std::string, Phrase>& phrases) {
    Section section;
    section.name = node["name"].Text();
    if (section.name.empty()) node["name"].Fail("must not be empty");
    section.bars = node["bars"].Integer(1, 256);
    try {
        section.side = ParseSide(node["side"].Text());
    } catch (const std::invalid_argument& error) {
        node["side"].Fail(error.what());
    }
    const Node chords = node["chords"];
    if (chords.Array().empty()) chords.Fail("needs at least one chord");
    for (size_t i = 0; i < chords.value.size(); ++i)
        section.chords.push_back(Wrap(chords.At(i), ParseChord));

    // A missing key is fine and gives nullopt; a name that is not in the map is an error.
    const auto findGroove = [&](const char* key) -> std::optional<Groove> {
        if (!node.Has(key)) return std::nullopt;
        const std::string name = node[key].Text();
        const auto found = grooves.find(name);
        if (found == grooves.end()) node[key].Fail(fmt::format("no groove named \"{}\"", name));
        return found->second;
    };
    section.groove = findGroove("groove");
    section.fill = findGroove("fill");
    section.bass = Optional(node, "bass", true, [](const Node& n) { return n.Flag(); });

    double phraseStart = 0.0;
    if (node.Has("melody")) {
        const Node melody = node["melody"];
        for (size_t i = 0; i < melody.Array().size(); ++i) {
            const std::string name = melody.At(i).Text();
            const auto found = phrases.find(name);
            if (found == phrases.end())
                melody.At(i).Fail(fmt::format("no phrase named \"{}\"", name));
            // The note is copied because a phrase may be used many times, each at its own offset.
            // After a first phrase of 2 bars of 4 beats, a note at beat 1 of the second lands on
            // beat 9 of the section.
            for (MelodyNote note : found->second.notes) {
                note.beat += phraseStart;
                section.melody.push_back(note);
            }
            phraseStart += found->second.bars * song.beatsPerBar;
        }
    }
    // Phrases may fill less than the section, which leaves the rest unsung, but not more. Without
    // a melody phraseStart is still 0 and the test cannot fail.
    if (phraseStart > section.bars * song.beatsPerBar) {
        node["melody"].Fail(fmt::format("its phrases last {} beats, the section {}", phraseStart,
                                        section.bars * song.beatsPerBar));
    }
    // A phrase may list its notes in any order. The overlap check below compares neighbours only
    // and so relies on this sort, as does the time order of the note events.
    std::stable_sort(section.melody.begin(), section.melody.end(),
                     [](const MelodyNote& a, const MelodyNote& b) { return a.beat < b.beat; });
    for (size_t i = 1; i < section.melody.size(); ++i) {
        const MelodyNote& before = section.melody[i - 1];
        // Notes that touch are allowed, with the same slack as at the end of a phrase. Two notes
        // on one beat always fail, since each lasts at least 1/16 of a beat.
        if (before.beat + before.beats > section.melody[i].beat + 1e-9) {
            node["melody"].Fail(
                fmt::format("notes at beats {} and {} overlap: the lead sings one note at a time",
                            before.beat, section.melody[i].beat));
        }
    }
    // Together these two checks make a section have notes exactly when someone sings it, so a
    // NoteEvent built from a parsed description has a real side.
    if (section.side == Side::None && !section.melody.empty())
        node["melody"].Fail("a section sung by none has no melody");
    if (section.side != Side::None && section.melody.empty())
        node.Fail("a sung section needs at least one note");
    return section;
}

// The fileId becomes part of the output file names, so only plain ASCII characters pass:
// "night_drive" does, "2nd_song" fails on its first character. The empty test comes first because
// id[0] is read next.
bool IsLowerSnakeCase(const std::string& id) {
    if (id.empty() || id[0] < 'a' || id[0] > 'z') return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

Wave ParseWave(std::string_view name) {
    if (name == "saw") return Wave::Saw;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    throw std::invalid_argument(fmt::format("wave \"{}\" is not saw, square or triangle", name));
}

// The names must be those ParseSide accepts, because the events file is written with the one and
// read with the other.
const char* SideName(Side side) {
    switch (side) {
        case Side::Opponent:
            return "opponent";
        case Side::Player:
            return "player";
        case Side::None:
            break;
    }
    return "none";
}

Side ParseSide(std::string_view name) {
    if (name == "opponent") return Side::Opponent;
    if (name == "player") return Side::Player;
    if (name == "none") return Side::None;
    throw std::invalid_argument(fmt::format("side \"{}\" is not opponent, player or none", name));
}

// Sections last whole bars, so the sum is a whole number of beats: 8 and 16 bars of 4 beats give
// 96.
int SongDescription::TotalBeats() const {
    int beats = 0;
    for (const Section& section : sections)
        beats += section.bars * beatsPerBar;
    return beats;
}

// Side::None gets the opponent's lead as well; a parsed section with that side has no notes to
// play on it.
const LeadStyle& SongDescription::LeadFor(Side side) const {
    return side == Side::Player ? playerLead : opponentLead;
}

SongDescription ParseDescription(const nlohmann::json& document) {
    const Node root{document, "song"};
    root.Object();
    SongDescription song;
    song.fileId = root["fileId"].Text();
    if (!IsLowerSnakeCase(song.fileId))
        root["fileId"].Fail("must be lower snake case, like \"night_drive\"");
    song.songName = root["songName"].Text();
    song.singer = root["singer"].Text();
    song.bpm = root["bpm"].Integer(60, 240);
    song.beatsPerBar =
        Optional(root, "beatsPerBar", 4, [](const Node& n) { return n.Integer(2, 7); });
    const Node key = root["key"];
    try {
        song.key = ParseKey(key["tonic"].Text(), key["mode"].Text());
    } catch (const std::invalid_argument& error) {
        key.Fail(error.what());
    }
    // The upper limit 1 << 30 is 1073741824, which still fits a 32-bit int.
    song.seed = static_cast<std::uint64_t>(root["seed"].Integer(0, 1 << 30));
    song.tailSeconds =
        Optional(root, "tailSeconds", 2.0, [](const Node& n) { return n.Number(0, 10); });

    const Node instruments = root["instruments"];
    // Must come after beatsPerBar is read, since the patterns below are checked against this
    // length.
    const int steps = song.StepsPerBar();
    if (instruments.Has("drums")) {
        const Node drums = instruments["drums"];
        const auto level = [](const Node& n) { return float(n.Number(0, 1)); };
        // A level that is left out keeps the default of its member, as all three do when there is
        // no "drums" object.
        song.drums.kick = Optional(drums, "kick", song.drums.kick, level);
        song.drums.snare = Optional(drums, "snare", song.drums.snare, level);
        song.drums.hat = Optional(drums, "hat", song.drums.hat, level);
    }
    const Node bass = instruments["bass"];
    song.bass.wave = Wrap(bass["wave"], ParseWave);
    song.bass.octave = bass["octave"].Integer(1, 3);
    song.bass.cutoff =
        float(Optional(bass, "cutoff", 700.0, [](const Node& n) { return n.Number(100, 4000); }));
    song.bass.gain = float(bass["gain"].Number(0, 1));
    song.bass.pattern = Pattern(bass, "pattern", steps, "xof");

    const Node chords = instruments["chords"];
    const std::string chordKind = chords["kind"].Text();
    if (chordKind != "pad" && chordKind != "pluck")
        chords["kind"].Fail("must be \"pad\" or \"pluck\"");
    song.chords.kind = chordKind == "pad" ? ChordKind::Pad : ChordKind::Pluck;
    song.chords.wave = Wrap(chords["wave"], ParseWave);
    song.chords.octave = chords["octave"].Integer(2, 6);
    song.chords.gain = float(chords["gain"].Number(0, 1));
    // Only a pluck reads a pattern; for a pad it keeps its initial value.
    if (song.chords.kind == ChordKind::Pluck) {
        song.chords.pattern = Pattern(chords, "pattern", steps, "x");
    }

    const Node leads = instruments["leads"];
    song.opponentLead = ParseLead(leads["opponent"]);
    song.playerLead = ParseLead(leads["player"]);

    std::map<std::string, Groove> grooves;
    for (const auto& [name, value] : root["grooves"].Object().items()) {
        grooves.emplace(name, ParseGroove({value, fmt::format("song.grooves.{}", name)}, steps));
    }
    // Phrases are parsed even when no section uses them, so a wrong note in an unused one is an
    // error too.
    std::map<std::string, Phrase> phrases;
    for (const auto& [name, value] : root["phrases"].Object().items()) {
        phrases.emplace(name, ParsePhrase({value, fmt::format("song.phrases.{}", name)}, song));
    }
    const Node sections = root["sections"];
    if (sections.Array().empty()) sections.Fail("needs at least one section");
    // The sections keep their order in the document, which is the order BuildNoteEvents walks them
    // in.
    for (size_t i = 0; i < sections.value.size(); ++i) {
        song.sections.push_back(ParseSection(sections.At(i), song, grooves, phrases));
    }
    return song;
}

SongDescription LoadDescription(const std::filesystem::path& path) {
    return ReadJsonFile(path, ParseDescription);
}

}  // namespace songtool
