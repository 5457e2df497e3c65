#pragma once
// Callbacks that belong to a component: once the component is gone they do nothing. A screen
// wraps what it hands to the advertising manager in one, so an advert that ends after the player
// has left the screen does not act on it:
//     AdsManager::ins->ShowRewardedAd(WhileAlive(*this, [this] { Unlock(); }), ...);
// Main thread only.
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

template <class Callback>
auto WhileAlive(eng::Component& owner, Callback callback) {
    return
        [owner = eng::Ref<eng::Component>(&owner), callback = std::move(callback)](auto&&... args) {
            if (owner) callback(std::forward<decltype(args)>(args)...);
        };
}

}  // namespace br
