#pragma once
// A text that counts whole seconds down in real time (the unscaled frame clock, whatever the
// game's time scale), reporting each new whole second and the end.
//
// Stand-in until the screens' widgets land: the run, its two actions, the stop and the plain
// number text; the duration form and the prefix and suffix texts are still to come.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng::ui {
class Text;
}

namespace br {

class TimeCountDown : public eng::Component {
public:
    eng::Ref<eng::ui::Text> text;
    float time = 0.0f;
    float updateInterval = 1.0f;
    bool isRunning = false;
    bool isUpdateText = true;
    int lastWholeSeconds = 0;
    std::function<void(bool)> onFinished;
    std::function<void(int)> onSecond;
    double lastUpdateTime = 0.0;

    void StartRun(int seconds, std::function<void(bool)> finished, std::function<void(int)> second);
    // Ends the run without calling either action.
    void Stop() { isRunning = false; }
    void RefreshText();
    void NotifyFinished();

    void Update() override;
};

}  // namespace br
