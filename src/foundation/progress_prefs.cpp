/*
 * Wraps the preference store so that each write is followed by a save of the store.
 */
#include "foundation/progress_prefs.hpp"

#include "platform/preferences.hpp"

namespace br {

int ReadInt(std::string_view key, int defaultValue) {
    return plat::Prefs().GetInt(key, defaultValue);
}

std::string ReadString(std::string_view key, std::string_view defaultValue) {
    return plat::Prefs().GetString(key, defaultValue);
}

void SaveInt(std::string_view key, int value) {
    plat::Prefs().SetInt(key, value);
    plat::Prefs().Save();
}

void SaveString(std::string_view key, std::string_view value) {
    plat::Prefs().SetString(key, value);
    plat::Prefs().Save();
}

bool SaveIfHigher(std::string_view key, int value) {
    // A missing key reads as 0, so a first value of 0 or below is not written, nor is one equal to
    // the stored value.
    if (ReadInt(key) >= value) return false;
    SaveInt(key, value);
    return true;
}

}  // namespace br
