/*
 * Turns the finished battle into the result text. Start runs UpdateInfo, which takes score, misses
 * and accuracy from the live GameController and the names from the current Song, then passes them
 * through TopPercent and FormatResult. The banner and the review request follow; without a
 * controller or song, none of this happens.
 */
#include "battle/game_result_panel.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "battle/game_controller.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/number_text.hpp"
#include "foundation/song.hpp"
#include "foundation/string_utils.hpp"
#include "platform/review/store_review.hpp"
#include "services/banner_ads.hpp"

namespace br {

void GameResultPanel::Start() {
    UpdateInfo();
}

// Accuracy 95.5 with 80 perfect leaves 24.5, cut to 24. A flawless 100 and 100 leaves 0, which is
// raised to 1.
int GameResultPanel::TopPercent(float accuracy, float perfectPercent) {
    const double top = std::trunc(200.0 - static_cast<double>(accuracy) - perfectPercent);
    return static_cast<int>(std::clamp(top, 1.0, 99.0));
}

std::string GameResultPanel::FormatResult(const std::string& singer, const std::string& songName,
                                          int score, int bestScore, int missCount, float accuracy,
                                          int topPercent) {
    return fmt::format(
        "{} - {}\nScore:{} - <color=#FBEF73>High score: {}</color>\n<color=#FF5F5F>Misses:{}"
        "</color> - Accuracy:{}%\n<color=#4BCEFF>Top {}% player</color>",
        singer, songName, StringUtils::getNumberDot(score), StringUtils::getNumberDot(bestScore),
        missCount, FormatInvariantFloat(accuracy), topPercent);
}

void GameResultPanel::UpdateInfo() {
    GameController* controller = GameController::THIS.Get();
    const LevelController* levels = LevelController::ins.Get();
    const std::shared_ptr<Song> song = levels ? levels->GetCurrentSong() : nullptr;
    if (!controller || !song) return;
    // This run also competes for the best score shown: 120 against a saved 100 prints 120 for
    // both.
    const int score = controller->score;
    // In event mode the best score is the event's own, saved under the event's id.
    const int best = std::max(score, GameStatic::getHighScore(levels->eventId + song->id));
    const float accuracy = controller->GetAccuracy();
    const int top = TopPercent(accuracy, controller->GetPerfectPercent());
    if (eng::ui::Text* text = txtResult.Get())
        text->SetText(FormatResult(song->singer, song->songName, score, best, controller->missCount,
                                   accuracy, top));

    const auto week = levels->GetWeekSong(song->week);
    // An empty week, or one whose first entry is null, leaves the banner as it was. The id is set
    // before the slot is switched on.
    if (BannerAds* slot = banner.Get(); slot && !week.empty() && week.front()) {
        slot->id = "result-" + week.front()->singer;
        slot->Owner().SetActive(true);
    }
    plat::StoreReview().RequestReview();
}

}  // namespace br
