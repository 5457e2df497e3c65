#pragma once
// One house banner as the backend lists it; every member a text, an absent member empty.
// Plain data; any thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace br {

struct BannerData {
    std::string gameId;    // application id + ".Android", or "Android" for any application
    std::string adsId;     // the slot id, or "FrcUpdt" for the force-update notice
    std::string url;       // the link opened on tap
    std::string imageUrl;  // the main picture; empty for none
    std::string bgUrl;     // the background picture; empty for none
    std::string text;
    std::string week;  // a week name; not empty for an entry that stands for a week

    bool operator==(const BannerData&) const = default;
};

// The "list" of a banner-list reply, in order; none when the text is not a JSON object with a
// "list" array. An element that is not an object is skipped, and a member that is not a text
// reads as empty.
std::optional<std::vector<BannerData>> ParseBannerDataList(std::string_view text);

// The entry written as a compact JSON object, for log lines.
std::string BannerDataJson(const BannerData& entry);

}  // namespace br
