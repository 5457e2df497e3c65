#include "battle/map_data.hpp"

#include "engine/core/log.hpp"

namespace br {

void MapData::SwapCharacter() {
    eng::Log::Info("MapData :: SwapCharacter (no stage characters yet)");
}

}  // namespace br
