/*
 * Keeps the preferences in memory and writes them to a SQLite file in one transaction. The
 * constructor opens and checks the file and loads its rows into the inherited map, which answers
 * the reads from then on. Setters and deletes change the map and also queue the change in
 * pending_; Save hands the queue to Commit and empties it only on success. A damaged file is moved
 * aside and a fresh one started; when no file can be used, db_ stays null, the values live in
 * memory and Save returns false.
 */
#include "platform/sqlite_preferences.hpp"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace plat {
namespace {

namespace fs = std::filesystem;

constexpr int kFormatVersion = 1;

// The value column has no declared type, so each value keeps its own storage class; a float
// that is not a number is stored as NULL, the only form SQLite keeps for it.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'text')), "
    "value)";

// A statement finalised when it leaves scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    // Finalising a null statement does nothing, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return rc_ == SQLITE_OK; }
    int Code() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

    void BindText(int index, std::string_view text) {
        // The length is passed, so the text needs no closing zero, and SQLITE_TRANSIENT makes
        // SQLite take its own copy.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    // One run of a statement that returns no rows, ready for the next.
    int Run() {
        // The step's result is kept before the reset. A stepped statement must be reset before it
        // can be bound again, and clearing the bindings keeps one row's values out of the next.
        rc_ = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc_;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Separates a file to move aside from trouble such as a lock or a full disk. Extended codes carry
// the primary one in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xFF is 11,
// SQLITE_CORRUPT.
bool IsDamage(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CANTOPEN ||
           primary == SQLITE_FORMAT;
}

// The text is fetched before its length, because sqlite3_column_text may convert the value and
// change the byte count. It is copied because SQLite's buffer does not outlast the next step. NULL
// reads as an empty text.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// The prefs table has exactly the columns key, type and value, with key its primary key.
bool HasOwnLayout(sqlite3* db) {
    // pk is a column's place in the primary key, counted from 1, or 0 outside it, so one
    // comparison checks names, order and key.
    Statement info(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (!info.Ok()) return false;
    std::vector<std::pair<std::string, int>> columns;
    while (sqlite3_step(info.get()) == SQLITE_ROW)
        columns.emplace_back(ColumnText(info.get(), 0), sqlite3_column_int(info.get(), 1));
    const std::vector<std::pair<std::string, int>> expected = {
        {"key", 1}, {"type", 0}, {"value", 0}};
    return columns == expected;
}

// The first free name of the form "file.damaged", "file.damaged-2", ...
fs::path AsideName(const fs::path& file) {
    // Names already taken are passed over: with ".damaged" and ".damaged-2" there, the third turn
    // returns ".damaged-3".
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

}  // namespace

// Only a damaged file is moved aside, and the open is retried just once, so a file that cannot be
// renamed causes no loop. An unusable one, such as a file locked for too long, stays where it is.
SqlitePreferences::SqlitePreferences(fs::path file) : file_(std::move(file)) {
    std::string reason;
    OpenResult result = OpenDatabase(reason);
    if (result == OpenResult::Damaged) {
        MoveAside(reason);
        result = OpenDatabase(reason);
    }
    if (result != OpenResult::Opened) {
        // A load that failed half-way may have left some values; they are dropped, not mixed with
        // defaults.
        Close();
        values_.clear();
        saveFailureReported_ = true;  // this line says it for every save of the run
        eng::Log::Error("Preferences :: cannot use {} ({}); values live in memory only this run",
                        file_.string(), reason);
    }
}

SqlitePreferences::~SqlitePreferences() {
    Close();
}

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const DataFolder& folder) {
    // SQLite creates a missing file but not a missing folder.
    folder.MakeFolder({});
    return std::make_unique<SqlitePreferences>(folder.Root() / kFileName);
}

// Can be called repeatedly. The null handle it leaves is also what Save tests to know that there
// is no file.
void SqlitePreferences::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqlitePreferences::OpenResult SqlitePreferences::OpenDatabase(std::string& reason) {
    Close();
    values_.clear();
    // SQLite would take an empty file for a new database: progress cut to nothing without a word.
    std::error_code sizeError;
    if (fs::is_regular_file(file_, sizeError) && fs::file_size(file_, sizeError) == 0 &&
        !sizeError) {
        reason = "the file is empty";
        return OpenResult::Damaged;
    }
    int rc =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still hands back a handle, which holds the message and must be
        // closed; it is null when SQLite had no memory for one. The message is copied before Close
        // frees it.
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        std::error_code ec;
        // With no file there, nothing can be moved aside, so a second try would not help.
        return fs::exists(file_, ec) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another copy of the game may hold the file for a moment; a lock is not damage.
    sqlite3_busy_timeout(db_, 2000);

    // A rollback journal (SQLite's default) keeps a single file at rest; FULL waits for the disk
    // at each commit, so a saved state survives a power cut too.
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", nullptr, nullptr,
                      nullptr);
    if (rc == SQLITE_OK) return LoadValues(reason);
    reason = sqlite3_errmsg(db_);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
}

SqlitePreferences::OpenResult SqlitePreferences::LoadValues(std::string& reason) {
    auto fail = [&](int rc) {
        reason = sqlite3_errmsg(db_);
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    };

    {
        // quick_check answers with the single row "ok" or with rows describing the problems; the
        // first of those becomes the reason.
        Statement check(db_, "PRAGMA quick_check");
        if (!check.Ok()) return fail(check.Code());
        int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return fail(rc);
        if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
            reason = verdict;
            return OpenResult::Damaged;
        }
    }
    {
        Statement version(db_, "PRAGMA user_version");
        if (!version.Ok() || sqlite3_step(version.get()) != SQLITE_ROW) return fail(version.Code());
        const int stored = sqlite3_column_int(version.get(), 0);
        // A new file has version 0 and passes. The test comes before the version is stamped below,
        // so a newer file is not marked with this build's number.
        if (stored > kFormatVersion) {
            reason = fmt::format("format version {} is newer than this build's", stored);
            return OpenResult::Damaged;
        }
    }
    if (int rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return fail(rc);
    // A table of another layout (another program's, or an older one's) could never be written.
    if (!HasOwnLayout(db_)) {
        reason = "the prefs table has another layout";
        return OpenResult::Damaged;
    }
    if (int rc = sqlite3_exec(db_, fmt::format("PRAGMA user_version={}", kFormatVersion).c_str(),
                              nullptr, nullptr, nullptr);
        rc != SQLITE_OK)
        return fail(rc);

    Statement select(db_, "SELECT key, type, value FROM prefs");
    if (!select.Ok()) return fail(select.Code());
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnText(select.get(), 0);
        std::string type = ColumnText(select.get(), 1);
        const int storage = sqlite3_column_type(select.get(), 2);
        if (type == "int" && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(select.get(), 2);
            // SQLite integers have 64 bits: 3000000000 is above the 2147483647 of a 32-bit int, so
            // the row is skipped, not cut. Skipped rows stay in the file until their key is
            // written or deleted, or everything is.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                ++skipped;
                continue;
            }
            values_.insert_or_assign(std::move(key), static_cast<int>(v));
        } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            values_.insert_or_assign(std::move(key),
                                     static_cast<float>(sqlite3_column_double(select.get(), 2)));
        } else if (type == "float" && storage == SQLITE_NULL) {
            values_.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
        } else if (type == "text") {
            values_.insert_or_assign(std::move(key), ColumnText(select.get(), 2));
        } else {
            ++skipped;
        }
    }
    // An error ends the loop too; only SQLITE_DONE means that every row was read.
    if (rc != SQLITE_DONE) return fail(rc);
    if (skipped > 0)
        eng::Log::Warning("Preferences :: skipped {} stored values of an unknown form", skipped);
    return OpenResult::Opened;
}

