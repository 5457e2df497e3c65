#include "battle/map_data.hpp"

#include <utility>

#include "battle/all_mod_loader.hpp"
#include "battle/character.hpp"
#include "battle/text_score_bonus_effect.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"

namespace br {

void MapData::RemapRefs(eng::RefRemap& remap) {
    for (auto* ref : {&myPlayer, &opPlayer, &girlFriendPlayer})
        remap.Remap(*ref);
    for (auto* list : {&myPlayers, &opPlayers})
        for (auto& ref : *list)
            remap.Remap(ref);
    remap.Remap(textScoreBonusEffect);
    for (auto* list : {&listStartAnimation, &listEndAnimation, &listLoseAnimation, &listTick})
        for (auto& ref : *list)
            remap.Remap(ref);
    remap.Remap(videoPlayer);
    remap.Remap(animCustomGameOver);
    remap.Remap(allModLoader);
}

Character* MapData::GetMyPlayer(std::string_view) const {
    return myPlayer.Get();
}

Character* MapData::GetOpPlayer(std::string_view) const {
    return opPlayer.Get();
}

void MapData::SwapCharacter(Character*, Character*, bool) {}

void MapData::SwapCharacter() {
    eng::Log::Info("MapData :: SwapCharacter");
    std::swap(myPlayer, opPlayer);
}

}  // namespace br
