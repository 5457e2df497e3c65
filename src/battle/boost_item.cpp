#include "battle/boost_item.hpp"

#include <optional>
#include <string>

#include "battle/battle_host.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"
#include "foundation/number_text.hpp"
#include "foundation/song.hpp"
#include "platform/analytics/analytics_service.hpp"

namespace br {
namespace {

bool IsKnown(BoostType type) {
    return type == BoostType::Health || type == BoostType::SpeedDown || type == BoostType::SpeedUp;
}

// The tuning value a boost shows.
float Factor(BoostType type) {
    switch (type) {
        case BoostType::Health:
            return GameConfig::boostHealthRate;
        case BoostType::SpeedDown:
            return GameConfig::boostSpeedRate;
        case BoostType::SpeedUp:
            return GameConfig::boostSpeedUpMultiplier;
    }
    return 1.0f;
}

// The type's name; a number outside the known types is written as the number.
std::string Name(BoostType type) {
    switch (type) {
        case BoostType::Health:
            return "Health";
        case BoostType::SpeedDown:
            return "SpeedDown";
        case BoostType::SpeedUp:
            return "SpeedUp";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void BoostItem::Start() {
    if (IsKnown(boostType)) {
        if (eng::ui::Text* text = txtInfo.Get())
            text->SetText("x" + FormatInvariantFloat(Factor(boostType)));
        if (gInUse) gInUse->SetActive(Host().IsBoostOn(boostType));
    }
    if (auto* button = Owner().GetComponent<eng::ui::Button>())
        button->onClick.AddListener([self = eng::Ref<BoostItem>(this)] {
            if (self) self->OnBtnClick();
        });
}

void BoostItem::OnBtnClick() {
    const eng::Ref<BoostItem> self = this;
    Host().ShowRewardedAd(
        [self] {
            if (self) self->ApplyBoost();
        },
        [self] {
            if (self) self->HideInUse();
        },
        [self] {
            if (self) self->HideInUse();
        },
        true);
}

void BoostItem::ApplyBoost() {
    if (gInUse) gInUse->SetActive(true);
    if (IsKnown(boostType)) Host().SetBoostOn(boostType);
    const BattleHost::SongRef song = Host().GetCurrentSong();
    plat::Analytics().Send(plat::DesignEvent{
        "BoostItem:" + br::Name(boostType) + ":" + (song ? song->id : std::string()),
        std::nullopt});
}

void BoostItem::HideInUse() {
    if (gInUse) gInUse->SetActive(false);
}

}  // namespace br
