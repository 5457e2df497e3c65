/*
 * Checks how SongData turns JSON text into a song list and event data, first with the game's own
 * two asset files and then with texts written to go wrong. A parse gives a result that holds both
 * the data that could be kept and an ordered list of problems, so the tests look at the two side
 * by side: which songs and defaults remain, and what was reported. Problems are also expected as
 * warnings in the log, under the source name handed to Parse. The last test builds its list in
 * code, without any JSON.
 */
#include "foundation/song_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/log.hpp"
#include "foundation/built_in_song_ids.hpp"
#include "foundation/game_config.hpp"

namespace br {
namespace {

// Reads below the folder named by BR_ASSETS, or below "assets" in the working directory when the
// variable is not set. A file that does not open fails the test without stopping it: the text is
// then empty, which Parse reports as a problem too.
std::string ReadAsset(const std::string& path) {
    const char* root = std::getenv("BR_ASSETS");
    std::ifstream file(std::string(root ? root : "assets") + "/" + path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A linear search by exact id. The pointer is borrowed from the list, so it is good only while
// something still holds the record.
const Song* FindSong(const SongData& data, std::string_view id) {
    for (const auto& song : data.listSong) {
        if (song->id == id) return song.get();
    }
    return nullptr;
}

TEST(SongData, TheGamesSongListReadsCleanAndHoldsTheBuiltInSongs) {
    const SongData::ParseResult result =
        SongData::Parse(ReadAsset("data/songs.json"), "songs.json");
    EXPECT_TRUE(result.Ok()) << ::testing::PrintToString(result.problems);
    const SongData& data = result.songData;
    // An assertion and not an expectation, because front() below is undefined on an empty list.
    ASSERT_GE(data.listSong.size(), 3u);

    // The tutorial opens story mode: it is the first song, of week 0.
    EXPECT_EQ(data.listSong.front()->id, "tutorial");
    EXPECT_EQ(data.listSong.front()->week, 0);
    EXPECT_EQ(GameConfig::defaultSongId, "tutorial");

    // Every built-in id names a song of the list, in list order. A song that is not in the game
    // comes from the content pack of its week.
    ASSERT_EQ(BuiltInSongIds::listSongIds.size(), data.listSong.size());
    // The ids are compared by position. The size assertion above has to come first, or a shorter
    // id list would be read past its end.
    for (size_t i = 0; i < data.listSong.size(); ++i) {
        const Song& song = *data.listSong[i];
        EXPECT_EQ(song.id, BuiltInSongIds::listSongIds[i]);
        EXPECT_EQ(song.isIncludeInBuild, song.weekId.empty()) << song.id;
    }
    for (std::string_view id : BuiltInSongIds::listSongIdsDefaultUnlock) {
        EXPECT_NE(FindSong(data, id), nullptr) << id;
    }
    for (std::string_view id : BuiltInSongIds::defaultUnlockSongIds) {
        EXPECT_NE(FindSong(data, id), nullptr) << id;
    }

    // Story weeks follow each other from 0 in list order, each with two or three songs (the
    // tutorial's week counts it), and one week id per pack week.
    std::map<int, int> songsPerWeek;
    // A set per week, so that songs with the same pack id count as one entry and a second entry
    // shows a week that mixes packs. A week that is in the game holds the single entry "".
    std::map<int, std::set<std::string>> weekIds;
    std::set<std::string> ids;
    int previousWeek = 0;
    for (const auto& song : data.listSong) {
        ++songsPerWeek[song->week];
        weekIds[song->week].insert(song->weekId);
        EXPECT_GE(song->week, previousWeek) << song->id << ": weeks are listed in order";
        previousWeek = song->week;
        // insert() gives false in second when the id is already there, which is how a duplicate
        // shows.
        EXPECT_TRUE(ids.insert(song->id).second) << "duplicate id " << song->id;
        EXPECT_FALSE(song->songName.empty() || song->singer.empty()) << song->id;
    }
    // A std::map is walked in ascending key order, so counting along finds a gap: weeks 0, 1 and 3
    // would fail at 3, where 2 is expected.
    int expectedWeek = 0;
    for (const auto& [week, count] : songsPerWeek) {
        EXPECT_EQ(week, expectedWeek++);
        EXPECT_TRUE(count == 2 || count == 3) << "week " << week;
        EXPECT_EQ(weekIds[week].size(), 1u) << "week " << week << " mixes packs";
    }
    // The default tuning's week order names weeks 0 to 8 and its try week is 8: all exist, and
    // the try week is in the game; the stage show's week comes after them. The pack week is
    // neither the first week nor the try week.
    EXPECT_EQ(songsPerWeek.size(), 10u);
    EXPECT_TRUE(songsPerWeek.contains(GameConfig::tryWeekId));
    EXPECT_EQ(*weekIds[GameConfig::tryWeekId].begin(), "");
    EXPECT_EQ(*weekIds[0].begin(), "");
    EXPECT_TRUE(std::any_of(data.listSong.begin(), data.listSong.end(), [](const auto& s) {
        return !s->isIncludeInBuild;
    })) << "one week is delivered as a content pack";

    const Song* whale = FindSong(data, "ca_voi_tren_mai_nha");
    ASSERT_NE(whale, nullptr);
    EXPECT_EQ(whale->songNameUnicode, "Ca Voi Tren Mai Nha");
    EXPECT_EQ(whale->singerUnicode, "Co Bay Den Long");
    // The plain song list carries no event, so the event data keeps its empty id.
    EXPECT_TRUE(data.eventData.eventId.empty());
}

TEST(SongData, TheEventListDefinesEveryWeekItPlays) {
    const SongData::ParseResult result =
        SongData::Parse(ReadAsset("data/event_songs.json"), "event_songs.json");
    EXPECT_TRUE(result.Ok()) << ::testing::PrintToString(result.problems);
    const SongData& data = result.songData;
    const EventData& event = data.eventData;
    EXPECT_FALSE(event.eventId.empty());
    EXPECT_FALSE(event.eventName.empty());

    // The weeks are taken from the songs and not from the event's own lists. With 1 as the highest
    // week, weeks 0 and 1 must each have a setting, a song and a reward.
    int lastWeek = 0;
    for (const auto& song : data.listSong)
        lastWeek = std::max(lastWeek, song->week);
    EXPECT_EQ(lastWeek, 1) << "two weeks";
    for (int week = 0; week <= lastWeek; ++week) {
        EXPECT_NE(event.GetWeekSetting(week), nullptr) << "week " << week;
        EXPECT_TRUE(std::any_of(data.listSong.begin(), data.listSong.end(),
                                [&](const auto& s) { return s->week == week; }))
            << "week " << week;
        EXPECT_FALSE(event.GetWeekReward(week).empty()) << "week " << week;
    }
    ASSERT_EQ(event.listWeekSetting.size(), 2u);
    EXPECT_EQ(event.listWeekSetting[1].hardMode, Difficulty::hard);
    // The set drops repeats, so a size of 4 means four different types, however many rewards are
    // listed.
    std::set<RewardType> types;
    for (const EventReward& reward : event.listEventReward) {
        types.insert(reward.rewardType);
        EXPECT_FALSE(reward.rewardId.empty());
    }
    EXPECT_EQ(types.size(), 4u) << "one reward of each type";
}

TEST(SongData, TextThatIsNoSongListGivesAnEmptyListAndAProblem) {
    // Besides broken JSON these are valid texts of the wrong shape: an array, a bare string, null,
    // a listSong that is a number and an object without one. In the last text 1e999 is too large
    // even for a double, and it costs the whole list, unlike the 1e300 of the next test, which
    // costs only its own member.
    for (const char* text : {"", "{", "[1, 2]", "\"songs\"", "null", "{\"listSong\": 5}", "{}",
                             "{\"listSong\": [{\"id\": \"a\", \"week\": 1e999}]}"}) {
        // A new capture for each text, so that each one has to give its own warning.
        eng::LogCapture log;
        const SongData::ParseResult result = SongData::Parse(text, "broken.json");
        EXPECT_FALSE(result.Ok()) << text;
        EXPECT_TRUE(result.songData.listSong.empty()) << text;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "broken.json :: ")) << text;
    }
}

TEST(SongData, BadMembersAreReportedAndTheRestIsKept) {
    // Seven entries go in and four come out, so positions in the parsed list and in the problem
    // texts differ: listSong[4] of the text is songs[1] below, and entries 5 and 6 become songs[2]
    // and songs[3].
    const char* text = R"({
      "listSong": [
        {"songName": "Kept", "singer": "S", "id": "kept", "week": "two", "speedMultiple": true,
         "hasVocal": 1, "costAds": 1.5, "fileId": 7},
        "not a song",
        {"songName": "No Id", "singer": "S"},
        {"songName": "Empty Id", "singer": "S", "id": ""},
        {"singer": "S", "id": "nameless", "week": 4294967296, "speedMultipleHard": 1e300},
        {"songName": "Typo", "singer": "S", "id": "typo", "wek": 3, "songNameUnicode": "x"},
        {"songName": "Good", "singer": "S", "id": "good", "week": 2, "speedMultipleEasy": 0.75}
      ],
      "extra": 1
    })";
    eng::LogCapture log;
    const SongData::ParseResult result = SongData::Parse(text, "songs.json");
    const auto& songs = result.songData.listSong;
    ASSERT_EQ(songs.size(), 4u);

