/*
 * Shows one boost's factor and state on a button, and turns a click into a rewarded advert whose
 * outcome decides what happens next. A granted reward raises the boost's flag in the level
 * controller, shows the mark and reports an analytics event; the other outcomes only hide the
 * mark. The flag lives in the level controller, so a new item reads its starting state from there.
 * Nothing here clears a flag.
 */
#include "battle/boost_item.hpp"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/number_text.hpp"
#include "foundation/song.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "services/ads_manager.hpp"

namespace br {
namespace {

// The enum has a fixed int type, so a value set in scene data can lie outside the three names.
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
    // Reached only by a number outside the enum; 1 is the neutral factor.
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

// The level controller's flag of a known boost for the next song; none without a level controller.
bool* BoostFlag(BoostType type) {
    // The pointer leads into the level controller itself, so writing through it sets the real
    // flag. It is valid only while that controller lives, so fetch it anew for each use.
    LevelController* levels = LevelController::ins.Get();
    if (!levels) return nullptr;
    switch (type) {
        case BoostType::Health:
            return &levels->isBoostHealth;
        case BoostType::SpeedDown:
            return &levels->isBoostSpeedDown;
        case BoostType::SpeedUp:
            return &levels->isBoostSpeedUp;
    }
    return nullptr;
}

}  // namespace

void BoostItem::Start() {
    if (IsKnown(boostType)) {
        if (eng::ui::Text* text = txtInfo.Get())
            text->SetText("x" + FormatInvariantFloat(Factor(boostType)));
        // A null pointer counts as off, so the mark is hidden without a level controller.
        const bool* on = BoostFlag(boostType);
        if (gInUse) gInUse->SetActive(on && *on);
    }
    // The listener holds a handle and tests it, so a click after the item is gone does nothing.
    if (auto* button = Owner().GetComponent<eng::ui::Button>())
        button->onClick.AddListener([self = eng::Ref<BoostItem>(this)] {
            if (self) self->OnBtnClick();
        });
}

void BoostItem::OnBtnClick() {
    const eng::Ref<BoostItem> self = this;
    AdsManager* ads = AdsManager::ins.Get();
    if (!ads) {
        HideInUse();
        return;
    }
    // An advert can outlast this item, so each callback checks the handle before touching it.
    ads->ShowRewardedAd(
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
    if (bool* on = BoostFlag(boostType)) *on = true;
    const LevelController* levels = LevelController::ins.Get();
    // The event is sent even without a current song; its last field is then empty.
    const std::shared_ptr<Song> song = levels ? levels->GetCurrentSong() : nullptr;
    plat::Analytics().Send(plat::DesignEvent{
        "BoostItem:" + br::Name(boostType) + ":" + (song ? song->id : std::string()),
        std::nullopt});
}

void BoostItem::HideInUse() {
    if (gInUse) gInUse->SetActive(false);
}

}  // namespace br
