// The trigger chart: how its text reads, and how its entries fire through the note events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/event_handler.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"

namespace br::test {
namespace {

// A row reads as time in milliseconds, note id and tag, and takes its side from the section around
// it. The middle section has no rows and gives no entry, so three entries come out.
constexpr const char* kChart = R"({"song": {"bpm": 120, "notes": [
  {"mustHitSection": true, "sectionNotes": [[1500, 2, "hey"], [500, 1, 3]]},
  {"mustHitSection": false, "sectionNotes": [], "lengthInSteps": 16},
  {"mustHitSection": false, "sectionNotes": [[2000.5, 4.9, {"a": "b"}]]}
]}})";

TEST(TriggerChart, ReadsEntriesInFileOrderWithCleanTags) {
    const std::vector<TriggerNote> entries = ReadTriggerChart("test", kChart);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].noteId, 2);
    EXPECT_EQ(entries[0].noteTag, "hey");
    EXPECT_FLOAT_EQ(entries[0].startTime, 1.5f);
    EXPECT_TRUE(entries[0].mustHitSection);
    // Tags need not be strings in the text: the number 3 becomes "3", and the object further down
    // loses its quotes and the space.
    EXPECT_EQ(entries[1].noteTag, "3");
    EXPECT_FLOAT_EQ(entries[1].startTime, 0.5f);  // not sorted
    // The fraction is cut off, not rounded: 4.9 gives 4.
    EXPECT_EQ(entries[2].noteId, 4);
    EXPECT_EQ(entries[2].noteTag, "{a:b}");
    EXPECT_FALSE(entries[2].mustHitSection);
}

struct BadChart {
    const char* text;
    // How many entries were read before the fault and must still be returned.
    std::size_t kept;
};

class BadTriggerCharts : public ::testing::TestWithParam<BadChart> {};

// A chart that breaks part way keeps what came before the fault and says so; nothing throws.
TEST_P(BadTriggerCharts, KeepWhatCameBeforeTheFault) {
    // Made before the read, so that the message logged during it is caught.
    eng::LogCapture log;
    const std::vector<TriggerNote> entries = ReadTriggerChart("bad", GetParam().text);
    EXPECT_EQ(entries.size(), GetParam().kept);
    EXPECT_TRUE(log.Contains("Trigger chart :: bad"));
}

// The first three texts have no notes to read. In the next two a good row comes before the fault,
// a section that is a number or a row that is too short, so one entry stays. In the last two the
// fault is in the very first row or in the row list itself, so nothing is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadTriggerCharts,
    ::testing::Values(BadChart{"", 0}, BadChart{"[1, 2]", 0}, BadChart{R"({"song": {}})", 0},
                      BadChart{R"({"song": {"notes": [{"sectionNotes": [[1, 2, 3]]}, 7]}})", 1},
                      BadChart{R"({"song": {"notes": [{"sectionNotes": [[1, 2, 3], [4]]}]}})", 1},
                      BadChart{R"({"song": {"notes": [{"sectionNotes": [["a", 2, 3]]}]}})", 0},
                      BadChart{R"({"song": {"notes": [{"sectionNotes": 5}]}})", 0}));

// A handler and a loaded chart in one world, with fired collecting the names of the events in the
// order they ran. The listeners made by Item hold a pointer to this object, so it must stay where
// it was built while they can still run.
struct ChartWorld {
    eng::World world;
    EventHandler* events = nullptr;
    DataEventHandler* chart = nullptr;
    std::vector<std::string> fired;

    ChartWorld() {
        events = world.CreateObject("events")->AddComponent<EventHandler>();
        chart = world.CreateObject("chart")->AddComponent<DataEventHandler>();
        // The text has to be set first, since LoadDataTriggers reads it to fill dataTriggers.
        chart->asset = std::make_shared<const std::string>(kChart);
        chart->LoadDataTriggers();
    }
    NoteEventItem Item(int id, std::string tag, bool player, std::string name) {
        NoteEventItem e;
        e.eventType = NoteEventType::DATA_MUSIC_TRIGGER;
        e.noteID = id;
        e.noteTag = std::move(tag);
        e.mustHitSection = player;
        e.onTrigger.AddListener([this, name] { fired.push_back(name); });
        return e;
    }
};

// An entry fires on the first time past its own (strictly), once, several in one call in list
// order.
TEST(TriggerChart, EntriesFireOnceWhenTheSongTimePassesThem) {
    ChartWorld w;
    w.events->AppendNoteEventListener(
        {w.Item(2, "hey", true, "hey"), w.Item(1, "3", true, "three")});
    // Exactly the time of the second entry, which is not yet past it.
    w.chart->FireDueTriggers(0.5f);
    EXPECT_TRUE(w.fired.empty());
    // Now 0.5 is past but 1.5 is only reached, so "three" fires and "hey" waits, although "hey"
    // stands first in the chart.
    w.chart->FireDueTriggers(1.5f);
    EXPECT_EQ(w.fired, std::vector<std::string>{"three"});
    w.chart->FireDueTriggers(1.51f);
    // The call at 1.51 has already fired "hey"; this late one must not repeat either event.
    w.chart->FireDueTriggers(30.0f);
    EXPECT_EQ(w.fired, (std::vector<std::string>{"three", "hey"}));
    // The third entry, due at 2.0005 s, has no matching event, yet it is marked as well: the mark
    // means its time has passed, not that something ran.
    for (const TriggerNote& e : w.chart->dataTriggers)
        EXPECT_TRUE(e.isTriggered);
}

// Without events of its own the chart never fires through its frame step, even when the handler
// has matching events from elsewhere.
TEST(TriggerChart, WithoutItsOwnEventsNeverFires) {
    ChartWorld w;
    w.events->AppendNoteEventListener({w.Item(1, "3", true, "three")});
    w.chart->Update();
    EXPECT_TRUE(w.fired.empty());
    // The entry must also stay unspent, not be marked without having fired.
    EXPECT_FALSE(w.chart->dataTriggers.front().isTriggered);
}

// Each query in the first group after the matching one changes a single field, so every false
// result can be traced to that field.
TEST(NoteEventsLookUp, TypeIdTagAndSideMustAllMatch) {
    eng::World world;
    auto* events = world.CreateObject("events")->AddComponent<EventHandler>();
    NoteEventItem spawn;
    spawn.eventType = NoteEventType::GENERATE_NOTE;
    spawn.noteID = 3;
    spawn.noteTag = "drop";
    spawn.mustHitSection = true;
    spawn.ignoreGenerateNote = true;
    events->noteEvents = {spawn};
    EXPECT_TRUE(events->HandleEvent(NoteEventType::GENERATE_NOTE, {3, "drop", true}));
    EXPECT_FALSE(events->HandleEvent(NoteEventType::GENERATE_NOTE, {3, "Drop", true}));
    EXPECT_FALSE(events->HandleEvent(NoteEventType::GENERATE_NOTE, {3, "drop", false}));
    EXPECT_FALSE(events->HandleEvent(NoteEventType::TOUCHED_NOTE, {3, "drop", true}));
    // The same query as the first, and the event still matches. HandleEvent gives back
    // ignoreGenerateNote here, so false does not prove that no event was found.
    events->noteEvents.front().ignoreGenerateNote = false;
    EXPECT_FALSE(events->HandleEvent(NoteEventType::GENERATE_NOTE, {3, "drop", true}));
}

}  // namespace
}  // namespace br::test
