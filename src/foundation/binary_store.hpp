#pragma once
// One stored list of texts per file in the persistent data folder: the folder + "/" + name +
// ".dat" ("gamedata.dat" for an empty name), in the binary store's format (docs/formats.md,
// "Binary store"). A save rewrites the whole file through a temporary file and a rename, so a
// reader never sees a mix of old and new bytes. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace br {

class BinaryStore {
public:
    using TextList = std::vector<std::string>;

    static BinaryStore& Instance();

    // Nothing when the file is missing, unreadable or holds something else; creates no file.
    std::optional<TextList> Load(std::string_view name = {}) const;
    // False (with a log line) when the file could not be written; the old file then stays.
    bool Save(const TextList& obj, std::string_view name = {}) const;

private:
    BinaryStore() = default;
};

}  // namespace br
