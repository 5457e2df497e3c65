#pragma once
// The first scene's component: loads the scene "Main" in the background (the engine switches to
// it as soon as the load is done), fills a progress bar between two widths and writes the
// percentage. When the load stalls past half way for more than 5 s of game time, the text asks
// the player to turn the network on and counts down the loading budget
// (GameConfig::loadingTimeoutMs) to 0 s; nothing else happens at 0. Main thread only.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class SceneLoadOperation;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace br {

class LoadingScreen : public eng::Component {
public:
    static constexpr const char* kTemplateName = "LoadingScreen";
    static constexpr const char* kNextScene = "Main";
    static constexpr const char* kNetworkText = "Bật mạng để tải bài hát mới...";
    // The stall rule: past this much progress and this many seconds.
    static constexpr float kStallProgress = 0.5f;
    static constexpr float kStallSeconds = 5;

    void Start() override;
    void Update() override;

    eng::Ref<eng::ui::Image> fill;
    eng::Ref<eng::ui::Text> percentText;  // may be unset
    float minFillWidth = 76.86f;
    float maxFillWidth = 634.32f;
    float timer = 0;
    std::shared_ptr<eng::SceneLoadOperation> loadOperation;
};

}  // namespace br
