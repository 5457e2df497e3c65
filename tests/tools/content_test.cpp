// Checks the songs that this build generated from tools/songs/ and from the content packs'
// packs/<weekId>/songs/: each song's MP3s against its description and rendering, and each
// committed chart against the song's note events. One test per song, so they run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "charttool/chart_builder.hpp"
#include "charttool/chart_writer.hpp"
#include "songtool/audio_alignment.hpp"
#include "songtool/audio_file.hpp"
#include "songtool/mp3_encoder.hpp"
#include "songtool/note_events.hpp"
#include "songtool/song_renderer.hpp"
#include "tools_test_support.hpp"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Where a song's files are: a song of the game has its charts in assets/Level and its music in
// the build's assets; a pack's song has them in the pack's folders.
struct SongSource {
    // The file name without its extension also names the song's charts and its events file.
    fs::path description;
    fs::path chartDir;
    fs::path audioDir;
};

std::vector<SongSource> SongSources() {
    std::vector<SongSource> sources;
    auto add = [&](const fs::path& folder, const fs::path& chartDir, const fs::path& audioDir) {
        // A pack without a songs folder is skipped. The directory iterator would throw on it, and
        // this list is built while tests are being registered, before any of them runs.
        if (!fs::is_directory(folder)) return;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".json")
                sources.push_back({entry.path(), chartDir, audioDir});
        }
    };
    add(tools_test::SourceDir() / "tools/songs", tools_test::SourceDir() / "assets/Level",
        tools_test::BuildAssetsDir() / "MusicData");
    for (const std::string& pack : tools_test::PackIds()) {
        add(tools_test::SourceDir() / "packs" / pack / "songs",
            tools_test::SourceDir() / "packs" / pack / "assets/Level",
            tools_test::PackContentDir() / pack / "MusicData");
    }
    // The order of a directory iterator is unspecified; sorting gives the tests the same order on
    // each run.
    std::sort(sources.begin(), sources.end(), [](const SongSource& a, const SongSource& b) {
        return a.description < b.description;
    });
    return sources;
}

// For night_drive.json on hard this gives night_drive-hard.json in the source's chart folder;
// normal has no suffix.
std::string ChartPath(const SongSource& source, charttool::Difficulty difficulty) {
    return (source.chartDir /
            (charttool::ChartName(source.description.stem().string(), difficulty) + ".json"))
        .string();
}

// gtest finds this function through the namespace of SongSource, so the two must stay together. It
// makes a test's parameter show as a file name.
void PrintTo(const SongSource& source, std::ostream* out) {
    *out << source.description.filename().string();
}

class SongContent : public ::testing::TestWithParam<SongSource> {};

// With an empty list the suite below would have no tests to run, and nothing else here would
// report it.
TEST(Content, ThereIsAtLeastOneSong) {
    EXPECT_FALSE(SongSources().empty());
}

TEST_P(SongContent, MusicFilesMatchTheDescriptionInLengthAndStart) {
    constexpr double kLengthToleranceSeconds = 0.05;
    const songtool::SongDescription song = songtool::LoadDescription(GetParam().description);
    // The song is rendered again from its description, so the decoded MP3s are compared with sound
    // that has not been through the encoder.
    const songtool::RenderedSong rendered =
        songtool::RenderSong(song, songtool::BuildNoteEvents(song));
    const double expected = songtool::SongLengthSeconds(song);
    // The table points into the rendered song, which spares copying the buffers and needs that
    // song to stay alive through the loop.
    const std::pair<const char*, const songtool::StereoBuffer*> tracks[] = {
        {"_Inst", &rendered.instrumental}, {"_Voices", &rendered.voice}};
    for (const auto& [suffix, track] : tracks) {
        const fs::path mp3 = GetParam().audioDir / (song.fileId + suffix + ".mp3");
        ASSERT_TRUE(fs::exists(mp3)) << mp3;
        const songtool::StereoBuffer decoded = songtool::ReadAudioFile(mp3);
        EXPECT_NEAR(double(decoded.Frames()) / songtool::kSampleRate, expected,
                    kLengthToleranceSeconds)
            << mp3;
        // The lag is searched within 0.03 s, given in frames. Its absolute value is then checked,
        // so starting early counts the same as starting late.
        const long lag =
            songtool::MeasureLagFrames(*track, decoded, static_cast<long>(songtool::FrameAt(0.03)));
        EXPECT_LE(std::abs(double(lag)) / songtool::kSampleRate, songtool::kMaxStartShiftSeconds)
            << mp3;
    }
}

TEST_P(SongContent, CommittedChartsAreWhatTheChartToolWritesFromTheNoteEvents) {
    const fs::path& path = GetParam().description;
    const fs::path eventsPath = tools_test::ContentDir() / (path.stem().string() + ".events.json");
    const songtool::NoteEvents events = songtool::LoadNoteEvents(eventsPath);
    // The events file is the description's events, read back to the microsecond.
    EXPECT_EQ(
        songtool::NoteEventsToJson(events),
        songtool::NoteEventsToJson(songtool::BuildNoteEvents(songtool::LoadDescription(path))));
    for (charttool::Difficulty difficulty : charttool::kDifficulties) {
        const std::string chartPath = ChartPath(GetParam(), difficulty);
        // The whole text is compared, so a change in the writer's formatting makes a committed
        // chart stale just as a change in its notes does.
        EXPECT_EQ(tools_test::ReadFile(chartPath),
                  charttool::ChartText(charttool::BuildChart(events, difficulty)))
            << chartPath << " is stale: rebuild it with the charts target";
    }
}

