/*
 * Keeps preferences in an ordered map from key to a variant of int, float or text. Each getter
 * goes through Find and falls back to the caller's default; the setters replace whatever the key
 * held, its type included. Prefs and InstallPrefs share one slot, so an installed store serves the
 * calls to Prefs made after it.
 */
#include "platform/preferences.hpp"

#include "platform/service_slot.hpp"

namespace plat {
namespace {

// Gives null both for a missing key and for a value of another type. The map's std::less<> lets a
// string_view be looked up without building a string.
template <class T>
const T* Find(const std::map<std::string, MemoryPreferences::Value, std::less<>>& values,
              std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

// A value stored under one type reads as the default under another, as on the phones' stores.
int MemoryPreferences::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Find<int>(values_, key);
    return v ? *v : defaultValue;
}

float MemoryPreferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(values_, key);
    return v ? *v : defaultValue;
}

std::string MemoryPreferences::GetString(std::string_view key,
                                         std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(values_, key);
    return v ? *v : std::string(defaultValue);
}

void MemoryPreferences::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferences::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryPreferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void MemoryPreferences::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryPreferences::DeleteAll() {
    values_.clear();
}

// There is no storage behind this class, so a save is only counted and cannot fail.
bool MemoryPreferences::Save() {
    ++saveCount_;
    return true;
}

Preferences& Prefs() {
    return SlotOf<Preferences, MemoryPreferences>().Get();
}

std::unique_ptr<Preferences> InstallPrefs(std::unique_ptr<Preferences> prefs) {
    return SlotOf<Preferences, MemoryPreferences>().Install(std::move(prefs));
}

}  // namespace plat
