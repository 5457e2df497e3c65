/*
 * Shows the progress of the battle's song and lets a button skip ahead. Update reads time and
 * length through the music controller while the battle plays, and a skip goes back through the
 * same controller. Each widget is checked where it is used, so the bar works with some of them
 * absent.
 */
#include "battle/music_time_bar.hpp"

#include <cmath>

#include "battle/game_controller.hpp"
#include "battle/music_controller.hpp"
#include "battle/music_player.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "foundation/number_text.hpp"
#include "foundation/text_util.hpp"

namespace br {
namespace {

// The battle's music controller when it has a song player, or null.
MusicController* BattleMusic() {
    GameController* controller = GameController::THIS.Get();
    MusicController* music = controller ? controller->musicController.Get() : nullptr;
    return music && music->musicPlayer ? music : nullptr;
}

}  // namespace

void MusicTimeBar::Start() {
    if (eng::ui::Slider* slider = sliderTime.Get()) slider->SetValue(0.0f);
    if (eng::ui::Text* left = txtTimeLeft.Get()) left->SetText("00:00");
    if (eng::ui::Text* elapsed = txtTime.Get()) elapsed->Owner().SetActive(false);
    if (eng::ui::Button* skip = buttonSkipTime.Get()) skip->Owner().SetActive(false);
}

void MusicTimeBar::Update() {
    GameController* controller = GameController::THIS.Get();
    MusicController* music = BattleMusic();
    if (!controller || !controller->isPlaying() || !music) return;
    const float t = music->GetCurrentTimePlay();
    const float length = music->musicPlayer->GetLength();
    // Rounding up keeps the last part of a second on the clock: 61.2 seconds left are shown as 62.
    if (eng::ui::Text* left = txtTimeLeft.Get())
        left->SetText(TextUtil::FormatClock(static_cast<int>(std::ceil(length - t))));
    // Cuts to tenths without rounding up: 12.37 becomes 123.7, then 123, then 12.3.
    if (eng::ui::Text* elapsed = txtTime.Get())
        elapsed->SetText(FormatInvariantFloat(std::trunc(t * 10.0f) / 10.0f));
    // Without a clip the length is 0, and the slider stays where it is.
    if (eng::ui::Slider* slider = sliderTime.Get(); slider && length > 0.0f)
        slider->SetValue(t / length);
}

void MusicTimeBar::ReserveTexts(float length) {
    // Written as a negation so that NaN is turned away along with 0 and negative lengths.
    if (!(length > 0.0f)) return;
    if (eng::ui::Text* left = txtTimeLeft.Get())
        left->Reserve(TextUtil::FormatClock(static_cast<int>(std::ceil(length))));
    if (eng::ui::Text* elapsed = txtTime.Get())
        elapsed->Reserve(FormatInvariantFloat(std::trunc(length * 10.0f) / 10.0f));
}

void MusicTimeBar::OnBtnSkipTimeClick() {
    MusicController* music = BattleMusic();
    if (!music) return;
    music->SetTimePlayMusic(music->GetCurrentTimePlay() + timeSkip);
}

}  // namespace br
