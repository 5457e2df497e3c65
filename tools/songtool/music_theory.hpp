#pragma once
// Pitch names, chords and keys for song descriptions: "F#4" is a MIDI note number, "Am7" a root
// with intervals, "E minor" the scale a melody is checked against.
#include <string_view>
#include <vector>

namespace songtool {

// Middle C ("C4") is MIDI note 60.
int ParseNoteName(std::string_view name);

// Pitch class 0..11 of a note letter with an optional '#' or 'b' ("Bb" is 10); the rest of the
// text after the pitch class is returned in `rest`.
int ParsePitchClass(std::string_view text, std::string_view* rest);

struct Chord {
    int rootClass = 0;           // 0..11
    std::vector<int> intervals;  // semitones above the root, 0 first
};

// A root ("C", "F#", "Bb") followed by one of "", "m", "7", "m7", "maj7", "sus2", "sus4", "dim".
Chord ParseChord(std::string_view name);

enum class Mode { Major, Minor };

struct Key {
    int tonicClass = 0;
    Mode mode = Mode::Major;

    // Minor keys also accept their raised sixth and seventh, as melodic and harmonic minor do.
    bool Contains(int midiNote) const;
};

Key ParseKey(std::string_view tonic, std::string_view mode);

double MidiToHz(double midiNote);

}  // namespace songtool
