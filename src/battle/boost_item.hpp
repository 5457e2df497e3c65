#pragma once
// A button that, after a rewarded advert, switches on one boost for the next song played: double
// health, slower notes or faster notes. Its "in use" mark shows while the boost is on. Main
// thread only.
#include "battle/boost_type.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng::ui {
class Text;
}

namespace br {

class BoostItem : public eng::Component {
public:
    eng::Ref<eng::SceneObject> gInUse;
    // The boost's factor.
    eng::Ref<eng::ui::Text> txtInfo;
    BoostType boostType = BoostType::Health;

    void Start() override;
    void OnBtnClick();
    void ApplyBoost();
    void HideInUse();
};

}  // namespace br
