#include "battle/map_data.hpp"

#include <utility>

#include "battle/character.hpp"

namespace br {

Character* MapData::GetMyPlayer(std::string_view) const {
    return myPlayer.Get();
}

Character* MapData::GetOpPlayer(std::string_view) const {
    return opPlayer.Get();
}

void MapData::SwapCharacter(Character*, Character*, bool) {}

void MapData::SwapCharacter() {
    std::swap(myPlayer, opPlayer);
}

}  // namespace br
