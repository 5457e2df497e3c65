/*
 * Looks up the best score for a key, writes it into the label and hides the label when the score
 * is 0 or less.
 */
#include "battle/high_score.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_static.hpp"
#include "foundation/string_utils.hpp"

namespace br {

void HighScore::Start() {
    RefreshInfo(id);
}

void HighScore::RefreshInfo(std::string_view key) {
    id = std::string(key);
    eng::SceneObject& label = Owner();
    // The label may have hidden itself earlier, so inactive objects are searched too.
    auto* text = label.GetComponentInChildren<eng::ui::Text>(eng::IncludeInactive::Yes);
    if (!text) text = label.GetComponent<eng::ui::Text>();
    const int best = GameStatic::getHighScore(id);
    if (text) text->SetText("Highscore: " + StringUtils::getNumberDot(best));
    label.SetActive(best > 0);
}

}  // namespace br
