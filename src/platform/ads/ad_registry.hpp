#pragma once
// The bookkeeping every implementation of the first advert network shares: the adverts by id,
// their state, and their notices held until Poll. It keeps the network's promises: notices reach
// game code only from Deliver, a released advert sends nothing more unless it is being shown,
// and then only until its close. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "platform/ads/mobile_ad_network.hpp"

namespace plat {

enum class AdNotice { Loaded, FailedToLoad, Opened, FailedToShow, RewardEarned, Paid, Closed };

class AdRegistry {
public:
    struct Ad {
        AdFormat format;
        std::string unitId;
        AdListener listener;
        bool loaded = false;
        bool showing = false;  // a full-screen advert between its show and its close
        bool visible = false;  // a banner on screen
        bool released = false;
    };

    AdId Add(AdFormat format, std::string_view unitId, AdListener listener);
    Ad* Find(AdId id);
    const Ad* Find(AdId id) const;
    // The newest advert of a format that the caller still holds, or 0.
    AdId Newest(AdFormat format) const;
    void Release(AdId id);

    // Holds a notice for Deliver; its effect on the advert's state applies when it is delivered.
    void Queue(AdId id, AdNotice notice, std::string error = {});
    // Delivers the notices queued before this call, in order.
    void Deliver();

private:
    struct Queued {
        AdId id;
        AdNotice notice;
        std::string error;
    };

    void Apply(AdId id, const Queued& queued);

    AdId nextId_ = 1;
    std::map<AdId, Ad> ads_;
    std::vector<Queued> queue_;
};

}  // namespace plat
