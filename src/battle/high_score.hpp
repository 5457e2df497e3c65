#pragma once
// The "Highscore:" label of the song rows and the week panel: the best score stored under a key,
// shown only when there is one. Main thread only.
#include <string>
#include <string_view>

#include "engine/core/component.hpp"

namespace br {

class HighScore : public eng::Component {
public:
    // The best-score key shown.
    std::string id;

    void Start() override;
    void RefreshInfo(std::string_view key);
};

}  // namespace br
