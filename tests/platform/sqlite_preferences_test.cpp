/*
 * Tests the SQLite-backed preference store from three sides: its typed getters and setters, the
 * file it leaves on disk, and its recovery from damage, failed commits and killed processes.
 * Setters and deletes change only a buffer until Save() commits them. Opening a second store on
 * the same file reads what was really committed, which is how the tests tell buffered values from
 * saved ones. The crash tests write in a forked child and inspect the file from the parent.
 */
#include "platform/sqlite_preferences.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/log.hpp"
#include "platform/files/temporary_data_folder.hpp"

namespace {

namespace fs = std::filesystem;

class SqlitePreferencesTest : public ::testing::Test {
protected:
    fs::path File() const { return folder_.Root() / plat::SqlitePreferences::kFileName; }
    std::unique_ptr<plat::SqlitePreferences> Open() {
        return plat::SqlitePreferences::Open(folder_.Folder());
    }
    // The files of the folder other than the store itself.
    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> names = folder_.Folder().List();
        std::erase(names, plat::SqlitePreferences::kFileName);
        return names;
    }

    plat::TemporaryDataFolder folder_;
};

TEST_F(SqlitePreferencesTest, TypedValuesDefaultsAndTypeMismatch) {
    auto prefs = Open();
    ASSERT_TRUE(prefs->IsPersistent());
    EXPECT_EQ(prefs->GetInt("missing", 7), 7);
    EXPECT_FLOAT_EQ(prefs->GetFloat("missing", 0.5f), 0.5f);
    EXPECT_EQ(prefs->GetString("missing", "x"), "x");
    EXPECT_FALSE(prefs->HasKey("missing"));

    prefs->SetInt("unlock_song_a", 1);
    prefs->SetFloat("MUSIC_VOLUME_KEY", 0.25f);
    prefs->SetString("last_songs_unlock", "a,b");
    // A value stored under one type reads as the default under another.
    EXPECT_EQ(prefs->GetInt("MUSIC_VOLUME_KEY", -1), -1);
    EXPECT_EQ(prefs->GetString("unlock_song_a", "d"), "d");
    EXPECT_FLOAT_EQ(prefs->GetFloat("last_songs_unlock", 2.0f), 2.0f);
    // Writing another type replaces the value.
    prefs->SetString("unlock_song_a", "now text");
    EXPECT_EQ(prefs->GetInt("unlock_song_a", -1), -1);
    EXPECT_EQ(prefs->GetString("unlock_song_a"), "now text");
}

TEST_F(SqlitePreferencesTest, ValuesSurviveReopenExactly) {
    const std::string awkwardKey = "x'); DROP TABLE prefs; --";
    // The explicit length keeps the zero byte that would otherwise end the string. The 16 bytes
    // are 3 letters, the zero, 7 for "inside ", 4 for the UTF-8 character and the literal's own
    // terminator, so the value also ends in a zero byte.
    const std::string binaryText("nul\0inside \xF0\x9F\x8E\xB5", 16);
    {
        auto prefs = Open();
        prefs->SetInt("high_score_a", 2147483647);
        prefs->SetInt("TRY_WEEK_ID", -1);
        prefs->SetFloat("timeNoteDelay", 0.1f);
        // SQLite turns a NaN bound as a double into NULL, so this value comes back only if the
        // store treats it specially. The check after reopening uses isnan because NaN never
        // compares equal to itself.
        prefs->SetFloat("nan", std::nanf(""));
        prefs->SetFloat("inf", INFINITY);
        prefs->SetString(awkwardKey, binaryText);
        prefs->SetString("", "empty key");
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("high_score_a"), 2147483647);
    EXPECT_EQ(prefs->GetInt("TRY_WEEK_ID", 5), -1);
    EXPECT_EQ(prefs->GetFloat("timeNoteDelay"), 0.1f);  // bit-exact: floats are stored as doubles
    EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
    EXPECT_EQ(prefs->GetFloat("inf"), INFINITY);
    EXPECT_EQ(prefs->GetString(awkwardKey), binaryText);
    EXPECT_EQ(prefs->GetString(""), "empty key");
    EXPECT_EQ(prefs->Values().size(), 7u);
}

TEST_F(SqlitePreferencesTest, WritesReachDiskOnlyAtSave) {
    auto prefs = Open();
    prefs->SetInt("kept", 1);
    prefs->SetInt("deleted", 2);
    ASSERT_TRUE(prefs->Save());

    // One change of each kind is left pending: an update, a delete and an insert. The second store
    // opened below must still see the old state for all three.
    prefs->SetInt("kept", 10);
    prefs->DeleteKey("deleted");
    prefs->SetString("new", "n");
    // Reads see buffered writes at once.
    EXPECT_EQ(prefs->GetInt("kept"), 10);
    EXPECT_FALSE(prefs->HasKey("deleted"));
    {
        auto other = Open();
        EXPECT_EQ(other->GetInt("kept"), 1);
        EXPECT_EQ(other->GetInt("deleted"), 2);
        EXPECT_FALSE(other->HasKey("new"));
    }
    ASSERT_TRUE(prefs->Save());
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("kept"), 10);
    EXPECT_FALSE(reopened->HasKey("deleted"));
    EXPECT_EQ(reopened->GetString("new"), "n");
}