    // Wrongly typed members keep their defaults; the song keeps everything else.
    EXPECT_EQ(songs[0]->id, "kept");
    EXPECT_EQ(songs[0]->songName, "Kept");
    EXPECT_EQ(songs[0]->week, 1);
    EXPECT_FLOAT_EQ(songs[0]->speedMultiple, 1.0f);
    EXPECT_TRUE(songs[0]->hasVocal);
    EXPECT_EQ(songs[0]->costAds, 0);
    EXPECT_EQ(songs[0]->fileId, "");

    // A missing name is reported, the song is kept; numbers out of range read as missing.
    EXPECT_EQ(songs[1]->id, "nameless");
    EXPECT_EQ(songs[1]->songName, "");
    // 4294967296 is 2 to the power of 32. It is refused and not cut to its low 32 bits, which
    // would have given week 0 in place of the default 1.
    EXPECT_EQ(songs[1]->week, 1);
    // 1e300 is a fine double but far above the largest float, about 3.4e38, so it counts as not
    // finite.
    EXPECT_FLOAT_EQ(songs[1]->speedMultipleHard, 1.0f);

    EXPECT_EQ(songs[2]->id, "typo");
    EXPECT_EQ(songs[2]->week, 1);
    EXPECT_EQ(songs[2]->songNameUnicode, "Typo") << "derived from the name, never read";
    EXPECT_EQ(songs[3]->id, "good");
    EXPECT_EQ(songs[3]->week, 2);
    EXPECT_FLOAT_EQ(songs[3]->speedMultipleEasy, 0.75f);

