/*
 * Copies members of a JSON object into typed fields, leaving a field untouched when its member is
 * absent or unsuitable. Every typed read goes through Member, which notes the name as asked for
 * and finds the value; the read then checks the type before it writes. Failures end up in the
 * LoadProblems given by the caller, which several readers can share. The final check for unknown
 * members compares the object with the noted names, so it has to come after all the reads.
 */
#include "foundation/json_object_reader.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"

namespace br {

// With an empty place the line is the message alone, without a stray colon; otherwise it reads
// like "listSong[3]: missing member ...". The source goes only to the log, not into the collected
// line.
void LoadProblems::Add(std::string_view where, std::string_view what) {
    std::string line = where.empty() ? std::string(what) : fmt::format("{}: {}", where, what);
    eng::Log::Warning("{} :: {}", source_, line);
    list_.push_back(std::move(line));
}

// The object and the problem list are held by reference, so both must outlive the reader; the
// place name is the reader's own.
JsonObjectReader::JsonObjectReader(const nlohmann::json& object, std::string where,
                                   LoadProblems& problems)
    : object_(object), where_(std::move(where)), problems_(problems) {}

void JsonObjectReader::ReportUnknownMembers() const {
    for (const auto& [name, value] : object_.items()) {
        if (!read_.contains(name))
            problems_.Add(where_, fmt::format("unknown member \"{}\"", name));
    }
}

// The one lookup behind all reads. A null result means the member is absent, and that has already
// been reported if it was required, so callers just return.
const nlohmann::json* JsonObjectReader::Member(std::string_view name, Presence presence) {
    // Noted before the lookup and whatever the type turns out to be, so a member of the wrong type
    // is not reported a second time as unknown.
    read_.emplace(name);
    // On a value that is not an object, find gives end(), so every member then counts as missing.
    const auto it = object_.find(name);
    if (it == object_.end()) {
        if (presence == Presence::Required) {
            problems_.Add(where_, fmt::format("missing member \"{}\"", name));
        }
        return nullptr;
    }
    // Points into the caller's JSON, so it is valid only while that value lives unchanged.
    return &*it;
}

void JsonObjectReader::Problem(std::string_view what) {
    problems_.Add(where_, what);
}

void JsonObjectReader::WrongType(std::string_view name, std::string_view expected) {
    Problem(fmt::format("member \"{}\" is not {}", name, expected));
}

bool JsonObjectReader::Text(std::string_view name, std::string& field, Presence presence) {
    const nlohmann::json* value = Member(name, presence);
    if (!value) return false;
    // A JSON null is a member that is present but of the wrong type: it is reported even when the
    // member is optional.
    if (!value->is_string()) {
        WrongType(name, "a text");
        return false;
    }
    field = value->get<std::string>();
    return true;
}

bool JsonObjectReader::Bool(std::string_view name, bool& field, Presence presence) {
    const nlohmann::json* value = Member(name, presence);
    if (!value) return false;
    if (!value->is_boolean()) {
        WrongType(name, "true or false");
        return false;
    }
    field = value->get<bool>();
    return true;
}

bool JsonObjectReader::Int(std::string_view name, int& field, Presence presence) {
    const nlohmann::json* value = Member(name, presence);
    if (!value) return false;
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // The range is checked in 64 bits before narrowing, so 3000000000 is refused instead of
    // wrapping to a negative number. A number written as 3.0 is a floating-point value in JSON and
    // is refused too.
    if (value->is_number_integer()) {
        // Unsigned members above the signed range land here as integers too.
        if (value->is_number_unsigned()
                ? value->get<std::uint64_t>() <= std::uint64_t{kMax}
                : value->get<std::int64_t>() >= kMin && value->get<std::int64_t>() <= kMax) {
            field = static_cast<int>(value->get<std::int64_t>());
            return true;
        }
    }
    WrongType(name, "a whole number that fits 32 bits");
    return false;
}

bool JsonObjectReader::Float(std::string_view name, float& field, Presence presence) {
    const nlohmann::json* value = Member(name, presence);
    if (!value) return false;
    // Whole numbers are accepted as well: 3 is read as 3.0.
    if (value->is_number()) {
        const auto number = static_cast<float>(value->get<double>());
        // Tested after the narrowing to float, because 1e39 is finite as a double but too large
        // for a float.
        if (std::isfinite(number)) {
            field = number;
            return true;
        }
    }
    WrongType(name, "a finite number");
    return false;
}

// A text has to match a name exactly, case included: with the names "easy" and "normal", "normal"
// gives 1. Anything that is not a text is left to Int, which also reports wrong types. The member
// is always optional here.
bool JsonObjectReader::EnumNumber(std::string_view name, int& value,
                                  std::span<const std::string_view> names) {
    const nlohmann::json* member = Member(name, Presence::Optional);
    if (!member) return false;
    if (member->is_string()) {
        const auto& text = member->get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                value = static_cast<int>(i);
                return true;
            }
        }
        Problem(fmt::format("member \"{}\" has no value \"{}\"", name, text));
        return false;
    }
    // Int looks the member up again, which is harmless as the noted names are a set. The local
    // copy means value changes only on success.
    int number = value;
    if (!Int(name, number)) return false;
    value = number;
    return true;
}

const nlohmann::json* JsonObjectReader::Array(std::string_view name, Presence presence) {
    return MemberOfKind(name, presence, &nlohmann::json::is_array, "a list");
}

const nlohmann::json* JsonObjectReader::Object(std::string_view name, Presence presence) {
    return MemberOfKind(name, presence, &nlohmann::json::is_object, "an object");
}

// The kind test is passed as a pointer to a member function, so lists and objects share this one
// body.
const nlohmann::json* JsonObjectReader::MemberOfKind(std::string_view name, Presence presence,
                                                     bool (nlohmann::json::*isKind)()
                                                         const noexcept,
                                                     std::string_view kind) {
    const nlohmann::json* value = Member(name, presence);
    // An absent member skips the test and comes back as null, so a missing required member gives
    // one problem and not two.
    if (value && !(value->*isKind)()) {
        WrongType(name, kind);
        return nullptr;
    }
    return value;
}

}  // namespace br
