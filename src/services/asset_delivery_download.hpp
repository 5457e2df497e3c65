#pragma once
// Content packs by week: the pack the downloader holds supplies the stages of songs that are not
// built into the game.
//
// Outline: the question the stage loader asks is here; no pack is held yet. The downloader itself
// is still to come.
#include <string>

#include "engine/core/template.hpp"

namespace br {

class AssetDeliveryDownload {
public:
    // The week id of the held pack, empty when none is held.
    static std::string CurrentWeekId() { return {}; }
    // The stage named by a song id in the held pack, or null.
    static const eng::Template* LoadStage(const std::string& songId) {
        (void)songId;
        return nullptr;
    }
};

}  // namespace br
