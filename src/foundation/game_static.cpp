#include "foundation/game_static.hpp"

#include "platform/preferences.hpp"

namespace br {

bool GameStatic::isRemoveAds() {
    return plat::Prefs().GetInt(kRemoveAdsKey, 0) > 0;
}

}  // namespace br
