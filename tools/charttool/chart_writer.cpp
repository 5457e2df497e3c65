/*
 * Builds the chart as JSON in long keys, shortens the keys, and proves the text by reading it
 * back. ChartToJson makes the reference value; ChartText runs it through WithShortKeys, expands
 * the resulting text again with ExpandShortKeys and compares the parsed result with the reference.
 * Shortening and expansion must therefore use the same key table.
 */
#include "chart_writer.hpp"

#include <cmath>

#include "short_keys.hpp"

namespace charttool {

namespace {

using nlohmann::ordered_json;

// Segment bounds are whole milliseconds, rounded to the nearest (12.3456 s gives 12346), while
// note times stay in seconds.
int Milliseconds(double seconds) {
    return static_cast<int>(std::lround(seconds * 1000.0));
}

// Builds a new value recursively, renaming object keys at every depth; texts and numbers come back
// untouched, and the order of members is kept.
ordered_json WithShortKeys(const ordered_json& value) {
    if (value.is_array()) {
        ordered_json array = ordered_json::array();
        for (const ordered_json& item : value)
            array.push_back(WithShortKeys(item));
        return array;
    }
    if (!value.is_object()) return value;
    ordered_json object = ordered_json::object();
    for (const auto& [key, item] : value.items())
        object[std::string(ShortFormOf(key))] = WithShortKeys(item);
    return object;
}

}  // namespace

ordered_json ChartToJson(const Chart& chart) {
    ordered_json track = ordered_json::array();
    int number = 0;
    for (const ChartSegment& segment : chart.segments) {
        ordered_json rows = ordered_json::array();
        for (const ChartNote& note : segment.notes) {
            const ordered_json chartNote = {{"note_id", note.lane},
                                            {"vol", 1.0},
                                            {"start_time", note.time},
                                            {"length", note.length},
                                            {"sub_size_y", 0.0}};
            // `num` counts from 1 across the whole chart and does not restart with each segment.
            const ordered_json group = {{"num", ++number},
                                        {"note_id", note.lane},
                                        {"mustHitSection", note.player},
                                        {"note_tag", ""},
                                        {"length", note.length},
                                        {"size_y", 0.0},
                                        {"start_time", note.time},
                                        {"notes", ordered_json::array({chartNote})}};
            rows.push_back(ordered_json::array(
                {group}));  // one group per row: the lead sings one note at a time
        }
        track.push_back({{"start_time", Milliseconds(segment.startTime)},
                         {"end_time", Milliseconds(segment.endTime)},
                         {"speed", 1.0},
                         {"offset_time", 0},
                         {"segment_name", segment.name},
                         {"notes", std::move(rows)}});
    }
    return {{"bpm", chart.bpm},
            {"speed_offset", 0.0},
            {"num_note", chart.NoteCount()},
            {"min_length", 0},
            {"max_length", 0},
            {"songName", chart.songName},
            {"singer", chart.singer},
            {"track_1", std::move(track)}};
}

std::string ChartText(const Chart& chart) {
    const ordered_json longForm = ChartToJson(chart);
    std::string text = WithShortKeys(longForm).dump();
    ordered_json readBack;
    try {
        // The expansion also rewrites text inside values. A name with a line break before a "1" is
        // dumped as \n1, and its "n1" becomes "length", leaving an escape that JSON does not know,
        // so the parse throws.
        readBack = ordered_json::parse(ExpandShortKeys(text));
    } catch (const ordered_json::exception& error) {
        throw ChartError(
            std::string("the chart text would not parse once its short keys are expanded: ") +
            error.what());
    }
    // A song called "Lava1" still parses but comes back as "Lavsinger", so it is caught here.
    if (readBack != longForm) {
        throw ChartError(
            "the chart would read back changed once its short keys are expanded: a song, singer or "
            "section name holds one of the short keys a1..q1");
    }
    return text + "\n";
}

}  // namespace charttool
