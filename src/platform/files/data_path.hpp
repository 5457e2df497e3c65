#pragma once
// A path inside the persistent data folder, checked before any file is touched. The game's own
// relative paths ("settings.json", "/MusicData/x.mp3": leading and doubled "/" are ignored) are
// checked component by component; a name that comes from outside (a song id, a week id, a name
// from a link) is passed apart, as one component, so that it can never add a separator.
// Plain value type; any thread.
#include <string>
#include <string_view>

namespace plat {

// A name from outside is one path component: not empty, not "." or "..", and without "/", "\"
// or NUL.
bool IsSafeName(std::string_view name);

class DataPath {
public:
    // The folder itself.
    DataPath() = default;
    // One of the game's own relative paths, "/" between components.
    DataPath(std::string_view relativePath);  // implicit: callers pass plain texts
    DataPath(const char* relativePath) : DataPath(std::string_view(relativePath)) {}
    DataPath(const std::string& relativePath) : DataPath(std::string_view(relativePath)) {}
    // A name from outside inside one of the game's own folders ("" for the top).
    DataPath(std::string_view folder, std::string_view outsideName);

    bool IsValid() const { return valid_; }
    bool IsRoot() const { return valid_ && text_.empty(); }
    // The normalised relative path ("MusicData/x.mp3"); what was refused when not valid.
    const std::string& Text() const { return text_; }
    // The last component (empty for the root).
    std::string_view Name() const;
    // The path without its last component.
    DataPath Parent() const;

private:
    void AppendChecked(std::string_view relativePath);

    std::string text_;
    bool valid_ = true;
};

}  // namespace plat
