#pragma once
// One house banner as the backend lists it; every member a text, an absent member empty.
// Plain data; any thread.
#include <string>

namespace br {

struct BannerData {
    std::string gameId;    // application id + ".Android", or "Android" for any application
    std::string adsId;     // the slot id, or "FrcUpdt" for the force-update notice
    std::string url;       // the link opened on tap
    std::string imageUrl;  // the main picture; empty for none
    std::string bgUrl;     // the background picture; empty for none
    std::string text;
    std::string week;  // a week name; not empty for an entry that stands for a week
};

}  // namespace br