    // The whole vector is compared, so the order matters too. Within a song the problems do not
    // follow the order of the text: "week" is written before "speedMultiple" in the first entry
    // but reported after it, and unknown members come last. An absent id gives two problems
    // (listSong[2]), an empty one gives one (listSong[3]).
    const std::vector<std::string> expected{
        "listSong[0]: member \"fileId\" is not a text",
        "listSong[0]: member \"speedMultiple\" is not a finite number",
        "listSong[0]: member \"hasVocal\" is not true or false",
        "listSong[0]: member \"week\" is not a whole number that fits 32 bits",
        "listSong[0]: member \"costAds\" is not a whole number that fits 32 bits",
        "listSong[1]: not an object; left out",
        "listSong[2]: missing member \"id\"",
        "listSong[2]: no id; the song is left out",
        "listSong[3]: no id; the song is left out",
        "listSong[4]: missing member \"songName\"",
        "listSong[4]: member \"speedMultipleHard\" is not a finite number",
        "listSong[4]: member \"week\" is not a whole number that fits 32 bits",
        "listSong[5]: unknown member \"songNameUnicode\"",
        "listSong[5]: unknown member \"wek\"",
        "unknown member \"extra\"",
    };
    EXPECT_EQ(result.problems, expected);
    for (const std::string& problem : expected) {
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "songs.json :: " + problem)) << problem;
    }
}

