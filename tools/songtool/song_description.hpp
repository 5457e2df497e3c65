#pragma once
// A song as its author describes it (tools/songs/<file_id>.json): tempo, key, instruments, drum
// grooves, melody phrases and the sections that put them together. Parsing checks everything the
// renderer and the chart tool rely on, so a bad description fails with a message naming the field.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "music_theory.hpp"

namespace songtool {

class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Who sings a section's lead: the opponent, the player, or nobody (an instrumental stretch).
enum class Side { None, Opponent, Player };

const char* SideName(Side side);
Side ParseSide(std::string_view name);

enum class Wave { Saw, Square, Triangle };

Wave ParseWave(std::string_view name);  // "saw", "square" or "triangle"

// One drum groove bar: a string per drum, one character per sixteenth, 'x' a hit, '.' a rest.
struct Groove {
    std::string kick, snare, hat, openHat;
};

struct DrumLevels {
    float kick = 0.9f, snare = 0.6f, hat = 0.22f;
};

// Bass pattern characters per sixteenth: 'x' the chord root, 'o' the root an octave up, 'f' the
// fifth, '.' a rest; a note lasts until the next hit or the end of the bar.
struct BassStyle {
    Wave wave = Wave::Saw;
    int octave = 2;
    float cutoff = 700.0f;
    float gain = 0.4f;
    std::string pattern;
};

enum class ChordKind { Pad, Pluck };

// A pad holds each bar's chord; a pluck strikes it at each 'x' of the pattern.
struct ChordStyle {
    ChordKind kind = ChordKind::Pad;
    Wave wave = Wave::Saw;
    int octave = 4;
    float gain = 0.2f;
    std::string pattern;
};

enum class LeadKind { Formant, Square, Saw };

// The lead that a side sings with; a formant lead cycles through `vowels` note by note.
struct LeadStyle {
    LeadKind kind = LeadKind::Formant;
    int octaveShift = 0;
    std::string vowels = "a";
    float gain = 0.45f;
};

// A melody note placed in its section: beats counted from the section's start.
struct MelodyNote {
    int pitch = 60;
    double beat = 0.0;
    double beats = 1.0;
};

struct Section {
    std::string name;
    int bars = 4;
    Side side = Side::None;
    std::vector<Chord> chords;  // one per bar, repeated when shorter than the section
    std::optional<Groove> groove;
    std::optional<Groove> fill;  // replaces the groove in the section's last bar
    bool bass = true;
    std::vector<MelodyNote> melody;  // sorted, never overlapping
};

struct SongDescription {
    std::string fileId;
    std::string songName;
    std::string singer;
    int bpm = 120;
    int beatsPerBar = 4;
    Key key;
    std::uint64_t seed = 1;
    double tailSeconds = 2.0;
    DrumLevels drums;
    BassStyle bass;
    ChordStyle chords;
    LeadStyle opponentLead;
    LeadStyle playerLead;
    std::vector<Section> sections;

    int StepsPerBar() const { return beatsPerBar * 4; }
    int TotalBeats() const;
    const LeadStyle& LeadFor(Side side) const;
};

SongDescription ParseDescription(const nlohmann::json& document);
SongDescription LoadDescription(const std::filesystem::path& path);

}  // namespace songtool
