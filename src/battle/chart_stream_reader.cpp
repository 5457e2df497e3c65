/*
 * Reads chart text in a single SAX pass straight into LevelData, without building a JSON document.
 * A stack of levels mirrors the open objects and arrays: a key event notes which field comes next,
 * and the value event that follows converts the value and stores it in the newest segment, group
 * or note. Only a clean chart is accepted; a wrong type, a repeated known key or an unplayable row
 * stops the parse, and ReadCleanChart returns false. After a full read it sets the song id and
 * applies the star rules.
 */
#include "battle/chart_stream_reader.hpp"

#include <array>
#include <vector>

#include "battle/chart_values.hpp"
#include "engine/core/log.hpp"

namespace br {
namespace {

using json = ChartJson;

// What the value being read belongs to.
enum class Frame { Top, Track, Segment, Rows, Row, Group, Notes, ExtraNotes, Note, Skip };

// The keys each kind of object reads, by their number in its table.
constexpr std::array<std::string_view, 11> kTopKeys = {
    "min_length",   "max_length",   "songName",     "singer",       "num_note", "bpm",
    "speed_offset", "score_star_1", "score_star_2", "score_star_3", "track_1"};
constexpr std::array<std::string_view, 6> kSegmentKeys = {"start_time",  "end_time",     "speed",
                                                          "offset_time", "segment_name", "notes"};
constexpr std::array<std::string_view, 9> kGroupKeys = {"num",        "note_id", "mustHitSection",
                                                        "note_tag",   "length",  "size_y",
                                                        "start_time", "notes",   "extra_notes"};
constexpr std::array<std::string_view, 6> kNoteKeys = {"note_id", "vol",         "start_time",
                                                       "length",  "offset_time", "sub_size_y"};

// Each value is the position of its key in the matching table above, so a table and its enum must
// change together. For example "track_1" is the eleventh entry of kTopKeys and kTrack is 10; in
// kSegmentKeys, "notes" is entry 5, which is kRows.
enum TopKey {
    kMinLength,
    kMaxLength,
    kSongName,
    kSinger,
    kNumNote,
    kBpm,
    kSpeedOffset,
    kStar1,
    kStar2,
    kStar3,
    kTrack
};
enum SegmentKey { kSegmentStart, kSegmentEnd, kSegmentSpeed, kSegmentOffset, kSegmentName, kRows };
enum GroupKey {
    kNum,
    kGroupNoteId,
    kMustHit,
    kTag,
    kGroupLength,
    kSizeY,
    kGroupStart,
    kNotes,
    kExtraNotes
};
enum NoteKey { kNoteId, kVolume, kNoteStart, kNoteLength, kNoteOffset, kSubSizeY };

// Outside every table's range. It must be tested for before a key number is used as a shift count,
// since shifting by a negative number is undefined.
constexpr int kUnknownKey = -1;

template <std::size_t N>
int KeyNumber(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (std::size_t i = 0; i < N; ++i)
        if (keys[i] == key) return static_cast<int>(i);
    return kUnknownKey;
}

struct Level {
    Frame frame;
    int key = kUnknownKey;  // of the value coming next, in an object
    unsigned seen = 0;      // keys met so far, in an object
    // A skipped value takes one level however deep it nests. For an unknown key holding [[1],2],
    // the outer bracket pushes Skip with depth 0, the inner one raises it to 1 and its end lowers
    // it to 0; the outer end gives -1, which pops the level.
    int depth = 0;          // nesting inside a skipped value
};

// The SAX handler. Every event returns false once the chart is not clean, which stops the parse.
class StreamReader {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    // The deepest stack is nine levels: top, track, segment, rows, row, group, notes, note and a
    // skipped value. With 16 reserved, pushing does not reallocate.
    explicit StreamReader(LevelData& data) : data_(data) { levels_.reserve(16); }

    bool Finished() const { return finished_; }
    bool StarScoresGiven() const { return starScoresGiven_; }

