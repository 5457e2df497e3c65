/*
 * Both arrows go through Change, which wraps the value, updates the labels and only then asks for
 * an advert.
 */
#include "screens/select_mode.hpp"

#include "engine/core/scene_object.hpp"
#include "foundation/level_controller.hpp"
#include "services/ads_manager.hpp"

namespace br {

void SelectMode::Start() {
    if (const LevelController* levels = LevelController::ins.Get())
        currentDifficultMode = levels->gameDifficultMode;
    RefreshModeView();
}

void SelectMode::NextMode() {
    Change(1);
}

void SelectMode::PreviousMode() {
    Change(-1);
}

void SelectMode::Change(int step) {
    const int count = static_cast<int>(kDifficultyNames.size());
    // Adding the count keeps the sum from going negative: with three names, stepping back from 0
    // gives (0 - 1 + 3) % 3 = 2, and stepping on from 2 gives 0.
    const int value = (static_cast<int>(currentDifficultMode) + step + count) % count;
    currentDifficultMode = static_cast<Difficulty>(value);
    RefreshModeView();
    if (AdsManager* ads = AdsManager::ins.Get()) ads->ShowAdsAndLoading(false, {}, {});
}

void SelectMode::RefreshModeView() {
    for (std::size_t i = 0; i < listDifficultMode.size(); ++i)
        if (eng::SceneObject* shown = listDifficultMode[i].Get())
            shown->SetActive(static_cast<int>(i) == static_cast<int>(currentDifficultMode));
}

}  // namespace br
