/*
 * Builds the cells of the stage panel from a routine that runs once: a default cell, then the
 * songs that qualify. Each cell is created under this component's owner, is given its id, name and
 * panel, is shown to the panel, and gets its icon last.
 */
#include "screens/map_select_list_load.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/image_util.hpp"
#include "foundation/level_controller.hpp"
#include "screens/character_select.hpp"
#include "screens/character_select_cell.hpp"
#include "screens/icon_sprite.hpp"

namespace br {

void MapSelectListLoad::Start() {
    if (isLoaded) return;
    // Set before the routine starts, so another Start while the list is still filling adds no
    // second set of cells.
    isLoaded = true;
    StartRoutine(LoadList());
}

eng::Routine MapSelectListLoad::LoadList() {
    Song defaultMap;
    defaultMap.id = kDefaultMapId;
    defaultMap.singer = "Default Map";
    AddSong(defaultMap);
    // The list is copied: a rebuild of the level controller's list does not pull it from under
    // the walk.
    const std::vector<std::shared_ptr<Song>> songs = LevelController::ins
                                                         ? LevelController::ins->listSong
                                                         : std::vector<std::shared_ptr<Song>>{};
    for (const auto& song : songs) {
        if (song->isSelectBackground && song->isIncludeInBuild) AddSong(*song);
        // The wait stands outside the condition, so skipped songs cost a step too: 40 songs take
        // 40 steps even if 5 get a cell.
        co_await eng::NextFixedStep{};
    }
}

void MapSelectListLoad::AddSong(const Song& song) {
    eng::SceneObject* made = GetWorld().Instantiate(cellTemplate, &Owner());
    if (!made) return;
    made->GetTransform().SetLocalPosition({});
    made->GetTransform().SetLocalRotation(0);
    if (auto* label = made->GetComponentInChildren<eng::ui::Text>(eng::IncludeInactive::Yes))
        label->SetText(song.singer + "\n-----------\n" + song.songName);
    auto* cell = made->GetComponent<CharacterSelectCell>();
    if (!cell) return;
    cell->characterModel = song.id;
    // The default map sets no song name, so its cell is called "Default Map" after the singer
    // field.
    cell->characterName = song.songName.empty() ? song.singer : song.songName;
    cell->BGSelect = BGSelect;
    // Comes after the id and name are filled in, and before the icon code, whose early returns
    // would otherwise skip it.
    if (CharacterSelect* panel = BGSelect.Get()) panel->UpdateStateCell(*cell);
    eng::ui::Image* icon = cell->image.Get();
    if (!icon) return;
    cell->sprite = LoadIconSprite(song.opCharacterIcon);
    if (!cell->sprite) {
        // Without a sprite just the icon's object is hidden; the cell stays in the list with its
        // text.
        icon->Owner().SetActive(false);
        return;
    }
    icon->SetSprite(cell->sprite);
    ImageUtil::FitHeightToSprite(*icon);
}

}  // namespace br
