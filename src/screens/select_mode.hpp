#pragma once
// The difficulty picker of mode select and the song rows: cycles through easy, normal and hard
// and shows the object of the chosen difficulty. It starts from the level controller's difficulty
// and keeps its own value afterwards; screens copy it when a song starts. Each change asks the
// advertising manager for an interstitial, which its rules may refuse. Main thread only.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "foundation/difficulty.hpp"

namespace eng {
class SceneObject;
}

namespace br {

class SelectMode : public eng::Component {
public:
    Difficulty currentDifficultMode = Difficulty::normal;
    // The object shown for each difficulty, by its number.
    std::vector<eng::Ref<eng::SceneObject>> listDifficultMode;

    void Start() override;
    void NextMode();
    void PreviousMode();
    void RefreshModeView();

private:
    void Change(int step);
};

}  // namespace br
