/*
 * Fills plain effect records from the JSON of a stage and gathers whatever is wrong in a shared
 * `problems` list instead of stopping at the first fault. The three readers at the end are the way
 * in. They go down through the helpers above them, from a trigger or a contact to its effects and
 * from an effect to its calls, and the same `problems` is handed to every level. A record is
 * appended before its members are read, so a faulty entry stays in its list half filled, and the
 * records are meant for use only when no problem was added.
 */
#include "battle/content/stage_effects_description.hpp"

#include <array>

#include <fmt/format.h>

#include "battle/content/description_files.hpp"

namespace br::content {
namespace {

constexpr std::array<std::string_view, 3> kNoteEventTypes{"GENERATE_NOTE", "TOUCHED_NOTE",
                                                          "DATA_MUSIC_TRIGGER"};
// A new kind has to be added here, in the message of ReadEffects and in AddEffect of the
// templates, which takes whatever is not one of the first three for "calls".
constexpr std::array<std::string_view, 4> kEffectKinds{"animator", "clip", "sound", "calls"};

// A nested object member read with its own reader; false when it is absent.
template <class Read>
bool WithObject(JsonObjectReader& r, std::string_view name, LoadProblems& problems,
                std::string_view where, Read read, Presence presence = Presence::Optional) {
    const nlohmann::json* object = r.Object(name, presence);
    // The result tells presence, not success: an object with problems inside still gives true.
    // Callers store it as the flag that switches the effect on.
    if (!object) return false;
    JsonObjectReader reader(*object, std::string(where), problems);
    read(reader);
    // Has to follow `read`: the reader is given no list of names, so it can know a member only
    // from its having been asked for.
    reader.ReportUnknownMembers();
    return true;
}

// Only "call" has to be there. A call without "object" keeps an empty path, which stands for the
// stage's root when the calls are bound.
void ReadCalls(JsonObjectReader& r, std::string_view name, LoadProblems& problems,
               std::vector<StageCall>& calls, Presence presence = Presence::Optional) {
    ForEachObject(
        r, name, problems,
        [&calls](JsonObjectReader& reader) {
            StageCall& call = calls.emplace_back();
            reader.Text("object", call.object);
            reader.Text("call", call.call, Presence::Required);
            reader.Text("argument", call.argument);
        },
        presence);
}

// Reads the same members for every kind and lets the kind decide only which are required. A
// "sound" must have "clips", for example, while a "trigger" beside them is read and then not used
// by AddEffect.
void ReadEffects(JsonObjectReader& r, std::string_view name, LoadProblems& problems,
                 std::vector<StageEffect>& effects) {
    ForEachObject(r, name, problems, [&](JsonObjectReader& reader) {
        StageEffect& e = effects.emplace_back();
        // The lookup runs only when a kind was read, so a missing kind is not also reported as an
        // unknown one. It then stays empty, which makes all the members below optional.
        if (reader.Text("kind", e.kind, Presence::Required) &&
            std::find(kEffectKinds.begin(), kEffectKinds.end(), e.kind) == kEffectKinds.end())
            reader.Problem(
                fmt::format("kind \"{}\" is not animator, clip, sound or calls", e.kind));
        const Presence needsObjects =
            e.kind == "animator" || e.kind == "clip" ? Presence::Required : Presence::Optional;
        ReadTexts(reader, "objects", e.objects, needsObjects);
        reader.Text("trigger", e.trigger,
                    e.kind == "animator" ? Presence::Required : Presence::Optional);
        reader.Int("random", e.random);
        ReadTexts(reader, "clips", e.clips,
                  e.kind == "sound" ? Presence::Required : Presence::Optional);
        ReadCalls(reader, "calls", problems, e.calls,
                  e.kind == "calls" ? Presence::Required : Presence::Optional);
    });
}

// `defaultType` is the type of an entry that names none: TOUCHED_NOTE for the stage's
// "noteEvents", DATA_MUSIC_TRIGGER for the events of a trigger chart.
void ReadNoteEvents(JsonObjectReader& r, std::string_view name, LoadProblems& problems,
                    NoteEventType defaultType, std::vector<StageNoteEvent>& events,
                    Presence presence = Presence::Optional) {
    ForEachObject(
        r, name, problems,
        [&](JsonObjectReader& reader) {
            StageNoteEvent& e = events.emplace_back();
            // Set ahead of the read, because the record's own default is TOUCHED_NOTE, which would
            // be wrong for chart events.
            e.type = defaultType;
            reader.EnumValue("type", e.type, kNoteEventTypes);
            reader.Int("noteId", e.noteId, Presence::Required);
            reader.Text("noteTag", e.noteTag);
            reader.Bool("mustHitSection", e.mustHitSection, Presence::Required);
            reader.Bool("ignoreGenerateNote", e.ignoreGenerateNote);
            reader.Float("delay", e.delay);
            ReadCalls(reader, "calls", problems, e.calls, Presence::Required);
        },
        presence);
}

void ReadVideo(JsonObjectReader& reader, StageVideo& v) {
    reader.Text("file", v.file, Presence::Required);
    ReadPoint(reader, "position", v.position);
    // The size is tested only once it has been read, so an unreadable one is not reported twice.
    // Both sides must be above 0: 16 by 0 is refused just as -1 by 9 is.
    if (ReadPoint(reader, "size", v.size) && !(v.size.x > 0.0f && v.size.y > 0.0f))
        reader.Problem("member \"size\" is not above 0");
    reader.Int("sortingOrder", v.sortingOrder, Presence::Required);
    reader.Float("parallax", v.parallax);
    reader.Bool("loop", v.loop);
}

}  // namespace

// `beat`, `swing` and `collider` record that the object was there, and BuildSpriteEffects adds
// components by these flags alone. An absent object leaves the flag false and the values beside it
// at their defaults.
void ReadSpriteEffects(JsonObjectReader& r, LoadProblems& problems, StageSpriteEffects& e) {
    r.Bool("active", e.active);
    e.beat = WithObject(r, "beat", problems, "beat", [&e](JsonObjectReader& reader) {
        ReadPoint(reader, "scale", e.beatScale);
        reader.Float("time", e.beatTime, Presence::Required);
    });
    e.swing = WithObject(r, "swing", problems, "swing", [&e](JsonObjectReader& reader) {
        reader.Float("range", e.swingRange, Presence::Required);
        reader.Float("speed", e.swingSpeed, Presence::Required);
    });
    e.collider = WithObject(r, "collider", problems, "collider", [&](JsonObjectReader& reader) {
        ReadPoint(reader, "size", e.colliderSize);
        reader.Text("id", e.colliderId, Presence::Required);
        ReadTexts(reader, "reactsTo", e.reactsTo);
        ReadEffects(reader, "effects", problems, e.onContact);
    });
}

void ReadStageEffects(JsonObjectReader& r, LoadProblems& problems, StageEffects& e) {
    ForEachObject(
        r, "triggers", problems,
        [&](JsonObjectReader& reader) {
            StageTimedTrigger& t = e.triggers.emplace_back();
            reader.Float("time", t.time, Presence::Required);
            reader.Int("random", t.random);
            ReadEffects(reader, "effects", problems, t.effects);
        },
        Presence::Optional);
    ReadNoteEvents(r, "noteEvents", problems, NoteEventType::TOUCHED_NOTE, e.noteEvents);
    // The result is not kept: "chart" is required, so a chart path that is not empty is what marks
    // the trigger chart as present for BuildStageEffects.
    WithObject(r, "chartTriggers", problems, "chartTriggers", [&](JsonObjectReader& reader) {
        reader.Text("chart", e.triggerChart, Presence::Required);
        ReadNoteEvents(reader, "events", problems, NoteEventType::DATA_MUSIC_TRIGGER, e.chartEvents,
                       Presence::Required);
    });
    WithObject(r, "medley", problems, "medley", [&](JsonObjectReader& reader) {
        reader.Int("poolSize", e.medleyPoolSize);
        ForEachObject(reader, "maps", problems, [&e](JsonObjectReader& row) {
            StageMedleyRow& m = e.medley.emplace_back();
            row.Float("time", m.time, Presence::Required);
            row.Text("map", m.map, Presence::Required);
        });
        // A medley is recognised later by its rows alone, so one without rows would be dropped
        // without a word. Rows that have problems of their own still count here.
        if (e.medley.empty()) reader.Problem("member \"maps\" is empty");
    });
    StageLetterGame& letters = e.letterGame;
    // Unlike the medley, the letter game has a flag of its own, set after the lambda has filled
    // the rest of the same record.
    letters.present =
        WithObject(r, "letterGame", problems, "letterGame", [&](JsonObjectReader& reader) {
            ForEachObject(reader, "words", problems, [&letters](JsonObjectReader& row) {
                StageLetterRow& w = letters.rows.emplace_back();
                row.Float("time", w.time, Presence::Required);
                row.Float("percent", w.percent, Presence::Required);
                ReadTexts(row, "words", w.words, Presence::Required);
                // Each row needs at least one word; the check is made per row, so the problem is
                // reported against the row at fault.
                if (w.words.empty()) row.Problem("member \"words\" is empty");
            });
            ReadCalls(reader, "onComplete", problems, letters.onComplete);
            ReadCalls(reader, "onOutOfTime", problems, letters.onOutOfTime);
            ReadCalls(reader, "onWrong", problems, letters.onWrong);
            ReadCalls(reader, "onTrue", problems, letters.onTrue);
            ReadCalls(reader, "onClose", problems, letters.onClose);
        });
    e.hasVideo = WithObject(r, "video", problems, "video",
                            [&e](JsonObjectReader& reader) { ReadVideo(reader, e.video); });
}

// Serves both the start and the end list; `presence` lets the caller require one and leave the
// other optional. Here the kind decides which members are read at all, not just which are
// required.
void ReadStageAnimations(JsonObjectReader& r, std::string_view name, Presence presence,
                         LoadProblems& problems, std::vector<StageStartAnimation>& out) {
    ForEachObject(
        r, name, problems,
        [&out](JsonObjectReader& reader) {
            StageStartAnimation& a = out.emplace_back();
            // Without a kind there is nothing to choose by, and going on would reach the last
            // branch and report the empty kind a second time.
            if (!reader.Text("kind", a.kind, Presence::Required)) return;
            if (a.kind == "dialogue") {
                reader.Text("text", a.text, Presence::Required);
            } else if (a.kind == "video") {
                ReadVideo(reader, a.video);
            } else {
                reader.Problem(fmt::format("kind \"{}\" is not dialogue or video", a.kind));
            }
        },
        presence);
}

}  // namespace br::content
