#pragma once
// One item of a selection panel: a player look, an opponent, a girlfriend look, a note skin or a
// stage, with its icon, its lock, selected and in-use marks, its price and the event that gives
// it, if any. A press hands the cell to its panel. Main thread only.
//
// Scene data: every field but the state flags.
#include <memory>
#include <string>

#include "engine/core/handle.hpp"
#include "screens/selection_cell.hpp"

namespace eng {
class SceneObject;
struct Sprite;
namespace ui {
class Image;
}
}  // namespace eng

namespace br {

class CharacterSelect;

class CharacterSelectCell : public SelectionCell {
public:
    eng::Ref<CharacterSelect> BGSelect;
    eng::Ref<eng::ui::Image> image;
    std::string characterModel;
    std::shared_ptr<eng::Sprite> sprite;
    int coin = 0;         // above 0: a coin item
    std::string eventId;  // not empty: the event of that id gives the item
    std::string characterName;
    std::string characterDescription;

    void OnClick();
    // Without an owner, the panel found among the cell's parents.
    void Init(CharacterSelect* owner, std::shared_ptr<eng::Sprite> icon, std::string model);
    const std::string& GetName() const { return characterModel; }

    void Start() override;

private:
    void ShowIcon();
};

}  // namespace br
