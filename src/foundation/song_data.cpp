/*
 * Turns the JSON text of a song list into a SongData, keeping what it can. Parse checks the root
 * object; the lists of songs, rewards and week settings then go through ForEachObject, which gives
 * a callback one reader per element, tied to that element's path. All of them add to the same
 * LoadProblems, whose list is returned beside the data, so a caller gets partial data together
 * with the reasons for its gaps. Text that does not parse, or a root that is not an object, ends
 * the reading early.
 */
#include "foundation/song_data.hpp"

#include <array>
#include <utility>

#include "engine/core/log.hpp"
#include "foundation/json_object_reader.hpp"

namespace br {
namespace {

using nlohmann::json;

// Names the place a problem is reported under: "listSong" and 2 give "listSong[2]".
std::string Element(std::string_view list, size_t index) {
    return fmt::format("{}[{}]", list, index);
}

// Calls `read` with a reader for each element of the list that is an object.
template <class Read>
void ForEachObject(const json* list, std::string_view name, LoadProblems& problems, Read read) {
    // A null list is treated like an empty one.
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& element = (*list)[i];
        if (!element.is_object()) {
            problems.Add(Element(name, i), "not an object; left out");
            continue;
        }
        JsonObjectReader reader(element, Element(name, i), problems);
        read(reader);
        // Comes after `read`, once the callback has asked for the members it knows.
        reader.ReportUnknownMembers();
    }
}

// Fills a record that starts from Song's defaults, such as week 1 and multipliers of 1.0. A null
// result means the song is to be dropped. authoredWeek is not read here and stays empty until the
// ordered list sets it.
std::shared_ptr<Song> ReadSong(JsonObjectReader& r) {
    auto song = std::make_shared<Song>();
    r.Text("songName", song->songName, Presence::Required);
    r.Text("singer", song->singer, Presence::Required);
    r.Text("id", song->id, Presence::Required);
    // Not required, because GetFileId falls back to the id.
    r.Text("fileId", song->fileId);
    r.Float("speedMultipleEasy", song->speedMultipleEasy);
    r.Float("speedMultiple", song->speedMultiple);
    r.Float("speedMultipleHard", song->speedMultipleHard);
    r.Bool("hasVocal", song->hasVocal);
    r.Int("week", song->week);
    r.Text("weekId", song->weekId);
    r.Text("myCharacterIcon", song->myCharacterIcon);
    r.Text("opCharacterIcon", song->opCharacterIcon);
    r.Bool("isDataSwap", song->isDataSwap);
    r.Bool("isSelectBackground", song->isSelectBackground);
    r.Bool("isIncludeInBuild", song->isIncludeInBuild);
    r.Bool("isMappingNote", song->isMappingNote);
    r.Bool("unlock", song->unlock);
    r.Bool("IsOnline", song->IsOnline);
    r.Bool("hasSongData", song->hasSongData);
    r.Int("costAds", song->costAds);
    // A song is found by its id everywhere; one without an id cannot be played or stored.
    if (song->id.empty()) {
        r.Problem("no id; the song is left out");
        return nullptr;
    }
    // The default constructor does not build the search names, so without this call they would
    // stay empty.
    song->RefreshUnicodeNames();
    return song;
}

EventData ReadEventData(JsonObjectReader& r, LoadProblems& problems) {
    EventData event;
    r.Text("eventId", event.eventId);
    r.Text("eventName", event.eventName);
    // A reward or week setting without its week cannot be placed, so it is left out.
    ForEachObject(r.Array("listEventReward"), "eventData.listEventReward", problems,
                  [&](JsonObjectReader& reader) {
                      EventReward reward;
                      // The result is tested only after the other members are read, so problems in
                      // those are still found for a reward that is then left out.
                      const bool placed =
                          reader.Int("weekIndex", reward.weekIndex, Presence::Required);
                      reader.EnumValue("rewardType", reward.rewardType, kRewardTypeNames);
                      reader.Text("rewardId", reward.rewardId, Presence::Required);
                      reader.Text("rewardName", reward.rewardName);
                      reader.Int("number", reward.number);
                      reader.Text("rewardIcon", reward.rewardIcon);
                      // Only the week decides here: a reward with no rewardId is still kept.
                      if (placed) {
                          event.listEventReward.push_back(std::move(reward));
                      } else {
                          reader.Problem("no week; the reward is left out");
                      }
                  });
    ForEachObject(r.Array("listWeekSetting"), "eventData.listWeekSetting", problems,
                  [&](JsonObjectReader& reader) {
                      EventWeekSetting week;
                      const bool placed = reader.Int("index", week.index, Presence::Required);
                      reader.Text("weekName", week.weekName);
                      reader.EnumValue("hardMode", week.hardMode, kDifficultyNames);
                      if (placed) {
                          event.listWeekSetting.push_back(std::move(week));
                      } else {
                          reader.Problem("no week index; the setting is left out");
                      }
                  });
    return event;
}

}  // namespace

SongData::ParseResult SongData::Parse(std::string_view text, std::string_view source) {
    LoadProblems problems{std::string(source)};
    SongData data;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number too large for a double
        problems.Add("", fmt::format("not JSON: {}", e.what()));
        return {std::move(data), problems.List()};
    }
    // Valid JSON can also be an array or a bare number, which has no named members to read.
    if (!root.is_object()) {
        problems.Add("", "the song list is not a JSON object");
        return {std::move(data), problems.List()};
    }

    JsonObjectReader reader(root, "", problems);
    // For a list holding a good song, the number 5 and an object without an id, listSong ends with
    // one record, and problems are added for listSong[1] and listSong[2]. Positions in the result
    // can therefore differ from those in the text.
    ForEachObject(reader.Array("listSong", Presence::Required), "listSong", problems,
                  [&](JsonObjectReader& song) {
                      if (auto record = ReadSong(song)) data.listSong.push_back(std::move(record));
                  });
    // Without an event object, eventData keeps its default values.
    if (const json* event = reader.Object("eventData")) {
        JsonObjectReader eventReader(*event, "eventData", problems);
        data.eventData = ReadEventData(eventReader, problems);
        eventReader.ReportUnknownMembers();
    }
    reader.ReportUnknownMembers();
    return {std::move(data), problems.List()};
}

// The argument order differs from that of Song's constructor, which takes id, file id, name,
// singer. All four are strings, so the compiler would not notice a swap.
void SongData::AddSong(std::string songName, std::string fileId, std::string singer,
                       std::string id) {
    listSong.push_back(std::make_shared<Song>(std::move(id), std::move(fileId), std::move(songName),
                                              std::move(singer), false, false, true, true));
}

void SongData::ClearSongs() {
    // Drops only this list's share of each record: a song held elsewhere lives on. eventData is
    // left as it is.
    listSong = {};
}

}  // namespace br
