/*
 * Builds a chart as JSON in one pass over the onsets, counting the beats before each one to find
 * its block and, from that, its side and lane. Onsets of one block gather in an open segment,
 * which joins the track when the block changes or the onsets end. Beats and onsets must both be in
 * order of time, because the beat count only moves forward.
 */
#include "audio_chart.hpp"

#include <algorithm>
#include <cmath>

#include "battle/onset_notes.hpp"

namespace audio_chart {
namespace {

// The bounds are rounded outwards to whole numbers, so an onset at 1.7 opens a segment from 1 to
// 2.
nlohmann::ordered_json Segment(double start, double end) {
    nlohmann::ordered_json segment;
    segment["start_time"] = static_cast<int>(std::floor(start));
    segment["end_time"] = static_cast<int>(std::ceil(end));
    segment["offset_time"] = 0;
    segment["speed"] = 0;
    segment["notes"] = nlohmann::ordered_json::array();
    return segment;
}

}  // namespace

nlohmann::ordered_json BuildChart(const plat::RhythmFeatures& features, const std::string& songName,
                                  int beatsSwitchCharacter, ChartSummary& summary) {
    summary = {};
    const float tempo = features.beats.empty() ? 0.0f : features.beats.front().bpm;
    // Converting a NaN or an infinity to int is undefined, so such a tempo becomes 0, as it does
    // with no beats. Fractions are cut off: 127.9 gives 127.
    summary.bpm = std::isfinite(tempo) ? static_cast<int>(tempo) : 0;

    nlohmann::ordered_json chart;
    chart["songName"] = songName;
    chart["singer"] = nullptr;
    chart["bpm"] = summary.bpm;
    chart["speed_offset"] = 0;
    chart["num_note"] = static_cast<int>(features.onsets.size());
    chart["min_length"] = 0;
    chart["max_length"] = 0;
    nlohmann::ordered_json track = nlohmann::ordered_json::array();

    br::OnsetStrengthScale scale;
    std::size_t beatsBefore = 0;
    int currentBlock = -1;
    nlohmann::ordered_json segment;
    for (const plat::RhythmOnset& onset : features.onsets) {
        // A beat at exactly the onset's time is not counted as before it.
        while (beatsBefore < features.beats.size() && features.beats[beatsBefore].time < onset.time)
            ++beatsBefore;
        const int block = br::BeatBlock(beatsBefore, beatsSwitchCharacter);
        if (block != currentBlock) {
            // The value -1 means that no segment is open yet. Blocks without onsets leave no
            // segment behind.
            if (currentBlock >= 0) track.push_back(std::move(segment));
            segment = Segment(onset.time, onset.time);
            currentBlock = block;
        }
        const bool oddBlock = block % 2 == 1;
        const bool isPlayer = br::IsPlayerBlock(oddBlock, false, false);
        const int noteId = scale.NoteId(onset.strength, oddBlock);
        (isPlayer ? summary.playerNotes : summary.opponentNotes)++;

        nlohmann::ordered_json note;
        note["note_id"] = noteId;
        note["start_time"] = onset.time;
        note["length"] = 0;
        nlohmann::ordered_json group;
        group["num"] = 1;
        group["note_id"] = noteId;
        group["mustHitSection"] = isPlayer;
        group["start_time"] = onset.time;
        group["length"] = 0;
        group["notes"] = nlohmann::ordered_json::array({note});
        // Each row of notes is an array holding one group, which in turn holds one note.
        segment["notes"].push_back(nlohmann::ordered_json::array({group}));
        segment["end_time"] = static_cast<int>(std::ceil(onset.time));
    }
    // The last segment has no later block to close it; without onsets the track stays empty.
    if (currentBlock >= 0) track.push_back(std::move(segment));
    summary.segments = static_cast<int>(track.size());
    chart["track_1"] = std::move(track);
    return chart;
}

}  // namespace audio_chart
