#pragma once
// Reads and writes of the progress values in the preference store. A read gives the default
// when the key is missing; a write reaches disk at once (the value is written and the store
// saved in one call). Main thread only.
#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>

namespace br {

int ReadInt(std::string_view key, int defaultValue = 0);
std::string ReadString(std::string_view key, std::string_view defaultValue = {});
void SaveInt(std::string_view key, int value);
void SaveString(std::string_view key, std::string_view value);
// Writes the value only when it is above the stored one; true when it wrote.
bool SaveIfHigher(std::string_view key, int value);

// A key made of a fixed prefix and an id or number: "unlock_song_" + id. It is built in place and
// read as a string_view, so that the reads of a list's rows allocate nothing for keys of up to
// kInlineSize characters.
class PrefKeyText {
public:
    static constexpr std::size_t kInlineSize = 96;

    template <class Id>
    PrefKeyText(std::string_view prefix, const Id& id) {
        fmt::format_to(std::back_inserter(text_), "{}{}", prefix, id);
    }
    operator std::string_view() const { return {text_.data(), text_.size()}; }

private:
    fmt::basic_memory_buffer<char, kInlineSize> text_;
};

template <class Id>
PrefKeyText PrefKey(std::string_view prefix, const Id& id) {
    return PrefKeyText(prefix, id);
}

}  // namespace br
