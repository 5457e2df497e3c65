/*
 * Parses pitch, chord and key names into semitone numbers, and answers which notes a key holds and
 * what frequency a note has. The parsers share ParseSpelling, which reads a letter and at most one
 * accidental and hands back the unread text; the caller decides what may follow, be it an octave
 * digit, a chord quality or nothing. Text that does not fit throws std::invalid_argument, which
 * says nothing about its place in a file.
 */
#include "music_theory.hpp"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace songtool {

namespace {

struct SpelledPitch {
    int natural = 0;     // pitch class of the letter
    int accidental = 0;  // +1 sharp, -1 flat
    std::string_view rest;
};

// Letters must be upper case. Only one accidental is taken, so "F##" leaves "#" in `rest`, which
// the note, chord and key parsers all refuse.
SpelledPitch ParseSpelling(std::string_view text) {
    static constexpr int kLetterClass[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        throw std::invalid_argument(
            fmt::format("\"{}\" does not start with a note letter A-G", text));
    }
    SpelledPitch pitch{kLetterClass[text[0] - 'A'], 0, text.substr(1)};
    if (!pitch.rest.empty() && (pitch.rest[0] == '#' || pitch.rest[0] == 'b')) {
        pitch.accidental = pitch.rest[0] == '#' ? 1 : -1;
        pitch.rest.remove_prefix(1);
    }
    return pitch;
}

}  // namespace

int ParsePitchClass(std::string_view text, std::string_view* rest) {
    const SpelledPitch pitch = ParseSpelling(text);
    *rest = pitch.rest;
    // Adding 12 keeps "Cb" from going negative: 0 - 1 + 12 = 11. The modulo brings "B#" from 24 to
    // 0.
    return (pitch.natural + pitch.accidental + 12) % 12;
}

// "F#4" gives 12 * (4 + 1) + 5 + 1 = 66.
int ParseNoteName(std::string_view name) {
    const SpelledPitch pitch = ParseSpelling(name);
    // isdigit is undefined for negative values, which a plain char may hold, hence the cast.
    if (pitch.rest.size() != 1 || !std::isdigit(static_cast<unsigned char>(pitch.rest[0]))) {
        throw std::invalid_argument(fmt::format("note \"{}\" needs one octave digit 0-9", name));
    }
    // Counted from the letter, so "Cb4" is B3 and "B#3" is C4, as a musician reads them.
    return 12 * (pitch.rest[0] - '0' + 1) + pitch.natural + pitch.accidental;
}

Chord ParseChord(std::string_view name) {
    std::string_view quality;
    Chord chord;
    chord.rootClass = ParsePitchClass(name, &quality);
    if (quality.empty()) {
        chord.intervals = {0, 4, 7};
    } else if (quality == "m") {
        chord.intervals = {0, 3, 7};
    } else if (quality == "7") {
        chord.intervals = {0, 4, 7, 10};
    } else if (quality == "m7") {
        chord.intervals = {0, 3, 7, 10};
    } else if (quality == "maj7") {
        chord.intervals = {0, 4, 7, 11};
    } else if (quality == "sus2") {
        chord.intervals = {0, 2, 7};
    } else if (quality == "sus4") {
        chord.intervals = {0, 5, 7};
    } else if (quality == "dim") {
        chord.intervals = {0, 3, 6};
    } else {
        throw std::invalid_argument(
            fmt::format("chord \"{}\": unknown quality \"{}\"", name, quality));
    }
    return chord;
}

bool Key::Contains(int midiNote) const {
    static constexpr bool kMajor[12] = {1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};
    static constexpr bool kMinor[12] = {1, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1};
    // The tables are indexed by semitones above the tonic. % keeps the sign in C++, so a note
    // below tonicClass needs the second step: note 2 with tonic 4 gives -2, then 10.
    const int degree = ((midiNote - tonicClass) % 12 + 12) % 12;
    return mode == Mode::Major ? kMajor[degree] : kMinor[degree];
}

Key ParseKey(std::string_view tonic, std::string_view mode) {
    std::string_view rest;
    Key key;
    key.tonicClass = ParsePitchClass(tonic, &rest);
    if (!rest.empty()) {
        throw std::invalid_argument(
            fmt::format("key tonic \"{}\" is not a pitch like \"E\" or \"F#\"", tonic));
    }
    if (mode == "major") {
        key.mode = Mode::Major;
    } else if (mode == "minor") {
        key.mode = Mode::Minor;
    } else {
        throw std::invalid_argument(
            fmt::format("key mode \"{}\" is neither \"major\" nor \"minor\"", mode));
    }
    return key;
}

double MidiToHz(double midiNote) {
    // Note 69 is 440 Hz and 81, an octave up, 880 Hz; fractions give pitches between the
    // semitones.
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

}  // namespace songtool