TEST_F(SqlitePreferencesTest, DeleteAllThenWritesCommitTogether) {
    {
        auto prefs = Open();
        prefs->SetInt("a", 1);
        prefs->SetInt("b", 2);
        ASSERT_TRUE(prefs->Save());
        // Order counts within one save: the wipe covers a and b but not c, which is set after it.
        // Applying the wipe last would lose c, and dropping it would bring a and b back.
        prefs->DeleteAll();
        prefs->SetInt("c", 3);
        EXPECT_FALSE(prefs->HasKey("a"));
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_FALSE(prefs->HasKey("b"));
    EXPECT_EQ(prefs->GetInt("c"), 3);
}

// The file is plain SQLite that the sqlite3 tool reads: prefs(key, type, value).
TEST_F(SqlitePreferencesTest, FileHoldsThePlainTable) {
    {
        auto prefs = Open();
        prefs->SetInt("number_time_play_song", 4);
        prefs->SetFloat("SFX_VOLUME_KEY", 0.5f);
        prefs->SetString("list_song_extra_id", "s1,s2");
        ASSERT_TRUE(prefs->Save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // Keys sort by byte value, so the capital S of SFX_VOLUME_KEY comes ahead of the lower-case l
    // and n. sqlite3_column_text converts the numbers, giving 0.5 and 4 in the expected rows.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs ORDER BY key", -1, &stmt,
                                 nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        rows.push_back(fmt::format("{}|{}|{}", (const char*)sqlite3_column_text(stmt, 0),
                                   (const char*)sqlite3_column_text(stmt, 1),
                                   (const char*)sqlite3_column_text(stmt, 2)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(rows,
              (std::vector<std::string>{"SFX_VOLUME_KEY|float|0.5", "list_song_extra_id|text|s1,s2",
                                        "number_time_play_song|int|4"}));
    EXPECT_TRUE(OtherFiles().empty()) << "no journal is left at rest";
}

TEST_F(SqlitePreferencesTest, GarbageFileIsMovedAsideAndPlayGoesOnWithDefaults) {
    {
        std::ofstream out(File(), std::ios::binary);
        out << std::string(5000, 'x') << "not a database";
    }
    eng::LogCapture capture;
    auto prefs = Open();
    EXPECT_EQ(capture.Count("moved it to preferences.db.damaged"), 1);
    EXPECT_TRUE(prefs->IsPersistent());
    EXPECT_EQ(prefs->GetInt("high_score_a", 3), 3);
    EXPECT_TRUE(fs::exists(folder_.Root() / "preferences.db.damaged"));

    prefs->SetInt("after", 1);
    ASSERT_TRUE(prefs->Save());
    EXPECT_EQ(Open()->GetInt("after"), 1);
}

TEST_F(SqlitePreferencesTest, TruncatedDatabaseIsMovedAside) {
    {
        auto prefs = Open();
        // 400 values of 200 characters make 80,000 bytes of text, enough to spread the table over
        // many pages. Halving the file then removes pages that the surviving header still counts.
        for (int i = 0; i < 400; ++i)
            prefs->SetString(fmt::format("song_info_{}", i), std::string(200, 'a' + i % 26));
        ASSERT_TRUE(prefs->Save());
    }
    const auto size = fs::file_size(File());
    ASSERT_GT(size, 8 * 4096u);
    fs::resize_file(File(), size / 2);

    eng::LogCapture capture;
    auto prefs = Open();
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "was damaged"));
    EXPECT_TRUE(prefs->Values().empty());
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{"preferences.db.damaged"});

    // A second damaged file does not overwrite the first one moved aside.
    prefs.reset();
    // 100 bytes is the length of SQLite's file header, so the replacement store loses the rest of
    // its first page. The name preferences.db.damaged is already taken, which forces the -2
    // suffix.
    fs::resize_file(File(), 100);
    Open();
    EXPECT_EQ(OtherFiles(),
              (std::vector<std::string>{"preferences.db.damaged", "preferences.db.damaged-2"}));
}

TEST_F(SqlitePreferencesTest, AnEmptyFileOrAnotherTableLayoutIsMovedAside) {
    // SQLite opens each of these without an error, even the zero-byte file, which it takes for an
    // empty database. The store therefore has to look at the table itself. In the last layout, an
    // insert of only key, type and value would fail on the required extra column.
    const char* const layouts[] = {
        nullptr,  // an empty file
        "CREATE TABLE prefs(name TEXT, number INTEGER)",
        "CREATE TABLE prefs(key TEXT, type TEXT, value)",  // no primary key: rows would pile up
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value, extra NOT NULL)",
    };
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout ? layout : "(empty file)");
        // A damaged file kept from the previous layout would satisfy the existence check below and
        // push the new one to a suffixed name.
        fs::remove_all(folder_.Root());
        fs::create_directories(folder_.Root());
        if (layout) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, layout, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        } else {
            std::ofstream{File()};
        }
        eng::LogCapture capture;
        auto prefs = Open();
        EXPECT_EQ(capture.Count("moved it to preferences.db.damaged"), 1);
        EXPECT_TRUE(fs::exists(folder_.Root() / "preferences.db.damaged"));
        prefs->SetInt("after", 1);
        ASSERT_TRUE(prefs->Save());
        EXPECT_EQ(Open()->GetInt("after"), 1);
    }
}

