/*
 * Reaches the two advert networks, each through its own service slot. A getter and its installer
 * must name the same pair of types, since another pair is another instantiation of SlotOf;
 * installers take ownership of the network passed in.
 */
#include "platform/ads/mobile_ad_network.hpp"
#include "platform/ads/unavailable_ad_networks.hpp"
#include "platform/ads/video_ad_network.hpp"
#include "platform/service_slot.hpp"

namespace plat {

MobileAdNetwork& MobileAds() {
    return SlotOf<MobileAdNetwork, UnavailableMobileAdNetwork>().Get();
}

std::unique_ptr<MobileAdNetwork> InstallMobileAds(std::unique_ptr<MobileAdNetwork> network) {
    return SlotOf<MobileAdNetwork, UnavailableMobileAdNetwork>().Install(std::move(network));
}

VideoAdNetwork& VideoAds() {
    return SlotOf<VideoAdNetwork, UnavailableVideoAdNetwork>().Get();
}

std::unique_ptr<VideoAdNetwork> InstallVideoAds(std::unique_ptr<VideoAdNetwork> network) {
    return SlotOf<VideoAdNetwork, UnavailableVideoAdNetwork>().Install(std::move(network));
}

}  // namespace plat