// Reads a committed chart as the game does and checks it against the note events: well-formed
// rows, rising times, and every note on an event of its side with the event's exact time.
void CheckChart(const std::string& chartPath, const songtool::NoteEvents& events,
                charttool::Difficulty difficulty) {
    // A failed ASSERT below leaves this function only; the caller still goes on to the next
    // difficulty.
    SCOPED_TRACE(chartPath);
    const std::string text = tools_test::ReadFile(chartPath);
    ASSERT_FALSE(text.empty());
    // Parsing invalid text would throw, so the text is checked first. It has to be JSON before the
    // short keys are expanded as well as after.
    ASSERT_TRUE(json::accept(text)) << "not JSON before expansion";
    ASSERT_FALSE(json::parse(text).contains("track_1")) << "written in long keys";
    const json chart = tools_test::ReadChartAsGame(text);
    EXPECT_EQ(chart.at("bpm"), events.bpm);
    EXPECT_EQ(chart.at("songName"), events.songName);
    EXPECT_EQ(chart.at("singer"), events.singer);

    // Sets count a time once however many events share it, which is what the counts at the end are
    // compared with.
    std::set<double> melodyTimes, accentTimes;
    for (const auto& note : events.notes)
        melodyTimes.insert(note.time);
    for (const auto& accent : events.accents)
        accentTimes.insert(accent.time);

    int groups = 0;
    size_t melodyNotes = 0;
    // Starting below zero lets a first note at time 0 pass the strict comparison.
    double previous = -1.0;
    for (const json& segment : chart.at("track_1")) {
        ASSERT_FALSE(segment.at("notes").empty()) << "a segment without rows";
        for (const json& row : segment.at("notes")) {
            ASSERT_FALSE(row.empty()) << "an empty row";
            ASSERT_FALSE(row.at(0).at("notes").empty()) << "a first group without chart notes";
            for (const json& group : row) {
                ++groups;
                const double time = group.at("start_time").get<double>();
                // The previous time carries over from row to row and from segment to segment. As
                // times rise strictly, no two groups share one, so the melody count can't count an
                // event time twice.
                EXPECT_GT(time, previous) << "rows out of time order";
                previous = time;
                EXPECT_EQ(group.at("notes").at(0).at("start_time").get<double>(), time);
                EXPECT_GE(group.at("note_id").get<int>(), 0);
                EXPECT_LE(group.at("note_id").get<int>(), 3);
                // Doubles are compared with == on purpose: a time has to survive writing and
                // reading without losing a digit. A tolerance would hide rounding in the chart's
                // text.
                const auto event =
                    std::find_if(events.notes.begin(), events.notes.end(),
                                 [&](const songtool::NoteEvent& n) { return n.time == time; });
                if (event != events.notes.end()) {
                    ++melodyNotes;
                    EXPECT_EQ(group.at("mustHitSection").get<bool>(),
                              event->side == songtool::Side::Player);
                    const double length = group.at("length").get<double>();
                    // A note is either a tap or held for the event's full length; a shortened hold
                    // fails.
                    EXPECT_TRUE(length == 0.0 || length == event->length)
                        << "hold length at " << time;
                    EXPECT_EQ(group.at("note_id").get<int>(), event->lane);
                } else {
                    // A note away from the melody is allowed on hard only, and there it must be a
                    // tap on exactly one accent time.
                    EXPECT_EQ(difficulty, charttool::Difficulty::Hard)
                        << "no note event at " << time;
                    EXPECT_EQ(accentTimes.count(time), 1u) << "no event at " << time;
                    EXPECT_EQ(group.at("length").get<double>(), 0.0);
                }
            }
        }
    }
    // The stored count is the number of groups over all segments and rows.
    EXPECT_EQ(chart.at("num_note").get<int>(), groups);
    if (difficulty == charttool::Difficulty::Easy) {
        // Strictly fewer: a song whose lead is so sparse that easy drops nothing would fail here.
        EXPECT_LT(melodyNotes, melodyTimes.size());
    } else {
        EXPECT_EQ(melodyNotes, melodyTimes.size()) << "every lead note is played";
    }
    if (difficulty == charttool::Difficulty::Hard) {
        // Hard has to add at least one accent note, so each song needs a gap in its lead with an
        // accent to fill it.
        EXPECT_GT(static_cast<size_t>(groups), melodyNotes);
    }
}

TEST_P(SongContent, EveryChartMatchesTheNoteEventsExactly) {
    const std::string fileId = GetParam().description.stem().string();
    const songtool::NoteEvents events =
        songtool::LoadNoteEvents(tools_test::ContentDir() / (fileId + ".events.json"));
    for (charttool::Difficulty difficulty : charttool::kDifficulties) {
        CheckChart(ChartPath(GetParam(), difficulty), events, difficulty);
    }
}

INSTANTIATE_TEST_SUITE_P(Songs, SongContent, ::testing::ValuesIn(SongSources()),
                         [](const ::testing::TestParamInfo<SongSource>& song) {
                             // gtest accepts only letters, digits and underscores in these names
                             // and wants each one unique. A description's file name has to keep to
                             // that, and a pack's song can't share its name with a song of the
                             // game.
                             return song.param.description.stem().string();
                         });

}  // namespace
