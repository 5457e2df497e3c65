/*
 * Turns the sections' step patterns into a flat list of timed hits. ListDrumHits takes each
 * section's offset from SectionStartBeats, then walks bars, sixteenth steps and drums in that
 * nesting, which yields the promised order without a sort.
 */
#include "drum_hits.hpp"

namespace songtool {

std::vector<double> SectionStartBeats(const SongDescription& song) {
    std::vector<double> starts;
    double beat = 0.0;
    for (const Section& section : song.sections) {
        starts.push_back(beat);
        beat += section.bars * song.beatsPerBar;
    }
    return starts;
}

std::vector<DrumHit> ListDrumHits(const SongDescription& song) {
    std::vector<DrumHit> hits;
    const std::vector<double> starts = SectionStartBeats(song);
    for (size_t s = 0; s < song.sections.size(); ++s) {
        const Section& section = song.sections[s];
        for (int bar = 0; bar < section.bars; ++bar) {
            const bool lastBar = bar == section.bars - 1;
            // The fill replaces the groove in the last bar, so a one-bar section with a fill plays
            // only the fill. A section without a groove can still play its fill.
            const std::optional<Groove>& groove =
                (lastBar && section.fill) ? section.fill : section.groove;
            if (!groove) continue;
            const std::pair<const std::string*, Drum> lines[] = {{&groove->kick, Drum::Kick},
                                                                 {&groove->snare, Drum::Snare},
                                                                 {&groove->hat, Drum::Hat},
                                                                 {&groove->openHat, Drum::OpenHat}};
            for (int step = 0; step < song.StepsPerBar(); ++step) {
                for (const auto& [pattern, drum] : lines) {
                    // Patterns are indexed unchecked and need at least StepsPerBar() characters.
                    if ((*pattern)[static_cast<size_t>(step)] != 'x') continue;
                    // In 4/4, step 6 of bar 2 in a section starting at beat 16 falls on 16 + 8 +
                    // 1.5 = 25.5.
                    hits.push_back({starts[s] + bar * song.beatsPerBar + step / 4.0, drum,
                                    static_cast<int>(s)});
                }
            }
        }
    }
    return hits;
}

}  // namespace songtool
