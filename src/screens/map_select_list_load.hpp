#pragma once
// Fills the stage panel with its cells at run time: a "Default Map" cell (the song's own stage),
// then one cell per song of the ordered list that is marked as a selectable background and ships
// with the game, one song per fixed step. Sits on the parent of the panel's cells. Main thread
// only.
//
// Scene data: `BGSelect` and `cellTemplate` (a CharacterSelectCell with a text among its
// children and its `image`).
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/routine/routine.hpp"
#include "foundation/song.hpp"

namespace br {

class CharacterSelect;

class MapSelectListLoad : public eng::Component {
public:
    static constexpr const char* kDefaultMapId = "default-map";

    eng::Ref<CharacterSelect> BGSelect;
    eng::Template cellTemplate;
    bool isLoaded = false;

    eng::Routine LoadList();
    void AddSong(const Song& song);

    void Start() override;
};

}  // namespace br
