#pragma once
// Note and chart event handlers: stage scripts that react to single chart notes. `EventHandler`
// holds note events, each naming a note by id, tag and side; when that note is spawned, hit, or
// reached by the trigger chart, the event's stage-bound action runs (at once or after its delay).
// An event that answers a hit also takes over the hit's default health change. `DataEventHandler`
// reads the stage's trigger chart and feeds its entries to the event handler as the song clock
// passes them. Both are optional components of a stage, each reachable through its `ins` while it
// lives. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/scene_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

enum class NoteEventType { GENERATE_NOTE = 0, TOUCHED_NOTE = 1, DATA_MUSIC_TRIGGER = 2 };

struct EventItem {
    NoteEventType eventType = NoteEventType::GENERATE_NOTE;
    SceneEvent onTrigger;
    float delayTime = 0.0f;
};

struct NoteEventItem : EventItem {
    int noteID = 0;
    std::string noteTag;
    bool mustHitSection = false;
    bool ignoreGenerateNote = false;
};

// The note an event is about: "note_id", "note_tag" (without quotes) and "mustHitSection" (the
// player's side).
struct NoteEventData {
    int note_id = 0;
    std::string_view note_tag;
    bool mustHitSection = false;
};

class EventHandler : public eng::Cloneable<EventHandler> {
public:
    static inline eng::Ref<EventHandler> ins;

    std::vector<EventItem> events;
    std::vector<NoteEventItem> noteEvents;

    void Awake() override { ins = this; }
    void RemapRefs(eng::RefRemap& remap) override;

    // Runs the first matching note event's action (after its delay when above 0). True when an
    // event matched a hit or a chart entry; for a spawned note, the event's ignoreGenerateNote.
    bool HandleEvent(NoteEventType type, const NoteEventData& data);
    // The first note event, in list order, of the type whose id, tag (exact text) and side match.
    const NoteEventItem* GetEvent(NoteEventType type, const NoteEventData& data) const;
    void AppendNoteEventListener(const std::vector<NoteEventItem>& items);
    // Kept with the others; `events` takes no part in the dispatch.
    void AppendEventListener(const std::vector<EventItem>& items);
    void SampleEvent();
    bool HandleMessage(std::string_view name, std::string_view argument) override;
};

// One entry of a trigger chart.
struct TriggerNote {
    int noteId = 0;
    std::string noteTag;
    float startTime = 0.0f;
    bool mustHitSection = false;
    bool isTriggered = false;

    TriggerNote(int id, std::string tag, float start, bool mustHit)
        : noteId(id), noteTag(std::move(tag)), startTime(start), mustHitSection(mustHit) {}
};

class DataEventHandler : public eng::Cloneable<DataEventHandler> {
public:
    static inline eng::Ref<DataEventHandler> ins;

    // The trigger chart's text; none leaves the list empty.
    std::shared_ptr<const std::string> asset;
    std::vector<TriggerNote> dataTriggers;
    // The events that answer the chart; none, and the chart never fires.
    std::vector<NoteEventItem> listNoteEvents;

    void Awake() override { ins = this; }
    void Start() override { LoadDataTriggers(); }
    void Update() override;
    void RemapRefs(eng::RefRemap& remap) override;

    // Reads `asset` into `dataTriggers`, in file order. A text that is not a trigger chart logs
    // an error and leaves the entries read before the fault.
    void LoadDataTriggers();
    // Fires, in list order, every armed entry whose start time is before `time` (strictly).
    void FireDueTriggers(float time);
};

// The trigger-chart entries of a text, in file order; a fault logs an error naming `source` and
// ends the read with what came before it.
std::vector<TriggerNote> ReadTriggerChart(std::string_view source, const std::string& text);

}  // namespace br
