/*
 * Turns a parsed song and its note events into two tracks of equal length, mixing sounds
 * additively into a StereoBuffer. Drums, bass and chords take their times from the beats in the
 * description while the lead takes them from the events, so both arguments must come from the same
 * song. RenderSong runs the stages in a fixed order: instruments first, then the echo on the voice
 * alone, and the tanh stage last on each track, since it is not linear and has to see the finished
 * mix.
 */
#include "song_renderer.hpp"

#include <cmath>

#include "drum_hits.hpp"
#include "drum_kit.hpp"
#include "formant_voice.hpp"
#include "synth_voice.hpp"

namespace songtool {

namespace {

// Chord tones folded into one octave above the E below the chord octave's C, so that changes
// between chords move by small steps.
std::vector<int> Voicing(const Chord& chord, int octave) {
    // With octave 4, low is 64 and the tones land in 64 to 75: a C major triad (0, 4, 7) becomes
    // 72, 64, 67 and a G major one 67, 71, 74. They stay in interval order, not pitch order.
    const int low = 12 * (octave + 1) + 4;
    std::vector<int> tones;
    for (int interval : chord.intervals) {
        const int pitchClass = (chord.rootClass + interval) % 12;
        // Adding 12 before the last modulo keeps the remainder from going negative when the pitch
        // class is below that of low, as 0 is against 4.
        tones.push_back(low + ((pitchClass - low % 12) + 12) % 12);
    }
    return tones;
}

// Calls `play(step, gateSteps)` for each hit of a one-bar pattern; a hit lasts until the next.
template <class Play>
void ForEachPatternHit(const std::string& pattern, Play play) {
    // "..x.x..." gives play(2, 2) and play(4, 4). The last hit runs to the end of the pattern and
    // never into the next bar. Any character but '.' counts as a hit, which lets the bass pattern
    // use several letters.
    const int steps = static_cast<int>(pattern.size());
    for (int step = 0; step < steps; ++step) {
        if (pattern[static_cast<size_t>(step)] == '.') continue;
        int next = step + 1;
        while (next < steps && pattern[static_cast<size_t>(next)] == '.')
            ++next;
        play(step, next - step);
    }
}

void RenderDrums(const SongDescription& song, StereoBuffer& out) {
    // One generator, seeded from the song, is handed to the hits in list order, so that order is
    // part of what makes the result repeatable.
    Noise noise(song.seed);
    for (const DrumHit& hit : ListDrumHits(song)) {
        const size_t frame = FrameAt(BeatTime(hit.beat, song.bpm));
        switch (hit.drum) {
            case Drum::Kick:
                RenderKick(out, frame, song.drums.kick, noise);
                break;
            case Drum::Snare:
                RenderSnare(out, frame, song.drums.snare, noise);
                break;
            case Drum::Hat:
                RenderHat(out, frame, song.drums.hat, false, noise);
                break;
            case Drum::OpenHat:
                RenderHat(out, frame, song.drums.hat, true, noise);
                break;
        }
    }
}

void RenderBassAndChords(const SongDescription& song, StereoBuffer& out) {
    VoicePatch bass{.wave = song.bass.wave,
                    .attack = 0.004f,
                    .decay = 0.15f,
                    .sustain = 0.8f,
                    .release = 0.04f,
                    .cutoffStart = song.bass.cutoff * 2.5f,
                    .cutoffEnd = song.bass.cutoff,
                    .cutoffTime = 0.08f,
                    .resonance = 1.2f,
                    .gain = song.bass.gain};
    const bool pad = song.chords.kind == ChordKind::Pad;
    VoicePatch chord = pad ? VoicePatch{.wave = song.chords.wave,
                                        .detuneCents = 9.0f,
                                        .attack = 0.25f,
                                        .decay = 0.5f,
                                        .sustain = 0.8f,
                                        .release = 0.5f,
                                        .cutoffStart = 1500.0f,
                                        .cutoffEnd = 1100.0f,
                                        .cutoffTime = 0.5f}
                           : VoicePatch{.wave = song.chords.wave,
                                        .detuneCents = 6.0f,
                                        .attack = 0.003f,
                                        .decay = 0.28f,
                                        .sustain = 0.0f,
                                        .release = 0.15f,
                                        .cutoffStart = 4500.0f,
                                        .cutoffEnd = 500.0f,
                                        .cutoffTime = 0.12f,
                                        .resonance = 1.0f};
    // Seconds per sixteenth, 0.125 at 120 bpm, used for note lengths only. Starts come from
    // absolute beats in stepFrame, so rounding to frames does not add up over the song.
    const double step = 60.0 / song.bpm / 4.0;
    const std::vector<double> starts = SectionStartBeats(song);
    for (size_t s = 0; s < song.sections.size(); ++s) {
        const Section& section = song.sections[s];
        for (int bar = 0; bar < section.bars; ++bar) {
            const double barBeat = starts[s] + bar * song.beatsPerBar;
            // Chords repeat from the section's start: two chords over five bars play 0, 1, 0, 1,
            // 0. The modulo needs at least one chord in the section.
            const Chord& harmony = section.chords[static_cast<size_t>(bar) % section.chords.size()];
            const std::vector<int> tones = Voicing(harmony, song.chords.octave);
            // Sharing the gain among the tones keeps a four-note chord level with a triad: 0.2
            // becomes 0.05 or about 0.067 per tone.
            chord.gain = song.chords.gain / static_cast<float>(tones.size());
            const auto stepFrame = [&](int at) {
                return FrameAt(BeatTime(barBeat + at / 4.0, song.bpm));
            };
            if (section.bass) {
                const int root = 12 * (song.bass.octave + 1) + harmony.rootClass;
                ForEachPatternHit(song.bass.pattern, [&](int at, int gate) {
                    const char kind = song.bass.pattern[static_cast<size_t>(at)];
                    // Octave 2 with root class 9 gives a root of 45, so 'f' plays 52 and 'o' plays
                    // 57.
                    const int note = root + (kind == 'o' ? 12 : kind == 'f' ? 7 : 0);
                    // The release begins at nine tenths of the way to the next hit, which keeps
                    // repeated notes apart.
                    RenderSynthNote(out, stepFrame(at), gate * step * 0.9, note, bass);
                });
            }
            // A pad is held for the whole bar, and its half-second release sounds on under the
            // slow attack of the next chord, blending the two. A pluck has no sustain, so it dies
            // away after its decay even when its gate is longer.
            if (pad) {
                for (int tone : tones)
                    RenderSynthNote(out, stepFrame(0), song.beatsPerBar * 4 * step, tone, chord);
            } else {
                ForEachPatternHit(song.chords.pattern, [&](int at, int gate) {
                    for (int tone : tones)
                        RenderSynthNote(out, stepFrame(at), gate * step, tone, chord);
                });
            }
        }
    }
}

// Formant leads do not come here, because RenderLead sends them to RenderSungNote; any kind other
// than Square gets the saw patch.
VoicePatch LeadPatch(const LeadStyle& lead) {
    if (lead.kind == LeadKind::Square) {
        return {.wave = Wave::Square,
                .pulseWidth = 0.35f,
                .attack = 0.01f,
                .decay = 0.2f,
                .sustain = 0.8f,
                .release = 0.08f,
                .cutoffStart = 5000.0f,
                .cutoffEnd = 3000.0f,
                .cutoffTime = 0.15f,
                .vibratoCents = 20.0f,
                .scoopSemitones = 0.4f,
                .gain = lead.gain};
    }
    return {.wave = Wave::Saw,
            .detuneCents = 8.0f,
            .attack = 0.01f,
            .decay = 0.2f,
            .sustain = 0.8f,
            .release = 0.08f,
            .cutoffStart = 4500.0f,
            .cutoffEnd = 2500.0f,
            .cutoffTime = 0.15f,
            .vibratoCents = 18.0f,
            .scoopSemitones = 0.3f,
            .gain = lead.gain};
}

// Notes are released 40 ms early but held for at least 30 ms: a length of 0.125 s gives a gate of
// 0.085 s, and 0.05 s gives 0.03 s.
void RenderLead(const SongDescription& song, const NoteEvents& events, StereoBuffer& out) {
    // Indexed by the numeric value of Side (0 to 2), so a new side needs a larger array. The
    // counts run through the whole song and do not restart at a section.
    size_t sung[3] = {0, 0, 0};  // notes sung so far per side, to walk each side's vowels
    for (const NoteEvent& note : events.notes) {
        const LeadStyle& lead = song.LeadFor(note.side);
        const double pitch = note.pitch + 12 * lead.octaveShift;
        const size_t index = sung[static_cast<int>(note.side)]++;
        const size_t frame = FrameAt(note.time);
        // A little shorter than written, so repeated notes are heard as separate syllables.
        const double gate = std::max(0.03, note.length - 0.04);
        if (lead.kind == LeadKind::Formant) {
            // With vowels "ae" a side's notes go a, e, a. The seed depends on the song and the
            // note's own start frame, so adding a note elsewhere leaves this one's seed alone.
            RenderSungNote(out, frame, gate, pitch, lead.vowels[index % lead.vowels.size()],
                           lead.gain, song.seed + frame);
        } else {
            RenderSynthNote(out, frame, gate, pitch, LeadPatch(lead));
        }
    }
}

// Ping-pong echo on a dotted eighth: first repeat left, the next right, and so on.
void AddEcho(StereoBuffer& track, int bpm) {
    constexpr float kFeedback = 0.35f, kWet = 0.25f;
    // Three quarters of a beat: 0.375 s, or 16538 frames, at 120 bpm. A track shorter than this
    // gets no echo.
    const size_t delay = FrameAt(0.75 * 60.0 / bpm);
    const size_t frames = track.Frames();
    std::vector<float> wetLeft(frames, 0.0f), wetRight(frames, 0.0f);
    // Frames must be taken in ascending order, since each reads wet values written one delay
    // earlier.
    for (size_t n = delay; n < frames; ++n) {
        const size_t d = n - delay;
        const float dry = 0.5f * (track.samples[d * 2] + track.samples[d * 2 + 1]);
        // Only the left line takes the dry signal, and each line feeds the other. A mono click of
        // 1 returns as 1 on the left, 0.35 on the right, then 0.1225 on the left, before the wet
        // gain.
        wetLeft[n] = dry + kFeedback * wetRight[d];
        wetRight[n] = kFeedback * wetLeft[d];
    }
    // The echo is mixed in only after the loop above is done; adding it there would make later dry
    // reads pick up repeats as new input.
    for (size_t n = 0; n < frames; ++n)
        track.Add(n, kWet * wetLeft[n], kWet * wetRight[n]);
}

// Leaves headroom for the game, which plays both tracks together, and rounds off rare peaks.
void Master(StereoBuffer& track) {
    // tanh is nearly straight for small samples and stays within -1 to 1 for large ones: 0.1
    // becomes about 0.07, and 1.0 about 0.60.
    constexpr float kTrackGain = 0.7f;
    for (float& sample : track.samples)
        sample = std::tanh(kTrackGain * sample);
}

}  // namespace

RenderedSong RenderSong(const SongDescription& song, const NoteEvents& events) {
    const size_t frames = FrameAt(events.lengthSeconds);
    // The events' length fixes the size of both buffers, and whatever rings past it is dropped by
    // StereoBuffer::Add.
    RenderedSong rendered{StereoBuffer(frames), StereoBuffer(frames)};
    RenderDrums(song, rendered.instrumental);
    RenderBassAndChords(song, rendered.instrumental);
    RenderLead(song, events, rendered.voice);
    AddEcho(rendered.voice, song.bpm);
    Master(rendered.instrumental);
    Master(rendered.voice);
    return rendered;
}

}  // namespace songtool
