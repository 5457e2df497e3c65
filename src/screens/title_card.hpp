#pragma once
// The opening card of "Main": it stands for a moment, or until the player taps,
// and then leads to the title screen, once. Main thread only; the time is the unscaled clock.
#include "engine/core/component.hpp"

namespace br {

class TitleCard : public eng::Component {
public:
    static constexpr const char* kNextScene = "Home";
    static constexpr double kSeconds = 1.5;

    void Update() override;

private:
    double shown_ = 0;
    bool left_ = false;
};

}  // namespace br
