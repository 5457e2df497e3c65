/*
 * Reads typed members from one JSON object and reports each problem with the member's full path.
 * Reads of present members go through Get, which records the key; Finish then compares the
 * object's members with that record, so it must come after the last read. The JSON object and the
 * palette are held by reference and must outlive the reader.
 */
#include "fields.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "songtool/song_description.hpp"

namespace arttool {

Fields::Fields(const nlohmann::json& object, std::string path, const Palette& palette)
    : object_(object), path_(std::move(path)), palette_(palette) {
    if (!object_.is_object()) Fail("", "expected an object");
}

// Does not mark the key as read: a member that is only tested here is still refused by Finish.
bool Fields::Has(const std::string& key) const {
    return object_.contains(key);
}

// An empty key stands for the object itself, and the outermost object, whose path is empty, is
// called "description".
std::string Fields::PathOf(const std::string& key) const {
    if (key.empty()) return path_.empty() ? "description" : path_;
    return path_.empty() ? key : path_ + "." + key;
}

void Fields::Fail(const std::string& key, const std::string& message) const {
    throw songtool::DescriptionError(fmt::format("{}: {}", PathOf(key), message));
}

const nlohmann::json& Fields::Get(const std::string& key) {
    read_.insert(key);
    const auto found = object_.find(key);
    // Fail never returns, so the iterator is valid below; the other readers rely on this in the
    // same way.
    if (found == object_.end()) Fail(key, "is missing");
    return *found;
}

float Fields::Number(const std::string& key) {
    const nlohmann::json& value = Get(key);
    if (!value.is_number() || !std::isfinite(value.get<double>())) Fail(key, "expected a number");
    return value.get<float>();
}

float Fields::Number(const std::string& key, float fallback) {
    return Has(key) ? Number(key) : (read_.insert(key), fallback);
}

int Fields::Integer(const std::string& key, int fallback) {
    // An absent key need not be recorded, because Finish walks only the members that are present.
    if (!Has(key)) return fallback;
    const nlohmann::json& value = Get(key);
    // The test is on the JSON type, so 4.0 is refused although its value is whole.
    if (!value.is_number_integer()) Fail(key, "expected a whole number");
    return value.get<int>();
}

Vec2 Fields::Pair(const std::string& key) {
    const nlohmann::json& value = Get(key);
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        Fail(key, "expected two numbers [x, y]");
    return {value[0].get<float>(), value[1].get<float>()};
}

Vec2 Fields::Pair(const std::string& key, Vec2 fallback) {
    return Has(key) ? Pair(key) : fallback;
}

std::pair<int, int> Fields::Size(const std::string& key, int low, int high) {
    const Vec2 size = Pair(key);
    // Both limits are allowed, and the floor test refuses fractions such as 64.5, so the casts
    // below lose nothing.
    const auto in = [&](float v) { return v >= low && v <= high && v == std::floor(v); };
    if (!in(size.x) || !in(size.y))
        Fail(key, fmt::format("expected a width and height of {} to {} whole px", low, high));
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

Colour Fields::ColourFrom(const std::string& key, const nlohmann::json& value) const {
    // A value that is not a string becomes an empty result, so it shares one error message with an
    // unknown colour.
    const std::optional<Colour> colour =
        value.is_string() ? palette_.Find(value.get<std::string>()) : std::nullopt;
    if (!colour) Fail(key, "expected \"#rrggbb\", \"#rrggbbaa\" or the name of a palette colour");
    return *colour;
}

Colour Fields::ColourOf(const std::string& key) {
    return ColourFrom(key, Get(key));
}

Colour Fields::ColourOf(const std::string& key, const Colour& fallback) {
    return Has(key) ? ColourOf(key) : fallback;
}

std::string Fields::Text(const std::string& key, const std::string& fallback) {
    if (!Has(key)) return fallback;
    const nlohmann::json& value = Get(key);
    if (!value.is_string()) Fail(key, "expected a text");
    return value.get<std::string>();
}

std::string Fields::Choice(const std::string& key, const std::vector<std::string>& choices,
                           const std::string& fallback) {
    // The fallback passes through the same test, so it must itself be one of the choices or an
    // absent key throws.
    const std::string value = Text(key, fallback);
    if (std::find(choices.begin(), choices.end(), value) == choices.end())
        Fail(key, fmt::format("expected one of {}", fmt::join(choices, ", ")));
    return value;
}

std::vector<std::string> Fields::TextList(const std::string& key) {
    if (!Has(key)) return {};
    const nlohmann::json& value = Get(key);
    std::vector<std::string> texts;
    if (value.is_array()) {
        for (const nlohmann::json& item : value) {
            // Stopping at the first wrong item leaves the list short, which the size test below
            // detects: ["a", 3, "b"] yields one text against three items. An empty array passes
            // and gives an empty list.
            if (!item.is_string()) break;
            texts.push_back(item.get<std::string>());
        }
    }
    if (!value.is_array() || texts.size() != value.size()) Fail(key, "expected a list of texts");
    return texts;
}

Fields Fields::Object(const std::string& key) {
    // The child keeps its own record of reads: this marks only the key itself, and the child's
    // members are checked only by calling Finish on the child. Key "left" under path "poses" gives
    // the child the path "poses.left".
    return Fields(Get(key), PathOf(key), palette_);
}

void Fields::Finish() const {
    for (const auto& [key, value] : object_.items()) {
        if (!read_.contains(key)) Fail(key, "is not a member of this object");
    }
}

}  // namespace arttool
