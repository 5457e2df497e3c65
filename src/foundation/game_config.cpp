#include "foundation/game_config.hpp"

namespace br {

int LookUpUnlockPrice(std::span<const UnlockPriceRow> table, int unlockedCount, int fallback) {
    for (const UnlockPriceRow& row : table) {
        if (row.limit > unlockedCount) return row.price;
    }
    return fallback;
}

std::string MakeStoreUrl(std::string_view detailsPageAddress, std::string_view applicationId) {
    std::string url(detailsPageAddress);
    url += "?id=";
    url += applicationId;
    return url;
}

}  // namespace br
