/*
 * Keeps adverts by id and turns queued notices into state changes and listener calls. Queue only
 * stores a notice; Deliver takes the stored batch, and Apply updates the advert before calling its
 * handler. Release erases an idle advert at once but only marks one being shown, which Apply
 * erases at its close or failed-show notice.
 */
#include "platform/ads/ad_registry.hpp"

namespace plat {

AdId AdRegistry::Add(AdFormat format, std::string_view unitId, AdListener listener) {
    // Ids start at 1 and are not reused, so 0 can mean none and a late notice for an erased advert
    // finds nothing.
    const AdId id = nextId_++;
    ads_.emplace(id, Ad{format, std::string(unitId), std::move(listener)});
    return id;
}

AdRegistry::Ad* AdRegistry::Find(AdId id) {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : &it->second;
}

const AdRegistry::Ad* AdRegistry::Find(AdId id) const {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : &it->second;
}

AdId AdRegistry::Newest(AdFormat format) const {
    // The map is sorted by id and ids only grow, so the first match from the back is the newest.
    for (auto it = ads_.rbegin(); it != ads_.rend(); ++it)
        if (it->second.format == format && !it->second.released) return it->first;
    return 0;
}

void AdRegistry::Release(AdId id) {
    auto it = ads_.find(id);
    if (it == ads_.end()) return;
    if (it->second.showing)
        it->second.released = true;
    else
        ads_.erase(it);
}

void AdRegistry::Queue(AdId id, AdNotice notice, std::string error) {
    queue_.push_back({id, notice, std::move(error)});
}

void AdRegistry::Deliver() {
    std::vector<Queued> due;
    // Swapped out first, so a notice queued by a handler waits for the next Deliver and cannot
    // disturb this loop.
    due.swap(queue_);
    for (const Queued& queued : due)
        Apply(queued.id, queued);
}

void AdRegistry::Apply(AdId id, const Queued& queued) {
    Ad* ad = Find(id);
    // A released advert is gone unless it is being shown, and then it reports until its close.
    if (!ad) return;
    // The listener is copied: a handler may release the advert or load another.
    AdListener listener = ad->listener;
    switch (queued.notice) {
        case AdNotice::Loaded:
            ad->loaded = true;
            if (listener.onLoaded) listener.onLoaded();
            break;
        case AdNotice::FailedToLoad:
            ad->loaded = false;
            if (listener.onFailedToLoad) listener.onFailedToLoad(queued.error);
            break;
        case AdNotice::Opened:
            if (listener.onOpened) listener.onOpened();
            break;
        case AdNotice::FailedToShow:
            ad->showing = false;
            if (ad->released) ads_.erase(id);
            if (listener.onFailedToShow) listener.onFailedToShow(queued.error);
            break;
        case AdNotice::RewardEarned:
            if (listener.onRewardEarned) listener.onRewardEarned();
            break;
        case AdNotice::Paid:
            if (listener.onPaid) listener.onPaid();
            break;
        case AdNotice::Closed:
            ad->showing = false;
            // Erased before the handler runs, so ad must not be used below this point.
            if (ad->released) ads_.erase(id);
            if (listener.onClosed) listener.onClosed();
            break;
    }
}

}  // namespace plat
