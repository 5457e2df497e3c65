/*
 * Finds description files under the asset roots, hands their text to a callback, and turns JSON
 * members into points, colours and text lists. Problems with the content are collected rather than
 * thrown, so one bad description need not stop the next. Accepted judges by the same LoadProblems
 * that ParseDescription and the readers fill, so it has to be asked after the last member was
 * read.
 */
#include "battle/content/description_files.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace br::content {

void ForEachDescription(
    std::string_view folder, std::string_view suffix,
    const std::function<void(const std::string& id, const std::string& text)>& read) {
    ForEachDescription(eng::Resources::Roots(), folder, suffix, read);
}

void ForEachDescription(
    const std::vector<std::filesystem::path>& roots, std::string_view folder,
    std::string_view suffix,
    const std::function<void(const std::string& id, const std::string& text)>& read) {
    // Filled completely before the first callback: the map merges the roots and puts the ids in
    // order.
    std::map<std::string, std::filesystem::path> found;
    for (const std::filesystem::path& root : roots) {
        std::error_code ec;
        // With the error code, a root that lacks the folder is an empty range instead of an
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, ec)) {
            const std::string file = entry.path().filename().string();
            if (!entry.is_regular_file(ec) || file.size() <= suffix.size() ||
                !file.ends_with(suffix))
                continue;
            // With the suffix ".json", "a.json" gets the id "a"; a file named just ".json" was
            // skipped above, as its id would be empty. emplace keeps an entry that is already
            // there, so the earlier root wins.
            found.emplace(file.substr(0, file.size() - suffix.size()), entry.path());
        }
    }
    for (const auto& [id, path] : found) {
        // A file that cannot be opened still reaches the callback, with an empty text, which
        // ParseDescription reports as not JSON.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        read(id, text.str());
    }
}

std::optional<nlohmann::json> ParseDescription(const std::string& text, LoadProblems& problems) {
    // The false turns parse exceptions off; bad text comes back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        problems.Add("file", "not JSON");
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        problems.Add("file", "not a JSON object");
        return std::nullopt;
    }
    return parsed;
}

bool ReadPoint(JsonObjectReader& reader, std::string_view name, eng::Vec2& field) {
    const nlohmann::json* value = reader.Array(name, Presence::Required);
    if (!value) return false;
    if (value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
        reader.Problem(fmt::format("member \"{}\" is not [x, y]", name));
        return false;
    }
    // Written after the checks, so a failed read leaves the field's earlier value.
    field = {(*value)[0].get<float>(), (*value)[1].get<float>()};
    return true;
}

bool ReadColour(JsonObjectReader& reader, std::string_view name, eng::Color& field) {
    std::string text;
    if (!reader.Text(name, text, Presence::Required)) return false;
    unsigned value = 0;
    const char* digits = text.data() + 1;
    const char* end = text.data() + text.size();
    // The parse must stop exactly at the end: "#12345g" stops at the g and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(digits, end, value, 16).ptr != end) {
        reader.Problem(fmt::format("member \"{}\" is not #rrggbb", name));
        return false;
    }
    // "#ff8000" gives 255, 128 and 0, so about 1.0, 0.5 and 0.0.
    auto channel = [value](int shift) {
        return static_cast<float>((value >> shift) & 0xffu) / 255.0f;
    };
    field = {channel(16), channel(8), channel(0), 1.0f};
    return true;
}

bool Accepted(std::string_view source, const LoadProblems& problems) {
    if (problems.List().empty()) return true;
    eng::Log::Error("{} :: left out, {} problem(s)", source, problems.List().size());
    return false;
}

bool ReadTexts(JsonObjectReader& reader, std::string_view name, std::vector<std::string>& field,
               Presence presence) {
    const nlohmann::json* list = reader.Array(name, presence);
    if (!list) return false;
    // Gathered aside, so a wrong item halfway leaves the field as it was; an empty list is valid
    // and clears it.
    std::vector<std::string> texts;
    for (const nlohmann::json& item : *list) {
        if (!item.is_string()) {
            reader.Problem(fmt::format("member \"{}\" holds something other than a text", name));
            return false;
        }
        texts.push_back(item.get<std::string>());
    }
    field = std::move(texts);
    return true;
}

}  // namespace br::content