TEST_F(SqlitePreferencesTest, FailingSavesAreLoggedOnceAndTheirWritesGoWithTheNextSave) {
    bool diskWorks = false;
    auto prefs = Open();
    // While the hook returns false, Save() fails. It captures diskWorks by reference, so flipping
    // the variable later lets the same store save again without being reopened.
    prefs->SetCommitHook([&] { return diskWorks; });
    eng::LogCapture capture;
    prefs->SetInt("a", 1);
    EXPECT_FALSE(prefs->Save());
    prefs->SetInt("b", 2);
    EXPECT_FALSE(prefs->Save());
    EXPECT_EQ(capture.Count("Preferences :: not saved"), 1);
    EXPECT_FALSE(Open()->HasKey("a"));

    diskWorks = true;
    // No setter runs between the failures and this call, so a and b reach the file only if the
    // failed saves kept them pending.
    EXPECT_TRUE(prefs->Save());
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("a"), 1);
    EXPECT_EQ(reopened->GetInt("b"), 2);
}

TEST(SqlitePreferences, UnusableFolderKeepsValuesInMemoryAndSaveReportsFalse) {
    eng::LogCapture capture;
    // Nothing can be created under /proc, not even by root, so the open fails whatever rights the
    // test runs with. The single captured line has to cover the failed open and both failed saves.
    plat::SqlitePreferences prefs("/proc/no-such-folder/preferences.db");
    EXPECT_FALSE(prefs.IsPersistent());
    prefs.SetInt("a", 1);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "memory only"));
    EXPECT_EQ(capture.Lines().size(), 1u) << "the run is told once";
}

// Runs body in a forked child; once the child calls ready, lets it run on for a moment, then
// kills it with SIGKILL.
void KillChild(const std::function<void(const std::function<void()>& ready)>& body,
               useconds_t runOn) {
    // The child writes one byte into the pipe when it calls ready, and the parent's read blocks
    // until that byte arrives, so the kill cannot come before the child has reached that point.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // If body returns, the child waits in pause for the signal; it must not fall back into the
        // test runner and run further tests. _exit would skip the exit handlers copied from the
        // parent.
        body([&] { (void)::write(fds[1], "r", 1); });
        ::pause();
        ::_exit(0);
    }
    char ready = 0;
    ASSERT_EQ(::read(fds[0], &ready, 1), 1);
    ::usleep(runOn);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    ::close(fds[1]);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST_F(SqlitePreferencesTest, KillBeforeSaveLeavesTheLastSavedState) {
    // The parent opens its own store only after the child is gone, because an SQLite connection
    // must not be carried across fork.
    KillChild(
        [&](const auto& ready) {
            auto prefs = Open();
            prefs->SetInt("saved", 1);
            prefs->Save();
            prefs->SetInt("saved", 2);
            prefs->SetInt("unsaved", 3);
            ready();
        },
        0);
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("saved"), 1);
    EXPECT_FALSE(prefs->HasKey("unsaved"));
}

// The child saves transactions that give all keys one value, as fast as it can, and is killed
// somewhere in the middle: the reopened store holds one whole transaction, never a mix.
TEST_F(SqlitePreferencesTest, KillDuringSavesLeavesOneWholeTransaction) {
    constexpr int kKeys = 300;
    KillChild(
        [&](const auto& ready) {
            auto prefs = Open();
            // Each round rewrites the same 300 keys in one Save(), so the row count stays at 300
            // and a mix of two transactions would show up as two different values.
            for (int round = 1;; ++round) {
                for (int k = 0; k < kKeys; ++k)
                    prefs->SetInt(fmt::format("key_{}", k), round);
                prefs->Save();
                // Round 3 is committed before ready is called, so the parent can count on a value
                // of at least 3. The 20 ms that follow let the kill land somewhere in the later
                // rounds.
                if (round == 3) ready();
            }
        },
        20'000);

    eng::LogCapture capture;
    auto prefs = Open();
    // A journal left by the kill is ordinary recovery work for SQLite. Taking it for damage would
    // move the saved values aside.
    EXPECT_FALSE(capture.Contains("damaged"));
    ASSERT_EQ(prefs->Values().size(), static_cast<std::size_t>(kKeys));
    const int round = prefs->GetInt("key_0");
    EXPECT_GE(round, 3);
    for (int k = 0; k < kKeys; ++k)
        EXPECT_EQ(prefs->GetInt(fmt::format("key_{}", k)), round);
    EXPECT_TRUE(OtherFiles().empty()) << "the journal of the cut transaction was rolled back";
}

}  // namespace
