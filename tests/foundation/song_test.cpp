/*
 * Checks a single Song record: its defaults, the file names and speeds derived from its fields,
 * the lock on its second side, its names without diacritics and its log line. Most tests set
 * public fields and read the derived value back, so they need nothing else. The lock test also
 * needs a preference store, because that state is kept under a key built from the song's id and
 * not in the record.
 */
#include "foundation/song.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.hpp"
#include "foundation/memory_prefs_scope.hpp"

namespace br {
namespace {

// These values matter beyond this test: the parser leaves them in place for members that are
// absent or wrongly typed, so a new default changes how such songs load.
TEST(Song, DefaultsOfANewRecord) {
    const Song song;
    EXPECT_FLOAT_EQ(song.speedMultipleEasy, 1.0f);
    EXPECT_FLOAT_EQ(song.speedMultiple, 1.0f);
    EXPECT_FLOAT_EQ(song.speedMultipleHard, 1.0f);
    EXPECT_TRUE(song.hasVocal);
    EXPECT_EQ(song.week, 1);
    EXPECT_TRUE(song.isSelectBackground);
    EXPECT_TRUE(song.isIncludeInBuild);
    EXPECT_TRUE(song.hasSongData);
    EXPECT_FALSE(song.unlock || song.IsOnline || song.isDataSwap || song.isMappingNote);
    EXPECT_EQ(song.costAds, 0);
}

TEST(Song, TheFullConstructorSetsItsFieldsAndTheNamesWithoutDiacritics) {
    // The four flags are unlock, IsOnline, hasSongData and hasVocal. Each is given the opposite of
    // its default, so an argument that is dropped fails the checks below.
    const Song song("cho_dem", "cho_dem_file", "Chợ Đêm Bảy Màu", "Cô Bảy", true, true, false,
                    false);
    EXPECT_EQ(song.id, "cho_dem");
    EXPECT_EQ(song.fileId, "cho_dem_file");
    EXPECT_EQ(song.songName, "Chợ Đêm Bảy Màu");
    EXPECT_EQ(song.singer, "Cô Bảy");
    EXPECT_TRUE(song.unlock);
    EXPECT_TRUE(song.IsOnline);
    EXPECT_FALSE(song.hasSongData);
    EXPECT_FALSE(song.hasVocal);
    EXPECT_EQ(song.songNameUnicode, "Cho Dem Bay Mau");
    EXPECT_EQ(song.singerUnicode, "Co Bay");
    EXPECT_EQ(song.week, 1);
}

TEST(Song, FileNames) {
    struct Case {
        const char* id;
        const char* fileId;
        bool hasVocal;
        const char* file;
        const char* inst;
        const char* voices;
    };
    // An empty fileId falls back to the id. Only a song with vocals gets the _Inst and _Voices
    // endings; without vocals all three names are the same.
    const std::vector<Case> cases{
        {"lantern_tide", "", true, "lantern_tide", "lantern_tide_Inst", "lantern_tide_Voices"},
        {"lantern_tide", "", false, "lantern_tide", "lantern_tide", "lantern_tide"},
        {"lantern_tide", "tide_v2", true, "tide_v2", "tide_v2_Inst", "tide_v2_Voices"},
        {"lantern_tide", "tide_v2", false, "tide_v2", "tide_v2", "tide_v2"},
    };
    for (const Case& c : cases) {
        Song song;
        song.id = c.id;
        song.fileId = c.fileId;
        song.hasVocal = c.hasVocal;
        EXPECT_EQ(song.GetFileId(), c.file) << c.fileId << " " << c.hasVocal;
        EXPECT_EQ(song.GetInstFileName(), c.inst) << c.fileId << " " << c.hasVocal;
        EXPECT_EQ(song.GetVoicesFileName(), c.voices) << c.fileId << " " << c.hasVocal;
    }
}

TEST(Song, SpeedMultiplePerDifficulty) {
    Song song;
    song.speedMultipleEasy = 0.9f;
    song.speedMultiple = 1.05f;
    song.speedMultipleHard = 1.3f;
    // Values outside the enum, here 3 and -1, give the normal speed.
    const std::vector<std::pair<Difficulty, float>> cases{
        {Difficulty::easy, 0.9f},
        {Difficulty::normal, 1.05f},
        {Difficulty::hard, 1.3f},
        {static_cast<Difficulty>(3), 1.05f},
        {static_cast<Difficulty>(-1), 1.05f},
    };
    for (const auto& [difficulty, expected] : cases) {
        EXPECT_FLOAT_EQ(song.GetSpeedMultiple(difficulty), expected)
            << static_cast<int>(difficulty);
    }
}

TEST(Song, SecondSideIsFreeForBuiltInSongsOrOnceUnlocked) {
    // The songs take no store as an argument, yet what UnlockChar2 writes is read back through
    // this scope, so it has to outlive the calls.
    testing::MemoryPrefsScope prefs;
    Song tutorial;
    tutorial.id = "tutorial";
    Song other;
    other.id = "lantern_tide";
    Song capitals;
    capitals.id = "Tutorial";  // the built-in list is compared exactly

    EXPECT_TRUE(tutorial.IsChar2Unlocked());
    EXPECT_FALSE(other.IsChar2Unlocked());
    EXPECT_FALSE(capitals.IsChar2Unlocked());

    prefs.Prefs().SetInt("IsUnlockChar2tutorial", 0);
    EXPECT_TRUE(tutorial.IsChar2Unlocked()) << "free even when its preference is 0";
    // Being non-zero is not enough to unlock: -1 still reads as locked, while the 1 that
    // UnlockChar2 writes opens the side.
    prefs.Prefs().SetInt("IsUnlockChar2lantern_tide", -1);
    EXPECT_FALSE(other.IsChar2Unlocked());

    other.UnlockChar2();
    EXPECT_EQ(prefs.Prefs().GetInt("IsUnlockChar2lantern_tide"), 1);
    EXPECT_TRUE(other.IsChar2Unlocked());
    EXPECT_EQ(prefs.Prefs().SaveCount(), 0) << "the unlock waits for the store's next save";
}

TEST(Song, RefreshUnicodeNamesFollowsTheNames) {
    Song song;
    song.songName = "Ếch Ngồi Đáy Ly";
    song.singer = "Cô Bảy Đèn Lồng";
    // The names were assigned as plain fields and not passed to the constructor, so this call is
    // what brings the copies without diacritics up to date.
    song.RefreshUnicodeNames();
    EXPECT_EQ(song.songNameUnicode, "Ech Ngoi Day Ly");
    EXPECT_EQ(song.singerUnicode, "Co Bay Den Long");
}

TEST(Song, LogInfoLine) {
    eng::LogCapture log;
    Song song("salt_and_thunder", "", "Salt and Thunder", "Captain Marlo", false, true, true, true);
    song.LogInfo();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Info);
    // The stored fileId is printed as it is, without the fallback to the id, so an empty one
    // leaves two spaces before the dash. Flags are written as True and False.
    EXPECT_EQ(log.Lines()[0].text,
              "id :: salt_and_thunder - fileID ::  - songName :: Salt and Thunder - singer :: "
              "Captain Marlo - unlock :: False - isOnline :: True - hasSongData :: True");
}

}  // namespace
}  // namespace br
