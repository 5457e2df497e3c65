/*
 * Starts the scene load once, then redraws the bar and the text from its progress on each update.
 * The plain percentage is written first, and the network text replaces it within the same update
 * while the stall rule holds.
 */
#include "screens/loading_screen.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"

namespace br {

void LoadingScreen::Start() {
    loadOperation = GetWorld().LoadSceneAsync(kNextScene);
}

void LoadingScreen::Update() {
    const float progress = loadOperation ? loadOperation->Progress() : 0.0f;
    if (eng::ui::Image* bar = fill.Get()) {
        // With the default widths, a progress of 0.5 gives 76.86 + 0.5 * 557.46 = 355.59.
        if (eng::ui::RectTransform* rect = bar->GetRectTransform())
            rect->SetSizeWithCurrentAnchors(
                eng::ui::Axis::Horizontal, minFillWidth + progress * (maxFillWidth - minFillWidth));
    }
    eng::ui::Text* label = percentText.Get();
    if (label) label->SetText(std::to_string(static_cast<int>(progress * 100)) + "%");

    // Counts from the first update and is not reset when progress moves.
    timer += static_cast<float>(GetWorld().GetTime().deltaTime);
    if (progress > kStallProgress && timer > kStallSeconds && label) {
        const int budget = GameConfig::loadingTimeoutMs / 1000;
        // Rounded up: a budget of 20 with the timer at 7.3 shows 13.
        const float left = std::ceil(static_cast<float>(budget) - timer);
        // Between 0 and the budget in milliseconds.
        const float capped = std::min(left, static_cast<float>(GameConfig::loadingTimeoutMs));
        const int seconds = static_cast<int>(std::max(capped, 0.0f));
        label->SetText(std::string(kNetworkText) + std::to_string(seconds) + "s");
    }
}

}  // namespace br
