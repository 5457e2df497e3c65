/*
 * Counts a run of seconds down on the unscaled clock. StartRun stores the length and both actions;
 * Update takes off the time that really passed, in steps of at least updateInterval, and refreshes
 * the text. The finish is reported by an Update after the one that took the time below zero.
 */
#include "screens/time_count_down.hpp"

#include <cmath>
#include <string>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace br {

void TimeCountDown::StartRun(int seconds, std::function<void(bool)> finished,
                             std::function<void(int)> second) {
    time = static_cast<float>(seconds);
    lastUpdateTime = GetWorld().GetTime().unscaledTime;
    isRunning = true;
    isUpdateText = true;
    RefreshText();
    onFinished = std::move(finished);
    onSecond = std::move(second);
    lastWholeSeconds = seconds;
}

void TimeCountDown::RefreshText() {
    if (!isUpdateText) return;
    if (eng::ui::Text* label = text.Get())
        label->SetText(std::to_string(static_cast<int>(std::ceil(time))));
}

void TimeCountDown::NotifyFinished() {
    if (onFinished) onFinished(true);
}

void TimeCountDown::Update() {
    if (!isRunning) return;
    if (time < 0.0f) {
        isRunning = false;
        NotifyFinished();
        return;
    }
    const double now = GetWorld().GetTime().unscaledTime;
    if (now < lastUpdateTime + updateInterval) return;
    time -= static_cast<float>(now - lastUpdateTime);
    const int whole = static_cast<int>(std::ceil(time));
    // One step can cover several seconds: from 5 down to 2.4 reports 3 once and skips 4.
    if (whole < lastWholeSeconds) {
        lastWholeSeconds = whole;
        if (onSecond) onSecond(whole);
    }
    RefreshText();
    lastUpdateTime = now;
}

}  // namespace br
