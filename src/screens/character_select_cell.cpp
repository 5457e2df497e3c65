/*
 * Hands a press on the cell to its panel and puts the icon on its image, both for cells filled
 * through Init and for cells wired in a scene.
 */
#include "screens/character_select_cell.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "screens/character_select.hpp"

namespace br {
void CharacterSelectCell::OnClick() {
    if (CharacterSelect* owner = BGSelect.Get()) owner->OnCellClick(*this);
}

void CharacterSelectCell::Init(CharacterSelect* owner, std::shared_ptr<eng::Sprite> icon,
                               std::string model) {
    BGSelect = owner ? owner : Owner().GetComponentInParent<CharacterSelect>();
    characterModel = std::move(model);
    sprite = std::move(icon);
    ShowIcon();
}

void CharacterSelectCell::Start() {
    ShowIcon();
    // An owner set by Init or by the scene is kept; the parents are searched only without one.
    if (!BGSelect) BGSelect = Owner().GetComponentInParent<CharacterSelect>();
}

void CharacterSelectCell::ShowIcon() {
    if (eng::ui::Image* shown = image.Get(); shown && sprite) shown->SetSprite(sprite);
}

}  // namespace br