    // Scalar events are wrapped in a JSON value, so one path with one set of read functions
    // handles them whatever their type.
    bool null() { return Scalar(json(nullptr)); }
    bool boolean(bool value) { return Scalar(json(value)); }
    bool number_integer(number_integer_t value) { return Scalar(json(value)); }
    bool number_unsigned(number_unsigned_t value) { return Scalar(json(value)); }
    bool number_float(number_float_t value, const string_t&) { return Scalar(json(value)); }
    bool string(string_t& value) { return Scalar(json(std::move(value))); }
    // JSON text has no binary values; the SAX interface asks for the method all the same.
    bool binary(binary_t&) { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

    // Appends the new segment, group or note before pushing its level, because the value events
    // write to the last element of each list. An object is also accepted under an unknown key,
    // where it is skipped; under a known key or directly inside the rows list it ends the read.
    bool start_object(std::size_t) {
        if (levels_.empty()) return Push(Frame::Top);
        Level& top = levels_.back();
        switch (top.frame) {
            case Frame::Track:
                data_.segments.emplace_back();
                return Push(Frame::Segment);
            case Frame::Row:
                Rows().back().emplace_back();
                return Push(Frame::Group);
            case Frame::Notes:
                Group().notes.emplace_back();
                return Push(Frame::Note);
            case Frame::ExtraNotes:
                Group().extraNotes.emplace_back();
                return Push(Frame::Note);
            case Frame::Skip:
                ++top.depth;
                return true;
            default:
                return IsObject(top.frame) && top.key == kUnknownKey && Push(Frame::Skip);
        }
    }

    bool start_array(std::size_t) {
        // The outermost value of a chart has to be an object.
        if (levels_.empty()) return false;
        Level& top = levels_.back();
        switch (top.frame) {
            case Frame::Top:
                // Of the known top keys only "track_1" takes an array. An unknown key's array is
                // skipped, and an array under any other known key ends the read.
                return top.key == kTrack ? Push(Frame::Track)
                                         : top.key == kUnknownKey && Push(Frame::Skip);
            case Frame::Segment:
                return top.key == kRows ? Push(Frame::Rows)
                                        : top.key == kUnknownKey && Push(Frame::Skip);
            case Frame::Rows:
                Rows().emplace_back();
                return Push(Frame::Row);
            case Frame::Group:
                if (top.key == kNotes) return Push(Frame::Notes);
                if (top.key == kExtraNotes) return Push(Frame::ExtraNotes);
                return top.key == kUnknownKey && Push(Frame::Skip);
            case Frame::Note:
                return top.key == kUnknownKey && Push(Frame::Skip);
            case Frame::Skip:
                ++top.depth;
                return true;
            // Reached in lists whose items must be objects, such as a row or a note list, so a
            // nested array is not clean.
            default:
                return false;
        }
    }

    bool end_object() { return End(); }
    bool end_array() { return End(); }

    // Remembers the field that the next value belongs to. Unknown keys may repeat, as their values
    // are dropped anyway.
    bool key(string_t& name) {
        Level& top = levels_.back();
        switch (top.frame) {
            case Frame::Top:
                top.key = KeyNumber(kTopKeys, name);
                break;
            case Frame::Segment:
                top.key = KeyNumber(kSegmentKeys, name);
                break;
            case Frame::Group:
                top.key = KeyNumber(kGroupKeys, name);
                break;
            case Frame::Note:
                top.key = KeyNumber(kNoteKeys, name);
                break;
            default:
                return true;  // inside a skipped value
        }
        if (top.key == kUnknownKey) return true;
        // One bit per key number; the largest table has 11 entries, so the bits fit in an
        // unsigned.
        const unsigned bit = 1u << top.key;
        if (top.seen & bit) return false;  // the document keeps the last one: read it that way
        top.seen |= bit;
        return true;
    }

private:
    static bool IsObject(Frame frame) {
        return frame == Frame::Top || frame == Frame::Segment || frame == Frame::Group ||
               frame == Frame::Note;
    }

    bool Push(Frame frame) {
        levels_.push_back({frame});
        return true;
    }

    // Both accessors return the newest element and need one to exist. That holds while a level for
    // it is open, as elements are appended before their level is pushed.
    std::vector<RowData>& Rows() { return data_.segments.back().notes; }
    GroupData& Group() { return Rows().back().back(); }

    bool End() {
        Level& top = levels_.back();
        // Inside a skipped value, a depth still at 0 or more means a nested end; only the end of
        // the skipped value itself goes on to the pop.
        if (top.frame == Frame::Skip && --top.depth >= 0) return true;
        // Copied because pop_back destroys the level that top refers to.
        const Frame frame = top.frame;
        levels_.pop_back();
        switch (frame) {
            case Frame::Top:
                finished_ = true;
                return true;
            case Frame::Segment: {
                SegmentData& segment = data_.segments.back();
                if (segment.notes.empty()) return false;  // passed over: reported by the document
                // Done at the segment's end because "speed" may stand after "notes" in the text,
                // when the groups have already been read.
                for (RowData& row : segment.notes)
                    for (GroupData& group : row)
                        group.speed = segment.speed;
                return true;
            }
            case Frame::Row:
                // Requires a first group with at least one chart note, the same condition by which
                // ChartCursor decides that a row is playable. Later groups in the row may be
                // without notes.
                return !Rows().back().empty() && !Rows().back().front().notes.empty();
            default:
                return true;
        }
    }

    template <class T>
    bool Take(ValueRead<T> read, T& field) {
        // On an issue the field keeps its earlier value, and the false return stops the parse.
        if (read.issue != ValueIssue::None) return false;
        field = std::move(read.value);
        return true;
    }

    // Sends a plain value to the field named by the last key. Values under unknown keys or inside
    // skipped ones are accepted and dropped.
    bool Scalar(const json& value) {
        if (levels_.empty()) return false;
        const Level& top = levels_.back();
        if (top.frame == Frame::Skip) return true;
        if (!IsObject(top.frame)) return false;  // a value where an object or array belongs
        if (top.key == kUnknownKey) return true;
        switch (top.frame) {
            case Frame::Top:
                return TopValue(top.key, value);
            case Frame::Segment:
                return SegmentValue(top.key, value);
            case Frame::Group:
                return GroupValue(top.key, value);
            default:
                return NoteValue(top.key, value);
        }
    }

    bool TopValue(int key, const json& value) {
        switch (key) {
            case kMinLength:
                return Take(ReadInt(&value), data_.minLength);
            case kMaxLength:
                return Take(ReadInt(&value), data_.maxLength);
            case kSongName:
                return Take(ReadText(&value), data_.songName);
            case kSinger:
                return Take(ReadText(&value), data_.singer);
            case kNumNote:
                return Take(ReadInt(&value), data_.numNote);
            case kBpm:
                return Take(ReadInt(&value), data_.bpm);
            case kSpeedOffset:
                return Take(ReadFloat(&value), data_.speedOffset);
            case kStar1:
                // "score_star_1" alone decides whether star scores count as given; a null there
                // counts as missing, and the other two keys have no say.
                starScoresGiven_ = !value.is_null();
                return Take(ReadInt(&value), data_.scoreStar1);
            case kStar2:
                return Take(ReadInt(&value), data_.scoreStar2);
            case kStar3:
                return Take(ReadInt(&value), data_.scoreStar3);
            default:
                return false;  // "track_1" that is not an array
        }
    }

    bool SegmentValue(int key, const json& value) {
        SegmentData& segment = data_.segments.back();
        switch (key) {
            case kSegmentStart:
                return Take(ReadInt(&value), segment.startTime);
            case kSegmentEnd:
                return Take(ReadInt(&value), segment.endTime);
            case kSegmentSpeed:
                return Take(ReadFloat(&value), segment.speed);
            case kSegmentOffset:
                return Take(ReadInt(&value), segment.offsetTime);
            case kSegmentName:
                // Stored as the JSON value itself, so a scalar of any type is accepted here; an
                // array or object under this key is refused before it gets this far.
                segment.segmentName = value;
                return true;
            default:
                return false;  // rows that are not an array
        }
    }

    bool GroupValue(int key, const json& value) {
        GroupData& group = Group();
        switch (key) {
            case kNum:
                return Take(ReadInt(&value), group.num);
            case kGroupNoteId:
                return Take(ReadInt(&value), group.noteId);
            case kMustHit:
                return Take(ReadBool(&value), group.mustHitSection);
            case kTag:
                return Take(ReadTagText(&value), group.noteTag);
            case kGroupLength:
                return Take(ReadFloat(&value), group.length);
            case kSizeY:
                return Take(ReadFloat(&value), group.sizeY);
            case kGroupStart:
                return Take(ReadFloat(&value), group.startTime);
            default:
                return false;  // chart notes that are not an array
        }
    }

    bool NoteValue(int key, const json& value) {
        // The note's own level is on top of the stack, so the level beneath it tells which of the
        // group's two lists is being read.
        const bool extra = levels_[levels_.size() - 2].frame == Frame::ExtraNotes;
        NoteData& note = extra ? Group().extraNotes.back() : Group().notes.back();
        switch (key) {
            case kNoteId:
                return Take(ReadInt(&value), note.noteId);
            case kVolume:
                return Take(ReadFloat(&value), note.volume);
            case kNoteStart:
                return Take(ReadFloat(&value), note.startTime);
            case kNoteLength:
                return Take(ReadFloat(&value), note.length);
            case kNoteOffset: {
                int offset = 0;
                // The offset is checked in both lists, so an unreadable one in "notes" ends the
                // read even though its value would not be stored.
                if (!Take(ReadInt(&value), offset)) return false;
                if (extra) note.offsetTime = offset;  // items of "notes" keep 0
                return true;
            }
            default:
                return Take(ReadFloat(&value), note.subSizeY);
        }
    }

    LevelData& data_;
    std::vector<Level> levels_;
    bool finished_ = false;
    bool starScoresGiven_ = false;
};

void LogGroups(const LevelData& data) {
    for (const SegmentData& segment : data.segments)
        for (const RowData& row : segment.notes)
            for (const GroupData& group : row) {
                // The tag as text: a string tag without its quotes.
                const bool quoted = !group.noteTag.empty() && group.noteTag.front() == '"';
                // Parsing a quoted tag also resolves its escapes, which cutting off the quotes
                // would not do.
                eng::Log::Info(
                    ">>>> tag :: {} -- mustHit :: {}",
                    quoted ? json::parse(group.noteTag).get<std::string>() : group.noteTag,
                    group.mustHitSection ? "True" : "False");
            }
}

}  // namespace

// Expects data without segments, since the reader appends to the list, and text whose short keys
// are already expanded: a "g1" left in would be skipped as an unknown key, giving a chart with no
// segments and still a true result. After a false result data may be partly filled and should not
// be played.
bool ReadCleanChart(std::string_view expandedText, std::string songId, const ChartTuning& tuning,
                    LevelData& data) {
    StreamReader reader(data);
    // Both tests matter: text after the closing brace fails the parse although the outer object
    // has finished.
    if (!json::sax_parse(expandedText, &reader) || !reader.Finished()) return false;
    data.songId = std::move(songId);
    // Comes after the parse because the star scores may stand anywhere in the top object; only now
    // is it settled whether they were given.
    data.ApplyStarRules(
        reader.StarScoresGiven() ? LevelData::StarScores::Given : LevelData::StarScores::Missing,
        tuning);
    // LogGroups visits every group and parses quoted tags, so that work is spent only when the
    // messages will be logged.
    if (eng::Log::Enabled(eng::LogLevel::Info)) LogGroups(data);
    return true;
}

}  // namespace br
