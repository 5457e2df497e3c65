#pragma once
// The song progress bar of the battle HUD: a slider from 0 to 1, the time left as a clock and a
// skip-ahead button (hidden at start). It moves only while the battle plays. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng::ui {
class Button;
class Slider;
class Text;
}  // namespace eng::ui

namespace br {

class MusicTimeBar : public eng::Component {
public:
    eng::Ref<eng::ui::Slider> sliderTime;
    eng::Ref<eng::ui::Text> txtTimeLeft;
    // The elapsed time, a debug label: it stays hidden, as the game has no editor run.
    eng::Ref<eng::ui::Text> txtTime;
    eng::Ref<eng::ui::Button> buttonSkipTime;
    float timeSkip = 10.0f;

    void Start() override;
    void Update() override;
    void OnBtnSkipTimeClick();
    // Before a song of `length` seconds: makes the clocks' room for their widest figures, so
    // that they never grow in play.
    void ReserveTexts(float length);
};

}  // namespace br
