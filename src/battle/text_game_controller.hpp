#pragma once
// The letter mini-game a stage may carry: a stage animation event starts it for a number of
// seconds. Stand-in until the mini-game is built: it keeps its static instance and logs the start.
// Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"

namespace br {

class TextGameController : public eng::Component {
public:
    static inline eng::Ref<TextGameController> ins;

    void Awake() override { ins = this; }
    void Play(int seconds) {
        eng::Log::Info("TextGameController :: Play {} (not built yet)", seconds);
    }
};

}  // namespace br
