#pragma once
// A label that counts a number from one value to another in a fixed whole step per frame, for
// score-like displays; the last step lands exactly on the target. Main thread only; steps in
// Update.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng::ui {
class Text;
}

namespace br {

class NumberRunning : public eng::Component {
public:
    // Counts from `from` to `to` in about `duration` seconds at the current frame rate (at least
    // one unit a frame). When the two are equal, onComplete is called at once and the next frame
    // shows the value.
    void startRun(double from, double to, float duration, std::function<void()> complete);
    void setPrefix(std::string value) { prefix = std::move(value); }
    void setSuffic(std::string value) { suffix = std::move(value); }
    void setText(std::string_view value);
    // Thousands grouped with "," when isDotFormat is set, else the number's shortest text.
    std::string FormatNumber(double value) const;

    void Start() override;
    void Update() override;

    eng::Ref<eng::ui::Text> text;
    double numFrom = 0;
    double numTo = 0;
    std::string prefix;
    std::string suffix;
    bool isDotFormat = false;

    std::function<void()> onComplete;
    int stepPerFrame = 0;
    bool isRunning = false;

private:
    void Finish();
};

}  // namespace br
