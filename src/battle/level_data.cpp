/*
 * Loads a song's chart from JSON text into a LevelData. The constructor runs a ChartLoader, which
 * picks the text, expands its keys and either takes the streamed reader's result or parses a whole
 * document and walks it from header to segments, rows, groups and notes. A bad single value is
 * reported and reading goes on; a wrong structure is reported and ends the load by throwing
 * LoadEnded, which the constructor catches. Values are written straight into the LevelData, so a
 * load that ends early leaves what was read so far.
 */
#include "battle/level_data.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <utility>

#include "battle/chart_short_keys.hpp"
#include "battle/chart_stream_reader.hpp"
#include "battle/chart_values.hpp"
#include "engine/core/log.hpp"

namespace br {
namespace {

using json = ChartJson;

// Thrown inside the loader to end a load; never leaves the constructor.
struct LoadEnded {};

// Where the loader is in the document, turned into a path only when a problem is reported.
struct Where {
    // An index of -1 means that level has not been reached. Levels are filled from the outside in,
    // and PathOf stops at the first one unset.
    int segment = -1;
    int row = -1;
    int group = -1;
    std::string_view list;  // "notes" or "extra_notes" of a group
    int item = -1;
};

// Segment 2, row 0, group 1, list "notes", item 3 and key "vol" give
// "track_1[2].notes[0][1].notes[3].vol". With nothing set the path is the key alone, as "bpm", and
// it is empty for a problem of the whole chart.
std::string PathOf(const Where& where, std::string_view key) {
    std::string path;
    if (where.segment >= 0) {
        path = fmt::format("track_1[{}]", where.segment);
        if (where.row >= 0) {
            path += fmt::format(".notes[{}]", where.row);
            if (where.group >= 0) {
                path += fmt::format("[{}]", where.group);
                if (!where.list.empty()) {
                    path += fmt::format(".{}", where.list);
                    if (where.item >= 0) path += fmt::format("[{}]", where.item);
                }
            }
        }
    }
    if (!key.empty()) {
        if (!path.empty()) path += '.';
        path += key;
    }
    return path;
}

// The member under `key`, none when it is missing; `Json` is json or const json.
template <class Json>
Json* Member(Json& object, std::string_view key) {
    // A key that holds null is still found: callers get a pointer to a null value, not none.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Serves one load. It keeps a reference to the LevelData and a view of the file name, so both must
// outlive it.
class ChartLoader {
public:
    ChartLoader(LevelData& data, std::string_view fileName, ChartProblems* problems)
        : data_(data), fileName_(fileName), problems_(problems) {}

    void Load(const ChartSources& sources, std::string songId, ChartReading reading) {
        std::string text = ChooseText(sources);
        ExpandShortKeys(text);
        if (reading == ChartReading::Streamed) {
            // The streamed reader either does the whole job or returns false. The text and the
            // song id are not moved into this call because the document reader below needs them
            // when it does.
            if (ReadCleanChart(text, songId, sources.tuning, data_)) return;
            // Clears whatever the streamed attempt may have left, so the second reading starts
            // from default values.
            data_ = LevelData{};
        }
        json document = Parse(std::move(text));
        if (!document.is_object())
            End({}, {}, "the chart " + DescribeWrongKind(document, "an object"));
        ReadHeader(document, std::move(songId), sources.tuning);
        ReadSegments(document);
    }

    void Report(ChartProblem problem) {
        if (problem.effect == ChartProblemEffect::LoadEnded)
            eng::Log::Error("Chart load failed :: {}: {}", fileName_, Describe(problem));
        else
            eng::Log::Warning("Chart problem :: {}: {}", fileName_, Describe(problem));
        // Moved last, after the log lines above have read it. Without a list from the caller a
        // problem is only logged.
        if (problems_) problems_->push_back(std::move(problem));
    }

private:
    // Ends the load: logs the problem and stops reading.
    [[noreturn]] void End(const Where& where, std::string_view key, std::string message) {
        Report({PathOf(where, key), std::move(message), ChartProblemEffect::LoadEnded});
        throw LoadEnded{};
    }

    std::string ChooseText(const ChartSources& sources) {
        // Stage charts take precedence over both files. Once a stage has any, a difficulty outside
        // the list ends the load instead of falling back: three texts serve difficulties 0 to 2.
        if (!sources.stageCharts.empty()) {
            const int difficulty = sources.difficulty;
            if (difficulty < 0 ||
                static_cast<std::size_t>(difficulty) >= sources.stageCharts.size())
                End({}, {},
                    fmt::format("the stage has {} chart texts and none for difficulty {}",
                                sources.stageCharts.size(), difficulty));
            eng::Log::Info("Chart :: {} :: from the stage", fileName_);
            return sources.stageCharts[static_cast<std::size_t>(difficulty)];
        }
        const std::string downloaded = fmt::format("/{}.json", fileName_);
        // The downloaded file is asked for before the built-in one, so it replaces a chart of the
        // same name. A reader that is not set is passed over like a file that does not exist.
        if (sources.readDataFile)
            if (std::optional<std::string> text = sources.readDataFile(downloaded)) {
                eng::Log::Info("Chart :: {} :: from the data folder", fileName_);
                return std::move(*text);
            }
        const std::string resource = fmt::format("Level/{}", fileName_);
        if (sources.readResource)
            if (std::optional<std::string> text = sources.readResource(resource)) {
                eng::Log::Info("Chart :: {} :: built in", fileName_);
                return std::move(*text);
            }
        End({}, {}, fmt::format("no chart text: neither {} nor {} exists", downloaded, resource));
    }

    json Parse(std::string text) {
        try {
            // The text is not moved in, as the handler below may have to repair it and parse it
            // again. out_of_range has to be caught ahead of its base class exception, or the
            // repair would never run.
            return json::parse(text);
        } catch (const json::out_of_range&) {
            // A number too large for a double: quote it so that it reads as missing like any
            // other number that is not finite, and read the text once more.
            QuoteOverflowingNumbers(text);
        } catch (const json::exception& error) {
            End({}, {}, ParseFailure(error));
        }
        try {
            return json::parse(text);
        } catch (const json::exception& error) {
            End({}, {}, ParseFailure(error));
        }
    }

    // The reader's message without its exception id ("[json.exception.parse_error.101] ").
    static std::string ParseFailure(const json::exception& error) {
        std::string_view message = error.what();
        if (const auto end = message.find("] ");
            message.starts_with("[json.") && end != message.npos)
            message.remove_prefix(end + 2);
        return fmt::format("not valid JSON: {}", message);
    }

    // Copies the text, putting quotes around numbers that overflow: {"vol":1e999} becomes
    // {"vol":"1e999"}. Numbers that fit keep their exact spelling.
    static void QuoteOverflowingNumbers(std::string& text) {
        std::string quoted;
        // The spare 16 characters hold the quotes of eight such numbers; with more the string just
        // grows.
        quoted.reserve(text.size() + 16);
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            // Strings are copied whole, so digits inside a song name are never taken for a number.
            if (c == '"') {
                const std::size_t start = i++;
                // A backslash skips the character after it too, so an escaped quote does not end
                // the string.
                while (i < text.size() && text[i] != '"')
                    i += text[i] == '\\' ? 2 : 1;
                // Steps over the closing quote. In an unterminated string i may already be past
                // the end, and the bound keeps the copy inside the text.
                i = std::min(i + 1, text.size());
                quoted.append(text, start, i - start);
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                const std::size_t start = i;
                while (i < text.size() &&
                       std::string_view("0123456789+-.eE").find(text[i]) != std::string_view::npos)
                    ++i;
                const std::string token = text.substr(start, i - start);
                // strtod returns infinity of either sign on overflow. A number too small for a
                // double comes back as 0 or close to it and is left unquoted.
                const bool overflows = std::isinf(std::strtod(token.c_str(), nullptr));
                if (overflows) quoted += '"';
                quoted += token;
                if (overflows) quoted += '"';
            } else {
                quoted += c;
                ++i;
            }
        }
        text.swap(quoted);
    }

    // This and the next three readers share one pattern: the value reader gets the member or none,
    // and Checked reports any issue and passes the value on.
    int Int(const json& object, std::string_view key, const Where& where) {
        return Checked(ReadInt(Member(object, key)), object, key, where, "an int");
    }
    float Float(const json& object, std::string_view key, const Where& where) {
        return Checked(ReadFloat(Member(object, key)), object, key, where, "a float");
    }
    bool Bool(const json& object, std::string_view key, const Where& where) {
        return Checked(ReadBool(Member(object, key)), object, key, where, "a flag");
    }
    std::optional<std::string> Text(const json& object, std::string_view key, const Where& where) {
        return Checked(ReadText(Member(object, key)), object, key, where, "a text");
    }

    template <class T>
    T Checked(ValueRead<T> read, const json& object, std::string_view key, const Where& where,
              std::string_view expected) {
        // The dereference relies on the value readers raising an issue only for a member that
        // exists; a missing key has to come back as None.
        if (read.issue != ValueIssue::None)
            Report({PathOf(where, key), DescribeIssue(read.issue, *Member(object, key), expected),
                    ChartProblemEffect::ReadAsMissing});
        return std::move(read.value);
    }

    // The array under `key`; none when the key is missing. Anything else ends the load.
    template <class Json>
    Json* List(Json& object, std::string_view key, const Where& where) {
        Json* list = Member(object, key);
        // A null under the key is not an array either, so it ends the load, while a missing key
        // does not.
        if (list != nullptr && !list->is_array())
            End(where, key, DescribeWrongKind(*list, "an array"));
        return list;
    }

    void ReadHeader(const json& document, std::string songId, const ChartTuning& tuning) {
        const Where top;
        data_.minLength = Int(document, "min_length", top);
        data_.maxLength = Int(document, "max_length", top);
        data_.songId = std::move(songId);
        data_.songName = Text(document, "songName", top);
        data_.singer = Text(document, "singer", top);
        data_.numNote = Int(document, "num_note", top);
        data_.bpm = Int(document, "bpm", top);
        data_.speedOffset = Float(document, "speed_offset", top);
        const json* star1 = Member(document, "score_star_1");
        // The first score decides for all three. If it is missing or null, the other two are not
        // even read and the defaults apply; a first score of the wrong kind still counts as given.
        const bool given = star1 != nullptr && !star1->is_null();
        if (given) {
            data_.scoreStar1 = Int(document, "score_star_1", top);
            data_.scoreStar2 = Int(document, "score_star_2", top);
            data_.scoreStar3 = Int(document, "score_star_3", top);
        }
        // Comes after num_note has been read, because the star note counts are worked out from it.
        data_.ApplyStarRules(given ? LevelData::StarScores::Given : LevelData::StarScores::Missing,
                             tuning);
    }

    // The document is not const here because ReadSegment moves each segment's name out of it.
    void ReadSegments(json& document) {
        data_.segments.clear();
        json* track = List(document, "track_1", {});
        // A chart without track_1 loads with no segments and no report.
        if (track == nullptr) return;
        for (std::size_t i = 0; i < track->size(); ++i) {
            Where where;
            where.segment = static_cast<int>(i);
            json& segment = (*track)[i];
            if (!segment.is_object()) End(where, {}, DescribeWrongKind(segment, "an object"));
            // A segment is added only once it has been read in full. If the load ends inside
            // segment 2, segments 0 and 1 stay and nothing of 2 is kept.
            data_.segments.push_back(ReadSegment(segment, where));
        }
    }

    // `where` is taken by value, so the row numbers set below do not reach the caller's copy.
    SegmentData ReadSegment(json& segment, Where where) {
        SegmentData result;
        result.startTime = Int(segment, "start_time", where);
        result.endTime = Int(segment, "end_time", where);
        result.speed = Float(segment, "speed", where);
        result.offsetTime = Int(segment, "offset_time", where);
        // Moved out rather than copied: copying a JSON value recurses once per level.
        if (json* name = Member(segment, "segment_name")) result.segmentName = std::move(*name);
        const json* rows = List(segment, "notes", where);
        if (rows == nullptr || rows->empty()) {
            Report({PathOf(where, "notes"), "the segment has no rows",
                    ChartProblemEffect::PassedOver});
            return result;
        }
        result.notes.reserve(rows->size());
        for (std::size_t r = 0; r < rows->size(); ++r) {
            where.row = static_cast<int>(r);
            // The segment's speed is handed down to the groups, so it must be read before the
            // rows. A row without groups is still added, which keeps row numbers equal to those in
            // the chart.
            result.notes.push_back(ReadRow((*rows)[r], result.speed, where));
        }
        return result;
    }

    RowData ReadRow(const json& row, float speed, Where where) {
        if (!row.is_array()) End(where, {}, DescribeWrongKind(row, "an array"));
        RowData groups;
        if (row.empty()) {
            Report({PathOf(where, {}), "the row has no groups", ChartProblemEffect::PassedOver});
            return groups;
        }
        groups.reserve(row.size());
        for (std::size_t g = 0; g < row.size(); ++g) {
            where.group = static_cast<int>(g);
            groups.push_back(ReadGroup(row[g], speed, where));
        }
        // Only the first group is checked, and it is kept even without notes. The group number is
        // set back to 0 because the loop left it at the last group, which would put the wrong
        // index in the path.
        if (groups.front().notes.empty()) {
            where.group = 0;
            Report({PathOf(where, "notes"), "the row's first group has no chart notes",
                    ChartProblemEffect::PassedOver});
        }
        return groups;
    }

    GroupData ReadGroup(const json& group, float segmentSpeed, const Where& where) {
        if (!group.is_object()) End(where, {}, DescribeWrongKind(group, "an object"));
        GroupData result;
        result.notes = ReadNotes(group, "notes", where);
        result.extraNotes = ReadNotes(group, "extra_notes", where);
        result.num = Int(group, "num", where);
        result.noteId = Int(group, "note_id", where);
        result.mustHitSection = Bool(group, "mustHitSection", where);
        const json* tag = Member(group, "note_tag");
        result.noteTag = Checked(ReadTagText(tag), group, "note_tag", where, "a tag");
        result.length = Float(group, "length", where);
        result.sizeY = Float(group, "size_y", where);
        result.startTime = Float(group, "start_time", where);
        // A group has no speed of its own in the chart; it takes that of its segment.
        result.speed = segmentSpeed;
        if (eng::Log::Enabled(eng::LogLevel::Info)) {
            // get_ref is valid only on a string, so other kinds of tag are logged in the form they
            // were read as.
            const bool plain = tag != nullptr && tag->is_string();
            eng::Log::Info(">>>> tag :: {} -- mustHit :: {}",
                           plain ? tag->get_ref<const std::string&>() : result.noteTag,
                           result.mustHitSection ? "True" : "False");
        }
        return result;
    }

    std::vector<NoteData> ReadNotes(const json& group, std::string_view key, Where where) {
        std::vector<NoteData> notes;
        const json* items = List(group, key, where);
        if (items == nullptr) return notes;
        // Only extra notes have an offset_time. For plain notes the key is not looked at and the
        // offset is 0.
        const bool extra = key == "extra_notes";
        where.list = key;
        notes.reserve(items->size());
        for (std::size_t n = 0; n < items->size(); ++n) {
            where.item = static_cast<int>(n);
            const json& item = (*items)[n];
            if (!item.is_object()) End(where, {}, DescribeWrongKind(item, "an object"));
            const int noteId = Int(item, "note_id", where);
            const float volume = Float(item, "vol", where);
            const float startTime = Float(item, "start_time", where);
            const float length = Float(item, "length", where);
            const int offsetTime = extra ? Int(item, "offset_time", where) : 0;
            const float subSizeY = Float(item, "sub_size_y", where);
            notes.emplace_back(noteId, volume, startTime, length, offsetTime, subSizeY);
        }
        return notes;
    }

    LevelData& data_;
    std::string_view fileName_;
    ChartProblems* problems_;
};

}  // namespace

// Builds the logged text, for example "track_1[0].notes: the segment has no rows (passed over)". A
// problem without a path starts with its message.
std::string Describe(const ChartProblem& problem) {
    const char* effect = "";
    switch (problem.effect) {
        case ChartProblemEffect::LoadEnded:
            effect = "the load ends here";
            break;
        case ChartProblemEffect::ReadAsMissing:
            effect = "read as missing";
            break;
        case ChartProblemEffect::PassedOver:
            effect = "passed over";
            break;
        case ChartProblemEffect::RowWaits:
            effect = "it comes out after that row";
            break;
    }
    if (problem.path.empty()) return fmt::format("{} ({})", problem.message, effect);
    return fmt::format("{}: {} ({})", problem.path, problem.message, effect);
}

void LevelData::ApplyStarRules(StarScores scores, const ChartTuning& tuning) {
    // Only the scores depend on this case. The note counts below are worked out again on every
    // call, even when the chart gives its own scores.
    if (scores == StarScores::Missing) {
        scoreStar1 = tuning.defaultScoreStar1;
        scoreStar2 = tuning.defaultScoreStar2;
        scoreStar3 = tuning.defaultScoreStar3;
    }
    const auto notesFor = [this](float ratio) {
        // Rounds down in double precision, where a float ratio keeps its small error: 0.7f is
        // slightly below 0.7, so 10 notes give 6.99999988 and thus 6. The same product in float
        // would round to 7.
        return static_cast<int>(std::floor(static_cast<double>(ratio) * numNote));
    };
    starNote1 = notesFor(tuning.starRatio1);
    starNote2 = notesFor(tuning.starRatio2);
    starNote3 = notesFor(tuning.starRatio3);
}

LevelData::LevelData(std::string songId, std::string_view fileName, const ChartSources& sources,
                     ChartProblems* problems, ChartReading reading) {
    eng::Log::Info("Load file name {}", fileName);
    ChartLoader loader(*this, fileName, problems);
    // Neither a LoadEnded nor a standard exception leaves the constructor, so the object exists
    // after a failed load too. A caller learns of the failure from a LoadEnded entry in
    // `problems`, if it passed a list.
    try {
        loader.Load(sources, std::move(songId), reading);
    } catch (const LoadEnded&) {
        // Logged where it happened; what was read before stays.
    } catch (const std::exception& error) {
        // An exception from elsewhere, such as one thrown by a source reader, carries no position,
        // so the path stays empty.
        loader.Report({"", error.what(), ChartProblemEffect::LoadEnded});
    }
}

float LevelData::NoteSpeed(float baseSpeed) const {
    const float speed = baseSpeed + speedOffset;
    // The offset may slow notes but not stop or reverse them. A base of 5 with an offset of -2
    // gives 3; with -5 or -6 the offset is dropped and the speed is 5.
    return speed > 0.0f ? speed : baseSpeed;
}

}  // namespace br
