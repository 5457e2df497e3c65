/*
 * Checks how note names, chords and keys are read, then how a whole song description is parsed and
 * refused. The parsing tests start from one valid JSON fixture: it is read as it stands, then
 * damaged one field at a time to see that the error names the place. Loading from disk is tested
 * apart, because there the message has to name the file as well.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "songtool/music_theory.hpp"
#include "songtool/song_description.hpp"
#include "tools_test_support.hpp"

namespace {

using nlohmann::json;
using songtool::DescriptionError;

// Parses the file anew on each call, so a caller may change its copy without affecting another.
json Fixture() {
    return json::parse(tools_test::ReadFile(tools_test::FixturePath("mini_song.json")));
}

TEST(MusicTheory, ReadsNoteNamesChordsAndKeys) {
    // Numbers count semitones with 12 to an octave and C4 at 60. F#3 is 48 for C3, plus 5 for F,
    // plus 1 for the sharp, giving 54.
    EXPECT_EQ(songtool::ParseNoteName("C4"), 60);
    EXPECT_EQ(songtool::ParseNoteName("A4"), 69);
    EXPECT_EQ(songtool::ParseNoteName("F#3"), 54);
    EXPECT_EQ(songtool::ParseNoteName("Bb2"), 46);
    EXPECT_EQ(songtool::ParseNoteName("Cb4"), 59);  // spelled from the letter: B3
    EXPECT_EQ(songtool::ParseNoteName("B#3"), 60);
    // Covers a letter outside A to G, a missing octave, an octave of two digits and a lower-case
    // letter.
    for (const char* bad : {"", "H4", "C", "C#", "C10", "c4"}) {
        EXPECT_THROW(songtool::ParseNoteName(bad), std::invalid_argument) << bad;
    }

    // Intervals are semitones above the root: minor third, fifth and minor seventh. The root class
    // below counts from C as 0, which puts B flat at 10.
    EXPECT_EQ(songtool::ParseChord("Am7").intervals, (std::vector<int>{0, 3, 7, 10}));
    EXPECT_EQ(songtool::ParseChord("Bb").rootClass, 10);
    EXPECT_THROW(songtool::ParseChord("Cadd9"), std::invalid_argument);

    const songtool::Key eMinor = songtool::ParseKey("E", "minor");
    EXPECT_TRUE(eMinor.Contains(songtool::ParseNoteName("G4")));
    EXPECT_TRUE(eMinor.Contains(songtool::ParseNoteName("D#5")));  // raised seventh
    // A minor key accepts its seventh both plain and raised, but no other note from outside the
    // scale, such as F natural in E minor.
    EXPECT_FALSE(eMinor.Contains(songtool::ParseNoteName("F4")));
    EXPECT_FALSE(songtool::ParseKey("C", "major").Contains(songtool::ParseNoteName("Bb3")));
}

TEST(SongDescription, ReadsTheFixture) {
    const songtool::SongDescription song = songtool::ParseDescription(Fixture());
    EXPECT_EQ(song.fileId, "mini_song");
    EXPECT_EQ(song.bpm, 150);
    EXPECT_EQ(song.beatsPerBar, 4);
    // Asserted, not just expected, because the lines below index into the sections.
    ASSERT_EQ(song.sections.size(), 3u);
    EXPECT_EQ(song.sections[1].side, songtool::Side::Opponent);
    EXPECT_FALSE(song.sections[0].groove.has_value());
    ASSERT_EQ(song.sections[2].melody.size(), 3u);
    EXPECT_EQ(song.sections[2].melody[0].pitch, 68);  // G#4, the raised seventh of A minor
    EXPECT_DOUBLE_EQ(song.sections[2].melody[1].beat, 1.0);
    EXPECT_EQ(song.playerLead.kind, songtool::LeadKind::Saw);
    EXPECT_EQ(song.playerLead.octaveShift, 1);
    EXPECT_EQ(song.TotalBeats(), 12);
}

TEST(SongDescription, RefusesFaultsWithTheFieldNamed) {
    struct Case {
        const char* what;
        // Takes the document by reference so that a row can edit one field or, as the last one
        // does, replace the whole object.
        std::function<void(json&)> change;
        // A part of the expected text. Rows that give a full field path also pin down where the
        // fault is reported.
        const char* message;
    };
    // In a phrase's note, index 0 is the pitch and index 2 the length. Stretching the last note to
    // 3 beats runs past the 4-beat phrase, while stretching the first to 1.5 runs into the second.
    // C#5 is refused because A minor holds neither that note nor reaches it by its raised seventh,
    // G#.
    const Case cases[] = {
        {"file id", [](json& d) { d["fileId"] = "Mini Song"; },
         "song.fileId: must be lower snake case"},
        {"tempo", [](json& d) { d["bpm"] = 0; }, "song.bpm: 0 is outside 60 to 240"},
        {"fractional tempo", [](json& d) { d["bpm"] = 120.5; }, "song.bpm: must be a whole number"},
        {"key", [](json& d) { d["key"]["mode"] = "lydian"; }, "song.key: key mode \"lydian\""},
        {"missing bass", [](json& d) { d["instruments"].erase("bass"); },
         "song.instruments: missing \"bass\""},
        {"pattern length", [](json& d) { d["grooves"]["beat"]["kick"] = "x..."; },
         "song.grooves.beat.kick: has 4 steps, a bar has 16 sixteenths"},
        {"pattern step", [](json& d) { d["instruments"]["bass"]["pattern"] = "x...y...o...x..."; },
         "step 'y' is not '.'"},
        {"vowels", [](json& d) { d["instruments"]["leads"]["opponent"]["vowels"] = "ay"; },
         "vowels"},
        {"pitch outside key", [](json& d) { d["phrases"]["up"]["notes"][1][0] = "C#5"; },
         "song.phrases.up.notes[1][0]: is outside the song's key"},
        {"note past phrase", [](json& d) { d["phrases"]["up"]["notes"][2][2] = 3; },
         "ends after the phrase's 4 beats"},
        {"overlap", [](json& d) { d["phrases"]["up"]["notes"][0][2] = 1.5; }, "overlap"},
        {"unknown phrase", [](json& d) { d["sections"][1]["melody"][0] = "sideways"; },
         "no phrase named \"sideways\""},
        {"unknown groove", [](json& d) { d["sections"][1]["groove"] = "swing"; },
         "no groove named \"swing\""},
        {"phrases too long", [](json& d) { d["sections"][1]["melody"].push_back("down"); },
         "its phrases last 8 beats"},
        {"silent sung section", [](json& d) { d["sections"][1].erase("melody"); },
         "needs at least one note"},
        {"melody without singer", [](json& d) { d["sections"][1]["side"] = "none"; },
         "has no melody"},
        {"side", [](json& d) { d["sections"][1]["side"] = "both"; }, "side \"both\""},
        {"chord", [](json& d) { d["sections"][0]["chords"][0] = "Xm"; },
         "song.sections[0].chords[0]"},
        {"no sections", [](json& d) { d["sections"] = json::array(); },
         "needs at least one section"},
        {"not an object", [](json& d) { d = json::array(); }, "song: must be an object"},
    };
    for (const Case& c : cases) {
        // A fresh copy per row keeps one row's fault from hiding the next one's.
        json document = Fixture();
        c.change(document);
        try {
            songtool::ParseDescription(document);
            // Reached only when parsing accepts the damaged document; the loop then goes on to the
            // remaining rows.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const DescriptionError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

TEST(SongDescription, LoadNamesTheFileOnUnreadableOrInvalidText) {
    EXPECT_THROW(songtool::LoadDescription("/nonexistent/song.json"), DescriptionError);
    // The process id keeps test runs at the same time from writing to one another's file.
    const std::filesystem::path broken = std::filesystem::temp_directory_path() /
                                         ("br_broken_song_" + std::to_string(::getpid()) + ".json");
    // The text stops where a value should follow, so it fails as JSON before any field is looked
    // at. The stream closes at the end of the statement, which puts the text on disk before it is
    // loaded.
    std::ofstream(broken) << "{\"fileId\": ";
    try {
        songtool::LoadDescription(broken);
        ADD_FAILURE() << "accepted broken JSON";
    } catch (const DescriptionError& error) {
        EXPECT_NE(std::string(error.what()).find(broken.filename().string() + ": not valid JSON"),
                  std::string::npos);
    }
    // Neither check above ends the test, so the file is removed whether or not they pass.
    std::filesystem::remove(broken);
}

}  // namespace
