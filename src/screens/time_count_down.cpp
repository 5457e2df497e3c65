#include "screens/time_count_down.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "foundation/text_util.hpp"

namespace br {

void TimeCountDown::Start() {
    if (!text) text = Owner().GetComponent<eng::ui::Text>();
    if (time > 0) StartRun(static_cast<int>(time), onFinished, onSecond);
}

void TimeCountDown::StartRun(int seconds, std::function<void(bool)> finished,
                             std::function<void(int)> second) {
    time = static_cast<float>(seconds);
    lastUpdateTime = RealTime();
    isRunning = true;
    isUpdateText = true;
    RefreshText();
    onFinished = std::move(finished);
    onSecond = std::move(second);
    lastWholeSeconds = seconds;
}

void TimeCountDown::Update() {
    if (!isRunning) return;
    if (time <= 0) {
        isRunning = false;
        NotifyFinished();
        // The finish action may have started a new run; its first step waits for its interval.
        if (!isRunning) return;
    }
    const double now = RealTime();
    if (now < lastUpdateTime + updateInterval) return;
    time -= static_cast<float>(now - lastUpdateTime);
    const int whole = static_cast<int>(std::ceil(time));
    if (whole < lastWholeSeconds) {
        lastWholeSeconds = whole;
        // A copy: the action may start a new run with other actions.
        if (std::function<void(int)> second = onSecond) second(whole);
    }
    RefreshText();
    lastUpdateTime = now;
}

void TimeCountDown::setText(std::string_view value) {
    if (eng::ui::Text* label = text.Get()) label->SetText(value);
}

void TimeCountDown::RefreshText() {
    if (!isUpdateText) return;
    eng::ui::Text* label = text.Get();
    if (!label) return;
    const int whole = static_cast<int>(std::ceil(time));
    label->SetText(prefixTxt +
                   (isTimeFormat ? TextUtil::FormatDuration(whole) : std::to_string(whole)) +
                   endTxt);
}

void TimeCountDown::NotifyFinished() {
    if (std::function<void(bool)> finished = onFinished) finished(true);
}

double TimeCountDown::RealTime() const {
    return GetWorld().GetTime().unscaledTime;
}

}  // namespace br
