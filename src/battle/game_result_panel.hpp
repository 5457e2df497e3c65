#pragma once
// The result panel at the end of a song: score, best score, misses, accuracy and a
// top-percentile figure, written when the panel is first updated; it also names the panel's
// house-banner slot after the song's week and asks for the store review. Main thread only.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng::ui {
class Text;
}

namespace br {

class BannerAds;

class GameResultPanel : public eng::Component {
public:
    eng::Ref<eng::ui::Text> txtResult;
    // The panel's house-banner slot, hidden until its id is set.
    eng::Ref<BannerAds> banner;

    void Start() override;
    void UpdateInfo();

    // 200 less the accuracy and the perfect percentage, cut to a whole number, within 1..99.
    static int TopPercent(float accuracy, float perfectPercent);
    static std::string FormatResult(const std::string& singer, const std::string& songName,
                                    int score, int bestScore, int missCount, float accuracy,
                                    int topPercent);
};

}  // namespace br
