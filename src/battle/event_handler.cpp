/*
 * Finds the action that belongs to a chart note and runs it. GetEvent looks the note up in
 * noteEvents and HandleEvent invokes what it finds, at once or later. For the trigger chart,
 * ReadTriggerChart turns JSON text into entries, Start loads them, and Update compares them with
 * the song clock and sends those due through HandleEvent. An entry fires once; loading the chart
 * again arms its entries anew.
 */
#include "battle/event_handler.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/game_controller.hpp"
#include "battle/music_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/template.hpp"

namespace br {

void EventHandler::RemapRefs(eng::RefRemap& remap) {
    for (EventItem& item : events)
        item.onTrigger.RemapRefs(remap);
    for (NoteEventItem& item : noteEvents)
        item.onTrigger.RemapRefs(remap);
}

const NoteEventItem* EventHandler::GetEvent(NoteEventType type, const NoteEventData& data) const {
    for (const NoteEventItem& item : noteEvents)
        if (item.eventType == type && item.noteID == data.note_id &&
            item.noteTag == data.note_tag && item.mustHitSection == data.mustHitSection)
            return &item;
    return nullptr;
}

bool EventHandler::HandleEvent(NoteEventType type, const NoteEventData& data) {
    const NoteEventItem* item = GetEvent(type, data);
    if (!item) return false;
    if (item->delayTime > 0.0f) {
        // The list may grow before the delay ends, so the action is copied, not pointed at.
        InvokeAfter(item->delayTime, [action = item->onTrigger] { action.Invoke(); });
    } else {
        item->onTrigger.Invoke();
    }
    // A delayed action gives the same answer, before it has run.
    return type == NoteEventType::GENERATE_NOTE ? item->ignoreGenerateNote : true;
}

void EventHandler::AppendNoteEventListener(const std::vector<NoteEventItem>& items) {
    noteEvents.insert(noteEvents.end(), items.begin(), items.end());
}

void EventHandler::AppendEventListener(const std::vector<EventItem>& items) {
    events.insert(events.end(), items.begin(), items.end());
}

void EventHandler::SampleEvent() {
    eng::Log::Info("Trigger Sample Event");
}

bool EventHandler::HandleMessage(std::string_view name, std::string_view) {
    if (name != "SampleEvent") return false;
    SampleEvent();
    return true;
}

namespace {

// entry [1] read as a whole number: a value that is not one reads as 0, as chart numbers do.
int WholeNumber(const nlohmann::json& value) {
    if (!value.is_number()) return 0;
    const double d = value.get<double>();
    // Checked before the cast, which is undefined for a double outside int's range. Fractions are
    // cut: 3.9 gives 3.
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(d);
}

std::string CleanTag(const nlohmann::json& value) {
    // dump gives the JSON text of a value of whatever type: the string "boss" becomes boss once
    // its quotes are gone, the number 5 becomes the text 5, and null becomes the word null.
    std::string text = value.dump();
    std::erase(text, '"');
    return text;
}

}  // namespace

std::vector<TriggerNote> ReadTriggerChart(std::string_view source, const std::string& text) {
    std::vector<TriggerNote> entries;
    // Captures the list by reference and returns a copy, so a failing exit hands back the entries
    // read up to then.
    const auto fail = [&](std::string_view why) {
        eng::Log::Error("Trigger chart :: {}: {}", source, why);
        return entries;
    };
    // With exceptions off, bad text yields a discarded value instead of a throw.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return fail("not JSON");
    // contains comes first because [] on a const object must not be given a missing key.
    const nlohmann::json* song =
        root.is_object() && root.contains("song") ? &root["song"] : nullptr;
    if (!song || !song->is_object() || !song->contains("notes") || !(*song)["notes"].is_array())
        return fail("no array song.notes");
    const nlohmann::json& sections = (*song)["notes"];
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const nlohmann::json& section = sections[s];
        if (!section.is_object()) return fail(fmt::format("song.notes[{}] is not an object", s));
        const auto notes = section.find("sectionNotes");
        // Comes before the type check, so a null here is skipped like an empty array rather than
        // ending the read.
        if (notes == section.end() || notes->empty()) continue;
        if (!notes->is_array())
            return fail(fmt::format("song.notes[{}].sectionNotes is not an array", s));
        const auto side = section.find("mustHitSection");
        // A missing or non-boolean side counts as false.
        const bool mustHit = side != section.end() && side->is_boolean() && side->get<bool>();
        for (std::size_t e = 0; e < notes->size(); ++e) {
            const nlohmann::json& entry = (*notes)[e];
            if (!entry.is_array() || entry.size() < 3 || !entry[0].is_number())
                return fail(
                    fmt::format("song.notes[{}].sectionNotes[{}] is not [time, id, tag]", s, e));
            const double ms = entry[0].get<double>();
            if (!std::isfinite(ms))
                return fail(
                    fmt::format("song.notes[{}].sectionNotes[{}] has no finite time", s, e));
            // Chart times are in milliseconds: 1500 becomes a startTime of 1.5.
            entries.emplace_back(WholeNumber(entry[1]), CleanTag(entry[2]),
                                 static_cast<float>(ms / 1000.0), mustHit);
        }
    }
    return entries;
}

void DataEventHandler::LoadDataTriggers() {
    if (!asset) return;
    dataTriggers = ReadTriggerChart(Name(), *asset);
}

void DataEventHandler::Update() {
    const GameController* controller = GameController::THIS.Get();
    const MusicController* music = controller ? controller->musicController.Get() : nullptr;
    // listNoteEvents serves here as a switch; the match itself is made among the event handler's
    // own noteEvents.
    if (!music || !EventHandler::ins || listNoteEvents.empty()) return;
    FireDueTriggers(music->GetCurrentTimePlay());
}

void DataEventHandler::FireDueTriggers(float time) {
    for (TriggerNote& entry : dataTriggers) {
        // The whole list is scanned, so the chart need not be sorted by time.
        if (entry.isTriggered || !(entry.startTime < time)) continue;
        // Set before the handler runs, so an entry with no matching event is not tried again next
        // frame, nor fired twice should its action lead back here.
        entry.isTriggered = true;
        // A handler's action may end the stage; look the handler up for every entry.
        EventHandler* events = EventHandler::ins.Get();
        if (!events) return;
        events->HandleEvent(NoteEventType::DATA_MUSIC_TRIGGER,
                            {entry.noteId, entry.noteTag, entry.mustHitSection});
    }
}

void DataEventHandler::RemapRefs(eng::RefRemap& remap) {
    for (NoteEventItem& item : listNoteEvents)
        item.onTrigger.RemapRefs(remap);
}

}  // namespace br
