#pragma once
// Every drum hit of a song, read from the sections' grooves bar by bar: the renderer plays them
// and the note events take the hits of the sung sections as accents.
#include <vector>

#include "song_description.hpp"

namespace songtool {

enum class Drum { Kick, Snare, Hat, OpenHat };

struct DrumHit {
    double beat = 0.0;  // from the start of the song
    Drum drum = Drum::Kick;
    int section = 0;
};

// In beat order; hits on the same sixteenth come kick, snare, hat, open hat.
std::vector<DrumHit> ListDrumHits(const SongDescription& song);

// Beat at which each section starts.
std::vector<double> SectionStartBeats(const SongDescription& song);

}  // namespace songtool