void SqlitePreferences::MoveAside(const std::string& reason) {
    // Closed first, since some systems refuse to rename an open file.
    Close();
    const fs::path aside = AsideName(file_);
    std::error_code ec;
    fs::rename(file_, aside, ec);
    // A journal left beside the damaged file belongs to it, not to the fresh store.
    for (const char* sibling : {"-journal", "-wal", "-shm"}) {
        // SQLite finds a journal by the database's name and could replay an old one into the fresh
        // file. Its new name follows the moved file's, ending for example in ".damaged-journal".
        fs::path from = file_;
        from += sibling;
        fs::path to = aside;
        to += sibling;
        std::error_code ignored;
        if (fs::exists(from, ignored)) fs::rename(from, to, ignored);
    }
    if (ec)
        eng::Log::Error("Preferences :: {} is damaged ({}) and could not be moved aside: {}",
                        file_.string(), reason, ec.message());
    else
        eng::Log::Error(
            "Preferences :: {} was damaged ({}); moved it to {} and went on with defaults",
            file_.string(), reason, aside.filename().string());
}

// Reads see the new value at once. pending_ holds only the last change of each key, so setting 3
// and then 5 writes one row with 5.
void SqlitePreferences::SetInt(std::string_view key, int value) {
    MemoryPreferences::SetInt(key, value);
    pending_.insert_or_assign(std::string(key), Value(value));
}

