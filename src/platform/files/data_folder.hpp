#pragma once
// The persistent data folder: downloaded charts and songs, binary-store files, preferences and
// the operator's settings.json. By default $XDG_DATA_HOME/beatrival (~/.local/share/beatrival);
// the program's --data-dir installs another. Every path is a DataPath, checked before use; a
// refused one is logged and the call fails. Writes go to a temporary file in the same folder,
// are flushed to disk and renamed over the target, so no reader ever sees half a file.
// Main thread (blocking file calls; loaders may call the const ones from their own thread).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/data_path.hpp"

namespace plat {

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    // $XDG_DATA_HOME/beatrival when that variable holds an absolute path, else
    // $HOME/.local/share/beatrival.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }

    // The absolute path of a checked path, for libraries that open files themselves; empty (with
    // a log line) when the path is refused.
    std::optional<std::filesystem::path> Resolve(const DataPath& path) const;

    bool Exists(const DataPath& path) const;
    // Nothing when the file is missing (silently) or cannot be read (with a log line).
    std::optional<std::string> ReadText(const DataPath& path) const;
    std::optional<std::vector<std::uint8_t>> ReadBytes(const DataPath& path) const;
    // Creates the folders on the way; false (with a log line) when anything fails, and then the
    // file that was there is left as it was.
    bool WriteText(const DataPath& path, std::string_view text) const;
    bool WriteBytes(const DataPath& path, std::span<const std::uint8_t> bytes) const;
    // Deletes a file or an empty folder; true when nothing is left there.
    bool Delete(const DataPath& path) const;
    // Deletes a file or a folder with everything in it; true when nothing is left there.
    bool DeleteTree(const DataPath& path) const;
    // Puts the folder `from` in the place of `to` (replacing a folder there) by renames, so a
    // reader finds the old folder or the new one whole; false, with a log line, when it fails,
    // and then the old folder stays.
    bool ReplaceFolder(const DataPath& from, const DataPath& to) const;
    // Names of the entries of a folder, sorted; empty when it does not exist. Temporary files of
    // unfinished writes are not listed.
    std::vector<std::string> List(const DataPath& folder = {}) const;
    // Creates a folder and its parents (the root itself for an empty path).
    bool MakeFolder(const DataPath& folder) const;

private:
    bool WriteAtomically(const DataPath& path, std::span<const char> data) const;

    std::filesystem::path root_;
};

// The folder the game uses: the default root until the program installs its own.
DataFolder& Data();
// Installs a folder (the program at start-up, a test for its duration); returns the previous one.
std::unique_ptr<DataFolder> InstallDataFolder(std::unique_ptr<DataFolder> folder);

}  // namespace plat
