#pragma once
// Reads the members of one JSON object into typed fields for the loaders of our text assets. A
// member of the wrong type, a missing required member and a member nobody asked for are problems:
// each is logged as a warning and collected, and the field keeps the value it had, so a loader
// keeps everything it could read. Main thread or any thread; no shared state.
#include <nlohmann/json.hpp>

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace br {

enum class Presence { Optional, Required };

// Where the problems of one load go: the source named in every line, and the list of them.
class LoadProblems {
public:
    explicit LoadProblems(std::string source) : source_(std::move(source)) {}

    void Add(std::string_view where, std::string_view what);
    const std::vector<std::string>& List() const { return list_; }

private:
    std::string source_;
    std::vector<std::string> list_;
};

class JsonObjectReader {
public:
    // `where` names the object in problem lines ("listSong[3]").
    JsonObjectReader(const nlohmann::json& object, std::string where, LoadProblems& problems);
    JsonObjectReader(const JsonObjectReader&) = delete;
    JsonObjectReader& operator=(const JsonObjectReader&) = delete;

    // Each returns true when the member was there and taken.
    bool Text(std::string_view name, std::string& field, Presence presence = Presence::Optional);
    bool Bool(std::string_view name, bool& field, Presence presence = Presence::Optional);
    bool Int(std::string_view name, int& field, Presence presence = Presence::Optional);
    bool Float(std::string_view name, float& field, Presence presence = Presence::Optional);
    // An enumeration written as its member name (names[i] is value i) or as its number.
    template <class Enum>
    bool EnumValue(std::string_view name, Enum& field, std::span<const std::string_view> names) {
        int value = static_cast<int>(field);
        if (!EnumNumber(name, value, names)) return false;
        field = static_cast<Enum>(value);
        return true;
    }
    // The member when it is an array (of any elements), else null.
    const nlohmann::json* Array(std::string_view name, Presence presence = Presence::Optional);
    // The member when it is an object, else null.
    const nlohmann::json* Object(std::string_view name, Presence presence = Presence::Optional);

    // Adds a problem of this object.
    void Problem(std::string_view what);

    // Reports every member that no read so far asked for (a misspelt name, a field we do not
    // have); call it once all members are read.
    void ReportUnknownMembers() const;

private:
    const nlohmann::json* Member(std::string_view name, Presence presence);
    const nlohmann::json* MemberOfKind(std::string_view name, Presence presence,
                                       bool (nlohmann::json::*isKind)() const noexcept,
                                       std::string_view kind);
    void WrongType(std::string_view name, std::string_view expected);
    bool EnumNumber(std::string_view name, int& value, std::span<const std::string_view> names);

    const nlohmann::json& object_;
    std::string where_;
    LoadProblems& problems_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace br
