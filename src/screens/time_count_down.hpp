#pragma once
// A label that counts whole seconds down in real time (the unscaled frame clock, so a paused game
// keeps counting), stepping every `updateInterval` real seconds by the time that has really
// passed. It reports each new whole second (onSecond) and, once the time reaches 0 or less, the
// end (onFinished with true) on the next frame. A `time` above 0 set before the component starts
// starts a run by itself. Stop ends a run silently. Main thread only; steps in Update.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng::ui {
class Text;
}

namespace br {

class TimeCountDown : public eng::Component {
public:
    void StartRun(int seconds, std::function<void(bool)> finished, std::function<void(int)> second);
    void Stop() { isRunning = false; }
    void setText(std::string_view value);
    void setUpdateTextFlag(bool value) { isUpdateText = value; }
    // The seconds left, truncated toward zero.
    int GetTime() const { return static_cast<int>(time); }
    void RefreshText();
    void NotifyFinished();

    void Start() override;
    void Update() override;

    eng::Ref<eng::ui::Text> text;
    bool isTimeFormat = false;  // "1h 2m 5sec" instead of "3725"
    std::string prefixTxt;
    std::string endTxt;
    float time = 0;
    float updateInterval = 1;

    bool isRunning = false;
    bool isUpdateText = false;
    int lastWholeSeconds = 0;
    std::function<void(bool)> onFinished;
    std::function<void(int)> onSecond;
    // Real seconds since start-up at the last step (a double: exact over long runs).
    double lastUpdateTime = 0;

private:
    double RealTime() const;
};

}  // namespace br
