#pragma once
// Reads and writes of the progress values in the preference store. A read gives the default
// when the key is missing; a write reaches disk at once (the value is written and the store
// saved in one call). Main thread only.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace br {

int ReadInt(std::string_view key, int defaultValue = 0);
std::string ReadString(std::string_view key, std::string_view defaultValue = {});
void SaveInt(std::string_view key, int value);
void SaveString(std::string_view key, std::string_view value);
// Writes the value only when it is above the stored one; true when it wrote.
bool SaveIfHigher(std::string_view key, int value);

// A key made of a fixed prefix and an id or number: "unlock_song_" + id.
template <class Id>
std::string PrefKey(std::string_view prefix, const Id& id) {
    return fmt::format("{}{}", prefix, id);
}

}  // namespace br