void SqlitePreferences::SetFloat(std::string_view key, float value) {
    MemoryPreferences::SetFloat(key, value);
    pending_.insert_or_assign(std::string(key), Value(value));
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    MemoryPreferences::SetString(key, value);
    pending_.insert_or_assign(std::string(key), Value(std::string(value)));
}

// An empty optional marks a deletion. It is queued even when memory has no such key, so it also
// removes a stored row that LoadValues skipped.
void SqlitePreferences::DeleteKey(std::string_view key) {
    MemoryPreferences::DeleteKey(key);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

// Earlier changes are dropped because the wipe covers them; later ones are written after it.
// Setting a, deleting all and setting b leaves only b.
void SqlitePreferences::DeleteAll() {
    MemoryPreferences::DeleteAll();
    pending_.clear();
    deleteAllPending_ = true;
}

bool SqlitePreferences::Save() {
    if (!db_) {
        ReportSaveFailure("the store lives in memory only");
        return false;
    }
    // With nothing changed, the save succeeds and is counted without touching the disk.
    if (pending_.empty() && !deleteAllPending_) return MemoryPreferences::Save();
    std::string reason;
    if (!Commit(reason)) {
        // Ends a half-done transaction, which would make the next BEGIN fail; if none was open,
        // the error is ignored. The reason was copied earlier because this call replaces SQLite's
        // message. The queue is kept, so the next Save tries again.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        ReportSaveFailure(reason);
        return false;
    }
    pending_.clear();
    deleteAllPending_ = false;
    return MemoryPreferences::Save();
}

void SqlitePreferences::ReportSaveFailure(const std::string& reason) {
    // Every scene change saves: one line says it, not one a scene.
    if (saveFailureReported_) return;
    saveFailureReported_ = true;
    eng::Log::Error("Preferences :: not saved to {} ({}); this run's progress may be lost",
                    file_.string(), reason);
}

bool SqlitePreferences::Commit(std::string& reason) {
    // Asked before the transaction opens, so a refusal leaves nothing to undo. Without a hook the
    // commit goes on.
    if (commitHook_ && !commitHook_()) {
        reason = "the disk refused the write";
        return false;
    }
    const auto failed = [&] {
        reason = sqlite3_errmsg(db_);
        return false;
    };
    // IMMEDIATE takes the write lock at once, so waiting for another copy of the game happens
    // here, up to the 2000 ms busy timeout, and not between the writes.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed();
    if (deleteAllPending_ &&
        sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed();

    // Both statements are prepared once and reused for each key. OR REPLACE relies on key being
    // the primary key: a value of a new type takes the old row's place.
    Statement upsert(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, ?2, ?3)");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.Ok() || !remove.Ok()) return failed();

    for (const auto& [key, value] : pending_) {
        if (!value) {
            remove.BindText(1, key);
            if (remove.Run() != SQLITE_DONE) return failed();
            continue;
        }
        upsert.BindText(1, key);
        if (const int* i = std::get_if<int>(&*value)) {
            upsert.BindText(2, "int");
            sqlite3_bind_int(upsert.get(), 3, *i);
        } else if (const float* f = std::get_if<float>(&*value)) {
            upsert.BindText(2, "float");
            if (std::isnan(*f))
                sqlite3_bind_null(upsert.get(), 3);
            else
                sqlite3_bind_double(upsert.get(), 3, *f);
        } else {
            upsert.BindText(2, "text");
            upsert.BindText(3, std::get<std::string>(*value));
        }
        if (upsert.Run() != SQLITE_DONE) return failed();
    }
    // Until this succeeds the file keeps its earlier state, so a failure at any key above saves
    // none of them.
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    return true;
}

}  // namespace plat