TEST(SongData, BadEventMembersAreReportedAndTheRestIsKept) {
    // Enum members may be written as a name or as a number, and the entries cover both, along with
    // values that match nothing. A reward without a week and a setting without an index have no
    // place in the event and are dropped, while other bad members only fall back to a default.
    const char* text = R"({
      "listSong": [],
      "eventData": {
        "eventId": "fair", "eventName": 3,
        "listEventReward": [
          {"weekIndex": 0, "rewardType": "ArrowTheme", "rewardId": "arrows"},
          {"weekIndex": 1, "rewardType": 2, "rewardId": "op"},
          {"weekIndex": 1, "rewardType": 9, "rewardId": "odd"},
          {"weekIndex": 1, "rewardType": "Hat", "rewardId": "hat"},
          {"rewardType": "GirlFriend", "rewardId": "lost"},
          7
        ],
        "listWeekSetting": [
          {"index": 0, "weekName": "One", "hardMode": "hard"},
          {"index": 1, "weekName": "Two", "hardMode": 0},
          {"weekName": "Three", "hardMode": "insane"}
        ]
      }
    })";
    const SongData::ParseResult result = SongData::Parse(text, "event.json");
    const EventData& event = result.songData.eventData;
    EXPECT_EQ(event.eventId, "fair");
    EXPECT_EQ(event.eventName, "");
    ASSERT_EQ(event.listEventReward.size(), 4u);
    EXPECT_EQ(event.listEventReward[0].rewardType, RewardType::ArrowTheme);
    EXPECT_EQ(event.listEventReward[0].number, 1);
    EXPECT_EQ(event.listEventReward[1].rewardType, RewardType::OpponentCharacter);
    // The number 9 belongs to no reward type, yet it is kept without a problem being reported. The
    // name "Hat" in the next entry is reported and falls back to MyCharacter.
    EXPECT_EQ(RewardUnlockPrefix(event.listEventReward[2].rewardType), "")
        << "9 reads as MyCharacter";
    EXPECT_EQ(event.listEventReward[3].rewardType, RewardType::MyCharacter);
    ASSERT_EQ(event.listWeekSetting.size(), 2u);
    EXPECT_EQ(event.listWeekSetting[0].hardMode, Difficulty::hard);
    EXPECT_EQ(event.listWeekSetting[1].hardMode, Difficulty::easy);

    // The last setting is left out, but its bad hardMode is still reported, ahead of the line that
    // drops it.
    const std::vector<std::string> expected{
        "eventData: member \"eventName\" is not a text",
        "eventData.listEventReward[3]: member \"rewardType\" has no value \"Hat\"",
        "eventData.listEventReward[4]: missing member \"weekIndex\"",
        "eventData.listEventReward[4]: no week; the reward is left out",
        "eventData.listEventReward[5]: not an object; left out",
        "eventData.listWeekSetting[2]: missing member \"index\"",
        "eventData.listWeekSetting[2]: member \"hardMode\" has no value \"insane\"",
        "eventData.listWeekSetting[2]: no week index; the setting is left out",
    };
    EXPECT_EQ(result.problems, expected);
}

TEST(SongData, AddSongAndClearSongs) {
    SongData data;
    // The order is name, file id, singer, id, which differs from the Song constructor that takes
    // the id first. All four are texts, so a mix-up would compile.
    data.AddSong("Đêm Hội", "dem_hoi_file", "Cô Bảy", "dem_hoi");
    ASSERT_EQ(data.listSong.size(), 1u);
    const Song& song = *data.listSong[0];
    EXPECT_EQ(song.songName, "Đêm Hội");
    EXPECT_EQ(song.fileId, "dem_hoi_file");
    EXPECT_EQ(song.singer, "Cô Bảy");
    EXPECT_EQ(song.id, "dem_hoi");
    EXPECT_EQ(song.songNameUnicode, "Dem Hoi");
    EXPECT_FALSE(song.unlock || song.IsOnline);
    EXPECT_TRUE(song.hasSongData && song.hasVocal);

    // The list shares ownership of its records. This second owner keeps the song alive through
    // ClearSongs, and with it the reference taken above.
    const std::shared_ptr<Song> holder = data.listSong[0];
    data.ClearSongs();
    EXPECT_TRUE(data.listSong.empty());
    EXPECT_EQ(holder->id, "dem_hoi") << "a holder keeps its record";
}

}  // namespace
}  // namespace br
