#pragma once
// The preference store on a desktop: one SQLite database in the persistent data folder, table
// prefs(key, type, value) (docs/formats.md, "Preferences"). Every value is read into memory when
// the store opens; reads and writes work on memory, and Save commits the writes made since the
// last Save in one transaction, so a kill at any moment leaves the last saved state on disk. A
// damaged or unreadable database (an empty file, or one whose table has another layout, too) is
// moved aside with one log line and play goes on with defaults. Saves that fail are logged once a
// run; the writes stay pending for the next Save. Main thread only.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/files/data_folder.hpp"
#include "platform/preferences.hpp"

struct sqlite3;

namespace plat {

class SqlitePreferences : public MemoryPreferences {
public:
    static constexpr const char* kFileName = "preferences.db";

    // Opens or creates the database at file. When no database can be used at all (the folder
    // cannot be written), the store keeps its values in memory and Save reports false.
    explicit SqlitePreferences(std::filesystem::path file);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    // The store of the game: kFileName in the data folder.
    static std::unique_ptr<SqlitePreferences> Open(const DataFolder& folder);

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    // False when the store lives in memory only.
    bool IsPersistent() const { return db_ != nullptr; }
    // Called before each commit goes to the disk; when it returns false the commit fails as on a
    // disk that refuses it (tests stop or fail a run at any of its disk syncs with it).
    void SetCommitHook(std::function<bool()> hook) { commitHook_ = std::move(hook); }
    const std::filesystem::path& File() const { return file_; }

private:
    enum class OpenResult { Opened, Damaged, Unusable };

    OpenResult OpenDatabase(std::string& reason);
    OpenResult LoadValues(std::string& reason);
    void MoveAside(const std::string& reason);
    void Close();
    bool Commit(std::string& reason);
    void ReportSaveFailure(const std::string& reason);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    // Writes since the last Save: a value, or nothing for a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool deleteAllPending_ = false;
    std::function<bool()> commitHook_;
    bool saveFailureReported_ = false;
};

}  // namespace plat
