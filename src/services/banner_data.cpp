/*
 * Reads banner entries from JSON and writes them back through one table of names and member
 * pointers, so a field without a row in it is neither parsed nor written.
 */
#include "services/banner_data.hpp"

#include <nlohmann/json.hpp>

namespace br {
namespace {

struct Member {
    const char* name;
    std::string BannerData::*field;
};

constexpr Member kMembers[] = {
    {"gameId", &BannerData::gameId},     {"adsId", &BannerData::adsId}, {"url", &BannerData::url},
    {"imageUrl", &BannerData::imageUrl}, {"bgUrl", &BannerData::bgUrl}, {"text", &BannerData::text},
    {"week", &BannerData::week},
};

}  // namespace

std::optional<std::vector<BannerData>> ParseBannerDataList(std::string_view text) {
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
    // at the next check.
    const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    const auto list = reply.find("list");
    if (list == reply.end() || !list->is_array()) return std::nullopt;
    // An empty array gives an empty list, not none.
    std::vector<BannerData> entries;
    for (const nlohmann::json& element : *list) {
        if (!element.is_object()) continue;
        BannerData entry;
        for (const Member& m : kMembers) {
            const auto value = element.find(m.name);
            if (value != element.end() && value->is_string())
                entry.*m.field = value->get<std::string>();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string BannerDataJson(const BannerData& entry) {
    // The ordered type keeps the table's order; the plain one would sort the names.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const Member& m : kMembers)
        out[m.name] = entry.*m.field;
    return out.dump();
}

}  // namespace br
